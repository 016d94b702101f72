/*
 * Builds the menu's objects in code and wires them to AroundJapanMenuStateController, which sits
 * on the holder under the canvas. Build adds the controller before the rows and buttons, because
 * the helpers store widget pointers in its fields and capture it in their handlers. The challenge
 * row and the category rows come from the same BuildCell, and a row's index is what reaches
 * OnClickMenuButton: 0 for the challenge, 1 up to CategoryCount for the categories. Toggle
 * changes, scroll positions, ranking and return go to the same controller.
 */
#include "AroundJapanMenuScene.h"

#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/KanjiSubGame/AroundJapan/AroundJapanMenuStateController.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "SceneRows.h"
#include "Scene/Scene.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/ScrollRect.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "Views/Buttons/ToggleSE.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Prefabs/SettingControls.h"
#include "Views/Prefabs/SimplePopupWindowPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

#include <string>

namespace game {
namespace {
using Rows = SceneRows;
using Controller = AroundJapanMenuStateController;

constexpr float ToggleTop = Rows::HeaderHeight + 12;
constexpr float ToggleHeight = SettingControls::RowHeight;
constexpr float ChallengeTop = ToggleTop + ToggleHeight + 12;
constexpr float CellHeight = 88;
// From one row's top to the next: 88 + 10 = 98 pixels, so the tops inside the list run 0, 98, 196
// and so on.
constexpr float CellPitch = CellHeight + 10;
// The challenge row takes one pitch, its 10 pixel gap included, and 8 more pixels set the list
// apart from it.
constexpr float ListTop = ChallengeTop + CellPitch + 8;
constexpr float BadgeWidth = 150;

// A row: the category's name on the whole row's button, its badge at the right; both start it.
MenuButtonController& BuildCell(engine::GameObject& parent, Controller& screen, int index, float top,
    const std::u16string& name)
{
    engine::GameObject& tile =
        Rows::TopRow(parent, "MenuCell" + std::to_string(index), top, {Rows::RowWidth, CellHeight});
    engine::Button& button = UiLayout::Button(tile, name, UiLayout::ButtonStyle::Secondary);
    // Needs an Image on the tile already, so it stays after the UiLayout::Button call.
    tile.GetComponent<engine::Image>()->SetColor(Theme::OnAccent);
    engine::Text& label = UiLayout::ButtonLabel(button);
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
    label.SetFontStyle(engine::FontStyle::Bold);
    label.transform().SetOffsetMin({24, 0});
    button.onClick.Add(screen, [&screen, index] { screen.OnClickMenuButton(index); });
    // The centre lies half the badge's width plus 12 pixels in from the tile's right edge, which
    // leaves a 12 pixel margin. The badge is a button of its own on top of the tile, so it gets
    // the same handler and a tap on either starts the same row.
    MenuButtonController& badge = SceneWidgetPrefabs::MenuButton(
        tile, "Badge", {BadgeWidth, CellHeight - 20}, {Rows::RowWidth / 2 - BadgeWidth / 2 - 12, 0});
    badge.gameObject().GetComponent<engine::Button>()->onClick.Add(
        screen, [&screen, index] { screen.OnClickMenuButton(index); });
    badge.targetText->SetColor(Theme::Vermilion);
    return badge;
}

void BuildToggles(engine::GameObject& content, Controller& screen)
{
    engine::GameObject& area = Rows::TopRow(content, "DifficultyToggles", ToggleTop, {Rows::RowWidth, ToggleHeight});
    UiLayout::Panel(area, Theme::OnAccent);
    const auto row = SettingControls::ToggleRow(area, {u"初級", u"中級", u"上級"});
    // Slot i of both controller arrays belongs to the i-th label, from beginner to advanced, so
    // the arrays need at least as many slots as there are labels.
    for (std::size_t i = 0; i < row.size(); ++i) {
        screen.diffcultyToggles[i] = row[i].toggle;
        screen.diffcultyToggleSes[i] = row[i].sound;
        // A toggle reports switching off as well as on. Only the switch to on is passed on,
        // without an index, so the toggle being cleared causes no call of its own.
        row[i].toggle->onValueChanged.Add(screen, [&screen](bool isOn) {
            if (isOn)
                screen.OnValueChangedDiffcultyToggle();
        });
    }
}

void BuildList(engine::GameObject& content, Controller& screen)
{
    engine::GameObject& view = UiLayout::Fill(content, "MenuScrollView");
    // The view stretches with its parent: the top edge stays ListTop below the parent's top, the
    // bottom edge 16 pixels above its bottom.
    view.transform().SetOffsetMax({-Rows::Margin, -ListTop});
    view.transform().SetOffsetMin({Rows::Margin, 16});
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = *view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    engine::GameObject& list =
        Rows::TopRow(view, "MenuList", 0, {Rows::RowWidth, Controller::CategoryCount * CellPitch});
    // Categories count from 1 but slots and positions from 0: category 1 goes to slot 0 at top 0,
    // category 2 to slot 1 at top 98. The index handed to BuildCell stays the category number,
    // since 0 means the challenge.
    for (int category = 1; category <= Controller::CategoryCount; ++category)
        screen.menuButtonControllers[static_cast<std::size_t>(category - 1)] = &BuildCell(list, screen, category,
            (category - 1) * CellPitch, Controller::GetCategoryName(static_cast<Enums::AroundJapanCategory>(category)));
    scroll.SetContent(&list.transform());
    scroll.onValueChanged.Add(
        screen, [&screen](engine::Vector2 position) { screen.MenuScrollOnValueChanged(position.x, position.y); });
    screen.menuScrollRect = &scroll;
}

void BuildRankingButton(engine::GameObject& content, Controller& screen)
{
    // Looks the title bar up by name, so Rows::Header must have run on this content first; Build
    // keeps that order.
    engine::GameObject& header = content.transform().Find("Header")->gameObject();
    engine::GameObject& object =
        UiLayout::Centred(header, "RankingButton", {150, 64}, {Rows::ScreenWidth / 2 - 95, 0});
    engine::Button& button = UiLayout::Button(object, u"ランキング", UiLayout::ButtonStyle::Primary);
    UiLayout::ButtonLabel(button).SetFontSize(Theme::BodyFontSize - 2);
    button.onClick.Add(screen, [&screen] { screen.OnClickScoreButton(); });
}
} // namespace

void AroundJapanMenuScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "AroundJapanMenuStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& screen = *holder.AddComponent<Controller>();
    screen.networkCheckPopupPrefab = SimplePopupWindowPrefab::Template();
    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = SceneOperatingInstructionController::Pages::AroundJapanMenu;
    screen.sceneOperatingInstructionController = &howTo;

    Rows::Header(
        content, u"全国漢字めぐり", u"戻る", screen, [&screen] { screen.OnClickReturnButton(); },
        [&howTo] { howTo.OnClickTittleButton(); });
    BuildRankingButton(content, screen);
    BuildToggles(content, screen);
    screen.charangeMenuButtonController = &BuildCell(content, screen, 0, ChallengeTop, u"チャレンジ");
    BuildList(content, screen);
}

} // namespace game
