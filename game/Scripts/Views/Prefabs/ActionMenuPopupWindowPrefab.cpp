/*
 * Builds the action menu: a panel along the bottom edge with a button for each title and a cancel
 * button. Template keeps the titles and hands them to Build when the object is made. Build adds
 * the ActionMenuPopupWindow first, since the click handlers and the stored pointers need it, then
 * fills a column from the top, and finally moves the finished panel out of view.
 */
#include "Views/Prefabs/ActionMenuPopupWindowPrefab.h"

#include "Controllers/Commons/UI/AndroidBackKeyButton.h"
#include "Controllers/Commons/UI/Popup/ActionMenuPopupWindow.h"
#include "Core/GameObject.h"
#include "UI/Button.h"
#include "UI/Shape.h"
#include "UI/Text.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiColumn.h"
#include "Views/Theme/UiLayout.h"

#include <string>

namespace game {

engine::Template ActionMenuPopupWindowPrefab::Template(
    std::vector<std::u16string> itemTitles, std::u16string cancelTitle)
{
    // The lambda owns both titles, so they outlive the arguments of this call.
    return engine::Template("ActionMenuPopupWindow",
        [itemTitles = std::move(itemTitles), cancelTitle = std::move(cancelTitle)](
            engine::GameObject& root) { Build(root, itemTitles, cancelTitle); });
}

void ActionMenuPopupWindowPrefab::Build(
    engine::GameObject& root, const std::vector<std::u16string>& itemTitles, const std::u16string& cancelTitle)
{
    UiLayout::Stretch(root.transform());
    auto* menu = root.AddComponent<ActionMenuPopupWindow>();
    engine::GameObject& panel = *engine::GameObject::Create("MenuButtonLayoutView", &root);
    engine::RectTransform& rect = panel.transform();
    // Stretched across the width and pinned by its bottom edge, so the panel grows upwards.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 0});
    rect.SetPivot({0.5f, 0});
    engine::Shape& ground = *panel.AddComponent<engine::Shape>();
    ground.SetShapeType(engine::Shape::ShapeType::RoundedRectangle);
    ground.SetFillColor(Theme::Paper);
    ground.SetOutlineColor(Theme::Rule);
    ground.SetOutlineWidth(Theme::Outline);
    ground.SetCornerRadius(Theme::WindowCorner);
    menu->menuButtonLayoutView = &panel;

    UiColumn rows(panel, Theme::WindowPadding);
    for (std::size_t i = 0; i < itemTitles.size(); ++i) {
        engine::Button& button = UiLayout::Button(rows.Row("ActionMenuButton" + std::to_string(i), Theme::ButtonHeight),
            itemTitles[i], UiLayout::ButtonStyle::Primary);
        // Captured by value, so each button reports its own position in itemTitles, counted from
        // 0.
        const int index = static_cast<int>(i);
        button.onClick.Add(*menu, [menu, index] { menu->OnClickActionMenuButton(index); });
        menu->actionMenuButtons.emplace_back(&button);
        menu->actionMenuButtonTitles.emplace_back(&UiLayout::ButtonLabel(button));
        rows.Space(Theme::Gap);
    }
    // Comes on top of the gap after the last item, setting Cancel further apart.
    rows.Space(Theme::Gap);
    engine::Button& cancel =
        UiLayout::Button(rows.Row("CancelButton", Theme::ButtonHeight), cancelTitle, UiLayout::ButtonStyle::Secondary);
    cancel.onClick.Add(*menu, [menu] { menu->OnClickActionMenuCancelButton(); });
    cancel.gameObject().AddComponent<AndroidBackKeyButton>();
    menu->actionMenuCancelButtonText = &UiLayout::ButtonLabel(cancel);
    // Must precede the next two lines, which read the height. With a height of 400 the panel moves
    // to y = -400, its top edge just on the screen's bottom edge.
    rows.FitHeight();
    rect.SetSizeDelta({0, rect.sizeDelta().y});
    rect.SetAnchoredPosition({0, -rect.sizeDelta().y});
}

} // namespace game
