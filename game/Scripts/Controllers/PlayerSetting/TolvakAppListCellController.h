#pragma once
// One cell of the list of the maker's other apps: its index selects a built-in entry, whose title,
// description and icon it shows; a tap opens the entry's store page. The maker publishes no other
// apps, so the entry list is empty and a cell without an entry shows and opens nothing.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class TolvakAppListCellController final : public CustomBehaviour {
public:
    struct Entry {
        std::u16string title;
        std::u16string description;
        std::string iconPath;
        std::string storeUrl;
    };

    static const std::vector<Entry>& Entries();

    int cellIndex = 0;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> iconImage;

    bool HasEntry() const;
    void OnClickCell();

protected:
    void Start() override;
};

} // namespace game
