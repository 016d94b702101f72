#pragma once
// The name editor's horizontal list of the recogniser's candidates, one cell per text element, the
// selected one tinted; the list scrolls so that the selected cell stays in view.
#include "Controllers/DictationQuestion/NameEntry/CharaCellController.h"
#include "Core/Ref.h"
#include "Core/Template.h"
#include "Framework/CustomBehaviour.h"
#include "Math/Rect.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace game {

class CharaListController : public CustomBehaviour {
public:
    std::function<void(const std::u16string&)> ClickEventHandler = [](const std::u16string&) {};
    engine::Template cellBase;
    engine::Ref<engine::RectTransform> listParent;
    engine::Ref<engine::RectTransform> viewPortRectTran;
    engine::Ref<engine::Text> infoText;
    engine::Color currentButtonColor {128 / 255.0f, 128 / 255.0f, 1, 1};

    // Shows the candidates of a recognition (one cell per text element), the first selected; none
    // for an empty result, with the info text shown instead.
    void Initialize(std::u16string_view values);
    void ClearList();
    void MoveNextSelectedCell();
    // The selected candidate; empty without candidates.
    std::u16string GetCurrentSelectChara() const;
    void OnClickCellButton(const std::u16string& value) { ClickEventHandler(value); }

    int CurrentIndex() const { return currentIndex; }
    const std::vector<engine::Ref<CharaCellController>>& Cells() const { return cellList; }

protected:
    void OnDestroy() override { ClickEventHandler = [](const std::u16string&) {}; }

private:
    void DestroyCells();
    void SetInfoShown(bool shown);
    void MoveContentPosition();

    std::vector<engine::Ref<CharaCellController>> cellList;
    int currentIndex = 0;
    engine::Ref<engine::RectTransform> listRectTran;
    engine::Rect cellRect;
};

} // namespace game
