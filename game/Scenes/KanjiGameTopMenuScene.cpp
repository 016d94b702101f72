/*
 * Sets up the menu of the kanji games: a header with the ranking button, a panel of totals and a
 * scrolling column of game cells. Build makes the canvas and the screen controller, adds the
 * header, and then gives the menu controller the texts and the scroll view it works with. The
 * cells are created once, a fixed number of them, with empty names and badges for their
 * controllers to fill. RegisterPracticeMenus stands apart from this: it touches no scene object
 * and enters three games in the shared start table, which has to happen before that table is asked
 * about them.
 */
#include "KanjiGameTopMenuScene.h"

#include "SceneRows.h"
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/KanjiSubGame/Menu/GameMenuListCellController.h"
#include "Controllers/KanjiSubGame/Menu/KanjiGameMenuController.h"
#include "Controllers/KanjiSubGame/Menu/KanjiSubGameMenuStateController.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Scene/Scene.h"
#include "Services/KanjiSubGame/KanjiGameStartTable.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Button.h"
#include "UI/CanvasScaler.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/ScrollRect.h"
#include "UI/Text.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Prefabs/SimplePopupWindowPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

#include <string>

namespace game {
namespace {
using Rows = SceneRows;
using Controller = KanjiSubGameMenuStateController;

constexpr float PanelTop = Rows::HeaderHeight + 16;
constexpr float PanelHeight = 168;
constexpr float ListTop = PanelTop + PanelHeight + 16;
constexpr float ListBottom = 16;
constexpr float CellWidth = Rows::RowWidth;
constexpr float CellHeight = 96;
// The pitch is the distance from the top of one cell to the top of the next: 96 plus a gap of 12,
// so 108.
constexpr float CellPitch = CellHeight + 12;
constexpr float BadgeSize = 80;
constexpr float ComingWidth = Rows::ComingBadgeWidth;

// One caption and value of the totals panel, in the quarter at column, row.
engine::Text& TotalsValue(engine::GameObject& panel, std::string name, const std::u16string& caption, int column, int row)
{
    // The 48 are three margins of 16: left, between the columns and right. Shifting a block by
    // half its width plus 8 from the middle leaves exactly these margins.
    const float width = (Rows::RowWidth - 48) / 2;
    // Row 0 starts at 16 and row 1 at 90. With a height of 68 the second ends at 158, inside the
    // panel's 168.
    engine::GameObject& block = Rows::TopRow(panel, std::move(name), 16 + row * 74.0f, {width, 68},
        (column == 0 ? -1 : 1) * (width / 2 + 8));
    engine::GameObject& captionRow = Rows::TopRow(block, "Caption", 0, {width, 26});
    UiLayout::Label(captionRow, caption, Theme::BodyFontSize - 6, Theme::InkSoft, engine::TextAnchor::MiddleLeft);
    engine::GameObject& valueRow = Rows::TopRow(block, "Value", 26, {width, 42});
    engine::Text& value =
        UiLayout::Label(valueRow, u"", Theme::BodyFontSize + 2, Theme::Ink, engine::TextAnchor::MiddleRight);
    value.SetFontStyle(engine::FontStyle::Bold);
    return value;
}

// The last two arguments are column and row, so the counts of play are in the upper line and coins
// and miles in the lower one.
void BuildTotals(engine::GameObject& content, KanjiGameMenuController& menu)
{
    engine::GameObject& panel = Rows::TopRow(content, "TotalsPanel", PanelTop, {Rows::RowWidth, PanelHeight});
    UiLayout::Panel(panel, Theme::OnAccent);
    menu.textPlayCountRecord = &TotalsValue(panel, "PlayCount", u"プレイ回数", 0, 0);
    menu.textPlayTimeRecord = &TotalsValue(panel, "PlayTime", u"プレイ時間", 1, 0);
    menu.textGameCoins = &TotalsValue(panel, "Coins", u"コイン", 0, 1);
    menu.textGameMiles = &TotalsValue(panel, "Miles", u"マイル", 1, 1);
}

// A row: the whole row is the badge button, the name at its left, the badge at its right.
void BuildCell(engine::GameObject& list, int index)
{
    // The place follows from the index alone: cell 2 starts at 216 and ends at 312. The list needs
    // no layout component, but a hidden cell would leave its gap.
    engine::GameObject& tile =
        Rows::TopRow(list, "MenuCell" + std::to_string(index), index * CellPitch, {CellWidth, CellHeight});
    engine::Button& button = UiLayout::Button(tile, u"", UiLayout::ButtonStyle::Secondary);
    // UiLayout::Button has already put an image on the tile, so this recolours it instead of
    // adding one.
    tile.GetComponent<engine::Image>()->SetColor(Theme::OnAccent);
    auto& cell = *tile.AddComponent<GameMenuListCellController>();
    // Both controllers sit on the tile, and a press goes to the cell, which can reach the badge
    // through its pointer.
    auto& badge = *tile.AddComponent<MenuButtonController>();
    cell.menuButtonController = &badge;
    button.onClick.Add(cell, [&cell] { cell.OnClickButton(); });

    // The button's own label is not used as a caption. It becomes the text of the badge, which is
    // why the button was made with an empty string and the name gets an object of its own.
    engine::Text& stage = UiLayout::ButtonLabel(button);
    stage.SetFontSize(Theme::ButtonFontSize);
    stage.SetColor(Theme::Vermilion);
    // The insets squeeze the label into a strip at the right end, from 100 to 12 before the edge,
    // so it is 88 wide.
    stage.transform().SetOffsetMin({CellWidth - BadgeSize - 20, 0});
    stage.transform().SetOffsetMax({-12, 0});
    badge.targetText = &stage;
    // The icon is 64 square and lies from 84 to 20 before the right edge, in the same strip as the
    // badge text. It ignores raycasts, so a tap on it still reaches the button.
    engine::GameObject& icon =
        UiLayout::Centred(tile, "Icon", {BadgeSize - 16, BadgeSize - 16}, {CellWidth / 2 - BadgeSize / 2 - 12, 0});
    engine::Image& iconImage = *icon.AddComponent<engine::Image>();
    iconImage.SetRaycastTarget(false);
    badge.targetIconImage = &iconImage;
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Shared();
    badge.starSprite = sprites.Load("Textures/Icons/star");
    badge.crownSprite = sprites.Load("Textures/Icons/crown");
    badge.lockSprite = sprites.Load("Textures/Icons/lock");
    badge.subMenuSprite = sprites.Load("Textures/Icons/submenu");

    // Width and shift work together: the name starts 20 from the left edge and ends 100 plus the
    // width of the coming badge before the right one. That badge starts 4 further on, so the two
    // do not touch.
    engine::GameObject& name = UiLayout::Centred(tile, "MenuText", {CellWidth - BadgeSize - ComingWidth - 40, CellHeight - 16},
        {-(BadgeSize + ComingWidth) / 2, 0});
    engine::Text& nameText = UiLayout::Label(name, u"", Theme::ButtonFontSize, Theme::Ink, engine::TextAnchor::MiddleLeft);
    nameText.SetFontStyle(engine::FontStyle::Bold);
    cell.menuText = &nameText;
    cell.comingBadge = &Rows::ComingBadgeAt(tile, {CellWidth / 2 - BadgeSize - ComingWidth / 2 - 16, 0});
}

void BuildList(engine::GameObject& content, KanjiGameMenuController& menu)
{
    engine::GameObject& view = UiLayout::Fill(content, "MenuScrollView");
    view.transform().SetOffsetMax({-Rows::Margin, -ListTop});
    view.transform().SetOffsetMin({Rows::Margin, ListBottom});
    // The mask clips the column to the view. Without it, cells scrolled past the edge would show
    // over the totals and the header.
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = *view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    // Clamped stops the scroll at its ends, with no pull beyond the first or last cell.
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);

    // The height is the number of cells times the pitch, so it counts the gap of 12 after the last
    // cell too. The scroll range depends on it, and it has to follow any change in how BuildCell
    // places the tiles.
    engine::GameObject& list =
        Rows::TopRow(view, "MenuList", 0, {Rows::RowWidth, KanjiGameTopMenuScene::CellCount * CellPitch});
    for (int i = 0; i < KanjiGameTopMenuScene::CellCount; ++i)
        BuildCell(list, i);
    scroll.SetContent(&list.transform());
    scroll.onValueChanged.Add(menu, [&menu](engine::Vector2 position) { menu.MenuScrollOnValueChanged(position); });
    menu.menuScrollRect = &scroll;
    menu.menuParentTransform = &list.transform();
}

void BuildRankingButton(engine::GameObject& content, Controller& screen)
{
    // The header is looked up by name, so this has to run after Rows::Header has created it under
    // the same content.
    engine::GameObject& header = content.transform().Find("Header")->gameObject();
    // The middle is 95 in from the right end and half the width is 75, which leaves 20 to the
    // screen edge.
    engine::GameObject& object =
        UiLayout::Centred(header, "RankingButton", {150, 64}, {Rows::ScreenWidth / 2 - 95, 0});
    engine::Button& button = UiLayout::Button(object, u"ランキング", UiLayout::ButtonStyle::Primary);
    UiLayout::ButtonLabel(button).SetFontSize(Theme::BodyFontSize - 2);
    button.onClick.Add(screen, [&screen] { screen.OnClickMoveToRankingViewButton(); });
    screen.rankingButton = &button;
    // The badge is centred 40 below the middle of the button, 8 under its lower edge, so it
    // overlaps the edge and leaves the caption free.
    screen.rankingComingBadge = &Rows::ComingBadgeAt(object, {0, -40});
}
} // namespace

void KanjiGameTopMenuScene::RegisterPracticeMenus()
{
    using Type = Enums::KanjiGameType;
    using Scene = SceneTransitionManager::Scenes::Type;
    // Each entry ties a game type to the menu scene that starts it. Inside this function Scene
    // names the transition enum and not engine::Scene.
    KanjiGameStartTable::Register(Type::AroundJapan, KanjiGameStartEntry::PracticeMenu(Scene::AroundJapanMenu));
    KanjiGameStartTable::Register(
        Type::FourCharacterIdiomWrite, KanjiGameStartEntry::PracticeMenu(Scene::FourCharacterIdiomWriteMenu));
    KanjiGameStartTable::Register(
        Type::ThreeCharacterIdiomWrite, KanjiGameStartEntry::PracticeMenu(Scene::ThreeCharacterIdiomWriteMenu));
}

void KanjiGameTopMenuScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    CustomAreaLayout& layout = CustomAreaLayout::AddTo<CustomAreaLayout>(canvas);
    engine::GameObject& holder = UiLayout::Fill(layout.gameArea->gameObject(), "KanjiSubGameMenuStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& screen = *holder.AddComponent<Controller>();
    screen.customAreaLayout = &layout;
    screen.mainCanvas = &canvas.transform();
    // The scaler is not created here: ScreenCanvas has to have put one on the canvas, or the
    // controller gets a null pointer.
    screen.mainCanvasScaler = canvas.GetComponent<engine::CanvasScaler>();
    screen.networkCheckPopupPrefab = SimplePopupWindowPrefab::Template();
    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = SceneOperatingInstructionController::Pages::KanjiGameMenu;
    screen.sceneOperatingInstructionController = &howTo;

    Rows::Header(
        content, u"漢字ゲーム", u"戻る", screen, [&screen] { screen.OnClickReturnTitleButton(); },
        [&howTo] { howTo.OnClickTittleButton(); });
    BuildRankingButton(content, screen);

    auto& menu = *holder.AddComponent<KanjiGameMenuController>();
    // The two controllers point at each other and share one object. Both links are set before the
    // totals and the list are built, so handlers attached there belong to a connected pair.
    menu.parentController = &screen;
    screen.menuViewController = &menu;
    BuildTotals(content, menu);
    BuildList(content, menu);
}

} // namespace game
