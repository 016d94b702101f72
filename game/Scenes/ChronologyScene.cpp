/*
 * Builds the object tree of the achievements screen and connects it to its controllers, leaving
 * texts such as the coin price empty. Build makes the canvas, layout, holder and content first and
 * then attaches the controllers to the holder, because the block builders store widget pointers in
 * the UI controller and capture it in click handlers. The status and ad blocks sit at fixed
 * distances from the top, while the list stretches over the height that is left. The list
 * controller comes last and goes to both the state and the UI controller.
 */
#include "ChronologyScene.h"

#include "SceneRows.h"
#include "Controllers/Chronology/ChronologyCellController.h"
#include "Controllers/Chronology/ChronologyListController.h"
#include "Controllers/Chronology/ChronologyStateController.h"
#include "Controllers/Chronology/ChronologyUIController.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Scene/Scene.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Shape.h"
#include "UI/Text.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Prefabs/SimplePopupWindowPrefab.h"
#include "Views/Scroll/InfiniteScroll.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"
#include "Views/TimeCounter.h"

namespace game {
namespace {
using Rows = SceneRows;

// Vertical plan, measured down from the top of content: status 112 to 380, ad sheet 396 to 608,
// caption 620 to 660, list from 668. The blocks don't push each other, so a new height for one
// means moving the tops below it by hand.
constexpr float StatusTop = 112;
constexpr float StatusHeight = 268;
constexpr float AdTop = 396;
constexpr float AdHeight = 212;
constexpr float ListCaptionTop = 620;
constexpr float ListTop = 668;
constexpr float InnerWidth = Rows::RowWidth - 48;
constexpr float AdButtonHeight = 80;
constexpr float AdHideButtonWidth = 220;
constexpr float RowHeight = 104;
constexpr float IconSize = 60;
constexpr float TextLeft = 88;
// Row objects given to the recycling list. Nine rows of 104 stack to 936, a figure to weigh
// against the view's height when RowHeight or ListTop changes.
constexpr int RowObjects = 9;

// Places a node by its top left corner, with at measured right and down from the parent's top
// left. Anchored positions grow upwards, so y is negated: {88, 48} becomes {88, -48}.
engine::GameObject& LeftNode(engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 at)
{
    engine::GameObject& node = *engine::GameObject::Create(std::move(name), &parent);
    engine::RectTransform& rect = node.transform();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({at.x, -at.y});
    return node;
}

// A circle placed from the parent's centre. It takes no raycasts, so a disc laid on a button is
// never itself the target of the tap.
engine::Shape& Disc(engine::GameObject& parent, std::string name, float size, engine::Vector2 offset,
    engine::Color fill)
{
    engine::Shape& disc =
        *UiLayout::Centred(parent, std::move(name), {size, size}, offset).AddComponent<engine::Shape>();
    disc.SetShapeType(engine::Shape::ShapeType::Ellipse);
    disc.SetFillColor(fill);
    disc.SetRaycastTarget(false);
    return disc;
}

// Turns an empty root into one row, with the cell controller on the root and its pointers set to
// the parts. The face is 10 lower than the root, so rows stacked at 104 show a gap of 10 between
// them.
void BuildRow(engine::GameObject& root)
{
    root.transform().SetSizeDelta({Rows::RowWidth, RowHeight});
    engine::GameObject& face = UiLayout::Centred(root, "Face", {Rows::RowWidth, RowHeight - 10});
    UiLayout::Panel(face, Theme::OnAccent).SetRaycastTarget(false);
    auto& cell = *root.AddComponent<ChronologyCellController>();

    // The top offset is (104 - 10 - 60) / 2 = 17, which centres the icon in the face of 94.
    // Across, it spans 14 to 74, clear of the texts that start at 88.
    engine::GameObject& icon = LeftNode(face, "AttainIcon", {IconSize, IconSize}, {14, (RowHeight - 10 - IconSize) / 2});
    engine::Shape& seal = Disc(icon, "Seal", IconSize, {}, Theme::Vermilion);
    seal.SetOutlineColor(Theme::VermilionDeep);
    seal.SetOutlineWidth(Theme::Outline);
    engine::Text& mark = UiLayout::Label(UiLayout::Fill(icon, "Text"), u"達成", Theme::BodyFontSize - 8, Theme::OnAccent);
    mark.SetFontStyle(engine::FontStyle::Bold);
    // The cell holds the parent of seal and mark, so switching this one object shows or hides
    // both.
    cell.attainIconObj = &icon;

    // The upper line is shared: the date box takes the last 150 and the achievement box the rest,
    // so they meet without overlapping. Both lines end 16 short of the row's right edge.
    const float textWidth = Rows::RowWidth - TextLeft - 16;
    cell.achievementText = &UiLayout::Label(LeftNode(face, "Achievement", {textWidth - 150, 48}, {TextLeft, 6}), u"",
        Theme::BodyFontSize, Theme::Ink, engine::TextAnchor::MiddleLeft);
    cell.attainDateTimeText = &UiLayout::Label(LeftNode(face, "AttainDateTime", {150, 48}, {TextLeft + textWidth - 150, 6}),
        u"", Theme::BodyFontSize - 6, Theme::InkSoft, engine::TextAnchor::MiddleRight);
    cell.rewardText = &UiLayout::Label(LeftNode(face, "Reward", {textWidth, 40}, {TextLeft, 48}), u"",
        Theme::BodyFontSize - 4, Theme::Indigo, engine::TextAnchor::MiddleLeft);
}

void BuildStatus(engine::GameObject& content, ChronologyUIController& ui)
{
    engine::GameObject& sheet = Rows::Sheet(content, "StatusPanel", StatusTop, StatusHeight, u"あなたの記録");
    ui.playDaysText = &Rows::ValueRow(sheet, "PlayDays", 68, u"プレイ日数");
    ui.coinNumText = &Rows::ValueRow(sheet, "CoinNum", 132, u"コイン");
    ui.mileNumText = &Rows::ValueRow(sheet, "MileNum", 196, u"マイル");
}

// The strip under the reward button. Its top is 24 + 80 + 20 = 124 and its end 204, which just
// fits the ad sheet's 212; a taller button here needs a larger AdHeight.
void BuildAdHideArea(engine::GameObject& sheet, ChronologyUIController& ui)
{
    engine::GameObject& area = Rows::TopRow(sheet, "AdHideArea", 24 + AdButtonHeight + 20, {InnerWidth, AdButtonHeight});
    ui.adHideArea = &area;
    ui.adHideInfoText = &UiLayout::Label(UiLayout::Fill(area, "AdHideInfo"), u"", Theme::BodyFontSize, Theme::Ink,
        engine::TextAnchor::MiddleLeft);
    // The offset runs from the area's centre. Half of the free width puts the button's right edge
    // flush with the area's, since (InnerWidth - 220) / 2 + 110 is InnerWidth / 2.
    const engine::Vector2 right {(InnerWidth - AdHideButtonWidth) / 2, 0};
    engine::GameObject& buttonObject = UiLayout::Centred(area, "AdHide24hButton", {AdHideButtonWidth, AdButtonHeight}, right);
    engine::Button& button = UiLayout::Button(buttonObject, u"", UiLayout::ButtonStyle::Secondary);
    Disc(buttonObject, "CoinIcon", 40, {-44, 0}, Theme::Ochre).SetOutlineColor(Theme::VermilionDeep);
    engine::Text& price = UiLayout::ButtonLabel(button);
    // The price moves right to make room for the coin, which covers -64 to -24 from the button's
    // centre.
    price.transform().SetAnchoredPosition({24, 0});
    ui.adHide24hButton = &button;
    ui.adHideCoinUseText = &price;

    // The counter has the same size and place as the button and starts inactive, so at first only
    // the button shows. Keep both rectangles in step, as one stands in for the other.
    engine::GameObject& counterObject = UiLayout::Centred(area, "AdHideTimeCounter", {AdHideButtonWidth, AdButtonHeight}, right);
    UiLayout::Panel(counterObject, Theme::PaperShade);
    auto& counter = *counterObject.AddComponent<TimeCounter>();
    counter.viewText = &UiLayout::Label(UiLayout::Fill(counterObject, "Text"), u"", Theme::TitleFontSize, Theme::Indigo);
    counter.viewText->SetFontStyle(engine::FontStyle::Bold);
    counterObject.SetActive(false);
    ui.adHideTimeCounter = &counter;
    // The handler holds a reference to ui, which lives on the holder above this button in the
    // tree, so the controller belongs to an object that contains everything that calls it.
    button.onClick.Add(ui, [&ui] { ui.OnClickAdHideButton(); });
}

void BuildAdSheet(engine::GameObject& content, ChronologyUIController& ui)
{
    engine::GameObject& sheet = Rows::Sheet(content, "AdPanel", AdTop, AdHeight, u"");
    engine::Button& reward =
        Rows::WideButton(sheet, "RewardVideoButton", 24, {InnerWidth, AdButtonHeight}, u"", true);
    reward.onClick.Add(ui, [&ui] { ui.OnClickAdRewardVideoButton(); });
    ui.rewardVideoButton = &reward;
    ui.adExchangeRewardText = &UiLayout::ButtonLabel(reward);
    BuildAdHideArea(sheet, ui);
}

// Returns the list controller instead of storing it, because Build has two owners to give it to.
ChronologyListController& BuildList(engine::GameObject& content)
{
    engine::GameObject& caption = Rows::TopRow(content, "ListCaption", ListCaptionTop, {Rows::RowWidth, 40});
    UiLayout::Label(caption, u"実績一覧", Theme::BodyFontSize, Theme::Indigo, engine::TextAnchor::MiddleLeft)
        .SetFontStyle(engine::FontStyle::Bold);
    engine::GameObject& view = UiLayout::Fill(content, "ScrollView");
    // The view fills content and is then inset: 668 from the top, 16 from the bottom, a margin at
    // each side. A taller screen therefore gives a longer list, with no height to compute.
    view.transform().SetOffsetMax({-Rows::Margin, -ListTop});
    view.transform().SetOffsetMin({Rows::Margin, 16});
    InfiniteScroll& scroll = Rows::RecyclingList(view, ChronologyScene::RowTemplate(), RowObjects);
    auto& rows = *scroll.gameObject().AddComponent<ChronologyListController>();
    rows.infiniteScroll = &scroll;
    return rows;
}
} // namespace

// Wraps BuildRow without running it here; the list gets the recipe and not a finished row.
engine::Template ChronologyScene::RowTemplate() { return engine::Template("ChronologyRow", BuildRow); }

void ChronologyScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    // The layout must exist before the holder, which is created inside its game area.
    CustomAreaLayout& layout = CustomAreaLayout::AddTo<CustomAreaLayout>(canvas);
    engine::GameObject& holder = UiLayout::Fill(layout.gameArea->gameObject(), "ChronologyStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    // Made before the other children of content so that it lies behind them.
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& screen = *holder.AddComponent<ChronologyStateController>();
    auto& ui = *holder.AddComponent<ChronologyUIController>();
    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = SceneOperatingInstructionController::Pages::Chronology;
    screen.sceneOperatingInstructionController = &howTo;
    screen.networkCheckPopupPrefab = SimplePopupWindowPrefab::Template();
    screen.customAreaLayout = &layout;
    screen.uiController = &ui;
    ui.customAreaLayout = &layout;
    Rows::Header(content, u"実績", u"戻る", screen, [&screen] { screen.OnClickReturnButton(); },
        [&howTo] { howTo.OnClickTittleButton(); });
    BuildStatus(content, ui);
    BuildAdSheet(content, ui);
    // The list controller is known only now, so these two references are set after the others.
    ChronologyListController& rows = BuildList(content);
    screen.listController = &rows;
    ui.listController = &rows;
}

} // namespace game
