/*
 * Assembles the ranking screen: a top bar, the information bar, a bar for choosing the game, and
 * the list of scores. Build creates the screen controller and the view before anything else,
 * because the builders attach handlers that refer to them and store their widgets in the view.
 * Leaving goes to the screen controller, while a change of game, by arrow or by dropdown, goes to
 * the view. The name entry window gets a second canvas of its own, so it can be ordered above the
 * rest.
 */
#include "KanjiGameRankingScene.h"

#include "Controllers/Commons/UI/AndroidBackKeyButton.h"
#include "Controllers/KanjiSubGame/Menu/KanjiGameInformationBarController.h"
#include "Controllers/KanjiSubGame/Ranking/KanjiGameRankingStateController.h"
#include "Core/GameObject.h"
#include "Scene/Scene.h"
#include "SceneRows.h"
#include "UI/Button.h"
#include "UI/Dropdown.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/Buttons/DropdownSE.h"
#include "Views/Prefabs/NameEntryWindowPrefab.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Prefabs/ScoreRankingCellPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

namespace game {

namespace {

// The game bar sits 20 below the information bar, and the list takes its own top from this value,
// so both move when a bar above them changes height.
constexpr float GameBarTop = SceneRows::HeaderHeight + SceneWidgetPrefabs::InformationBarHeight + 20;
constexpr float GameBarHeight = 84;
constexpr float ArrowWidth = 96;
// The rename window's canvas: above the screen, at most the pen strokes' order so they show on it.
constexpr int PopupSortingOrder = 5;

// The dropdown is made without options and with an empty caption. Its handler passes the chosen
// index on unchanged, so the order of the options has to agree with what the view expects of that
// index.
void BuildDropdown(engine::GameObject& bar, KanjiGameRankingViewController& view)
{
    // The box gives up 2 * 96 + 24 = 216 of the row, which leaves 108 at each end: 96 for an arrow
    // and a gap of 12.
    engine::GameObject& box = UiLayout::Centred(bar, "KanjiGameDropdown", {SceneRows::RowWidth - 2 * ArrowWidth - 24, GameBarHeight});
    engine::Image& face = UiLayout::Panel(box, Theme::OnAccent);
    auto& dropdown = *box.AddComponent<engine::Dropdown>();
    // The panel's image doubles as the graphic the dropdown tints for its states, so no second
    // image is needed.
    dropdown.SetTargetGraphic(&face);
    engine::Text& caption = UiLayout::Label(UiLayout::Fill(box, "Label"), u"", Theme::TitleFontSize - 4, Theme::Ink);
    caption.SetFontStyle(engine::FontStyle::Bold);
    dropdown.SetCaptionText(&caption);
    dropdown.SetItemHeight(64);
    box.AddComponent<DropdownSE>();
    dropdown.onValueChanged.Add(view, [&view](int value) { view.OnValueChangedKanjiGameTypeDropdown(value); });
    view.kanjiGameDropdown = &dropdown;
}

void BuildGameBar(engine::GameObject& content, KanjiGameRankingViewController& view)
{
    engine::GameObject& bar = SceneRows::TopRow(content, "GameBar", GameBarTop, {SceneRows::RowWidth, GameBarHeight});
    // The title fills the same bar as the dropdown and is created before it, so the dropdown lies
    // over its middle. The view holds both and can decide which one shows.
    engine::GameObject& title = UiLayout::Fill(bar, "KanjiGameTitle");
    view.kanjiGameTitle = &UiLayout::Label(title, u"", Theme::TitleFontSize, Theme::Ink);
    view.kanjiGameTitle->SetFontStyle(engine::FontStyle::Bold);
    BuildDropdown(bar, view);
    engine::Button& left = SceneRows::SideKey(bar, "ChangeGameTypeLeft", u"◀", false, ArrowWidth);
    engine::Button& right = SceneRows::SideKey(bar, "ChangeGameTypeRight", u"▶", true, ArrowWidth);
    // The flag gives the direction: false steps to the left, true to the right. It matches the
    // side flag passed to SideKey above.
    left.onClick.Add(view, [&view] { view.OnClickChangeGameTypeButton(false); });
    right.onClick.Add(view, [&view] { view.OnClickChangeGameTypeButton(true); });
    // The order is left, then right, so an index into this list also tells the direction.
    view.changeCategoryButtons = {&left, &right};
}

void BuildList(engine::GameObject& content, KanjiGameRankingViewController& view)
{
    // The height comes from the cell prefab, which also sets up the list, so the size of the list
    // and that of its cells are decided in one place.
    engine::GameObject& list = SceneRows::TopRow(content, "RankingList", GameBarTop + GameBarHeight + Theme::Gap,
        {SceneRows::RowWidth, ScoreRankingCellPrefab::ListHeight});
    auto& controller = *list.AddComponent<KanjiGameRankingListController>();
    ScoreRankingCellPrefab::SetUpList(list, controller);
    view.listController = &controller;
}

// Both buttons of the bar call the same handler, and the view gets both objects, so it can show
// either one without the way out changing.
void BuildTopBar(engine::GameObject& content, KanjiGameRankingStateController& screen,
    KanjiGameRankingViewController& view)
{
    // The empty last handler means that pressing the title does nothing here.
    engine::Button& back = SceneRows::Header(
        content, u"ランキング", u"戻る", screen, [&screen] { screen.OnClickBackToMenuButton(); }, [] {});
    view.topbarLeftButton = &back.gameObject();
    // The header is reached as the parent of the back button, so this relies on SceneRows::Header
    // making that button a direct child of the bar.
    engine::GameObject& header = back.transform().parent()->gameObject();
    // The middle of the button is 80 in from the right end and half its width is 60, which leaves
    // a margin of 20 to the screen edge.
    engine::GameObject& finish = UiLayout::Centred(header, "FinishButton", {120, 64}, {SceneRows::ScreenWidth / 2 - 80, 0});
    engine::Button& button = UiLayout::Button(finish, u"終了", UiLayout::ButtonStyle::Primary);
    UiLayout::ButtonLabel(button).SetFontSize(Theme::BodyFontSize);
    button.onClick.Add(screen, [&screen] { screen.OnClickBackToMenuButton(); });
    finish.AddComponent<AndroidBackKeyButton>();
    view.topbarRightButton = &finish;
}

} // namespace

void KanjiGameRankingScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "KanjiGameRankingStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);
    auto& screen = *holder.AddComponent<KanjiGameRankingStateController>();
    // The view sits on the content and the controller on its parent, so the content can be
    // switched off without switching off the controller.
    auto& view = *content.AddComponent<KanjiGameRankingViewController>();
    screen.viewController = &view;

    BuildTopBar(content, screen, view);
    view.informationBarController = &SceneWidgetPrefabs::KanjiGameInformationBar(content, SceneRows::HeaderHeight);
    BuildGameBar(content, view);
    BuildList(content, view);

    auto& howTo = *canvas.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = SceneOperatingInstructionController::Pages::ScoreRanking;
    screen.sceneOperatingInstructionController = &howTo;

    engine::GameObject& popupCanvas = *engine::GameObject::Create("NameEntryPopupCanvas");
    // A separate canvas gives the window its own sorting order, which a child of the main canvas
    // would not get from its place in the tree.
    UiLayout::ScreenCanvas(popupCanvas, PopupSortingOrder);
    view.nameEntryWindowTemplate = NameEntryWindowPrefab::Template();
    // Just the parent and the template are prepared here. The window itself is made from them when
    // it is needed.
    view.nameEntryPopupParent = &UiLayout::Fill(popupCanvas, "NameEntryPopupParent").transform();
}

} // namespace game
