#pragma once
// One candidate of the name editor's candidate list: a button labelled with the candidate that
// reports it when tapped.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class CharaCellController : public CustomBehaviour {
public:
    std::function<void(const std::u16string&)> ClickEventHandler = [](const std::u16string&) {};
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> charaText;

    void Initialize(const std::u16string& chara);
    // Replaces the normal colour of the button's colours; the other states keep theirs.
    void SetButtonNormalColor(engine::Color color);
    void OnClickButton() { ClickEventHandler(value); }
    const std::u16string& Value() const { return value; }

protected:
    void OnDestroy() override { ClickEventHandler = [](const std::u16string&) {}; }

private:
    std::u16string value;
};

} // namespace game
