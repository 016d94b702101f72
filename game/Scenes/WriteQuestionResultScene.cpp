/*
 * Builds the result screen: a fixed title bar and score panel at the top, a fixed button bar at
 * the bottom, and a scrolling list that takes the height left between them. The controller is
 * created first and passed to the helpers, which store the addresses of the texts, panels and list
 * controller in it. Texts that depend on the result start empty here and are left for the
 * controller to fill. The comment and chart blocks share the list's column with the item rows, so
 * they scroll along with them.
 */
#include "WriteQuestionResultScene.h"

#include "Controllers/DictationQuestion/WriteQuestionResult/ResultItemListController.h"
#include "Controllers/DictationQuestion/WriteQuestionResult/ResultSceneStateController.h"
#include "Controllers/DictationQuestion/WriteQuestionResult/ResultTotalRaderChartController.h"
#include "Core/GameObject.h"
#include "Scene/Scene.h"
#include "UI/Button.h"
#include "UI/ContentSizeFitter.h"
#include "UI/FilledPolygon.h"
#include "UI/Image.h"
#include "UI/LayoutElement.h"
#include "UI/RectMask2D.h"
#include "UI/ScrollRect.h"
#include "UI/Text.h"
#include "UI/VerticalLayoutGroup.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "Views/Prefabs/ResultItemCellPrefab.h"
#include "Views/RadarChart/RadarChart.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

#include <array>
#include <string>
#include <vector>

namespace game {
namespace {
using Self = WriteQuestionResultScene;

constexpr float ScreenWidth = 640;
constexpr float Margin = 20;
constexpr float RowWidth = ScreenWidth - 2 * Margin;
// Mostly transparent, so the web stays readable through the filled area of the values.
constexpr engine::Color ChartFill {Theme::Vermilion.r, Theme::Vermilion.g, Theme::Vermilion.b, 0.35f};
// Fully transparent, for shapes that need an outline only or an image that must exist without
// being seen.
constexpr engine::Color Clear {1, 1, 1, 0};
constexpr int CommentFontSize = 24;
// The position of a label is its axis index, so the order must match the order in which the chart
// takes its values. The array has AxisCount entries: one label too many fails to compile, while
// one too few leaves an empty label.
const std::array<std::u16string, RadarChart::AxisCount> AxisLabels {u"読み", u"書き", u"スピード", u"正確さ", u"記憶力"};

// A child anchored at the top centre of its parent, top units down.
engine::GameObject& TopRow(engine::GameObject& parent, std::string name, float top, engine::Vector2 size)
{
    engine::GameObject& child = *engine::GameObject::Create(std::move(name), &parent);
    engine::RectTransform& rect = child.transform();
    rect.SetAnchorMin({0.5f, 1});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta(size);
    // Anchors and pivot are both at the top edge, where y grows upwards, so a distance down has to
    // be negative. A top of 112 becomes -112.
    rect.SetAnchoredPosition({0, -top});
    return child;
}

engine::Text& TopLabel(engine::GameObject& panel, std::string name, float top, float height, int fontSize,
    engine::Color color, bool bold = false)
{
    engine::GameObject& object = TopRow(panel, std::move(name), top, {RowWidth - 32, height});
    engine::Text& text = UiLayout::Label(object, u"", fontSize, color);
    if (bold)
        text.SetFontStyle(engine::FontStyle::Bold);
    return text;
}

void BuildHeader(engine::GameObject& content)
{
    engine::GameObject& header = TopRow(content, "Header", 0, {ScreenWidth, Self::HeaderHeight});
    header.AddComponent<engine::Image>()->SetColor(Theme::Ink);
    engine::GameObject& title = UiLayout::Centred(header, "TitleText", {400, Self::HeaderHeight});
    UiLayout::Label(title, u"結果", Theme::TitleFontSize, Theme::OnAccent).SetFontStyle(engine::FontStyle::Bold);
}

void BuildScorePanel(engine::GameObject& content, ResultSceneStateController& screen)
{
    engine::GameObject& panel = TopRow(content, "ScorePanel", Self::ScoreTop, {RowWidth, Self::ScoreHeight});
    UiLayout::Panel(panel, Theme::OnAccent);
    // Two alternative sets of texts share this space. Point, rank and miles run from 18 to 170,
    // while the review category and result run from 24 to 132 and would overlap them, so the
    // controller should have text in only one set at a time.
    screen.resultPointText = &TopLabel(panel, "ResultPointText", 18, 44, 30, Theme::Ink, true);
    screen.rankText = &TopLabel(panel, "RankText", 66, 64, 44, Theme::Vermilion, true);
    screen.mileText = &TopLabel(panel, "MileText", 136, 34, 22, Theme::InkSoft);
    screen.reviewCategoryText = &TopLabel(panel, "ReviewCategoryText", 24, 48, 30, Theme::Ink, true);
    screen.reviewResultText = &TopLabel(panel, "ReviewResultText", 72, 60, 40, Theme::Vermilion, true);
}

// A block of the scrolling list with a fixed height.
engine::GameObject& ListBlock(engine::GameObject& list, std::string name, float height)
{
    engine::GameObject& block = *engine::GameObject::Create(std::move(name), &list);
    block.transform().SetSizeDelta({RowWidth, height});
    // The list's layout group controls the height of its children and takes it from this element,
    // not from the size set above. Minimum and preferred height are equal, so the block neither
    // shrinks nor grows.
    auto& layout = *block.AddComponent<engine::LayoutElement>();
    layout.SetPreferredHeight(height);
    layout.SetMinHeight(height);
    UiLayout::Panel(block, Theme::OnAccent);
    return block;
}

void BuildComment(engine::GameObject& list, ResultSceneStateController& screen)
{
    engine::GameObject& block = ListBlock(list, "DiagnosePanel", Self::CommentPanelHeight);
    TopLabel(block, "DiagnoseTitle", 14, 34, 22, Theme::InkSoft).SetText(u"診断コメント");
    // The text starts at 52 and is 134 high, so it ends at 186 and leaves 14 units below, the same
    // as above the title. It is aligned to the upper left because comments can run over several
    // lines.
    engine::GameObject& comment = TopRow(block, "DiagnoseText", 52, {RowWidth - 48, Self::CommentPanelHeight - 66});
    screen.diagnoseText = &UiLayout::Label(comment, u"", CommentFontSize, Theme::Ink, engine::TextAnchor::UpperLeft);
    // BuildChart adds its block to the same collection, which lets the controller treat the two
    // blocks of the total test as one.
    screen.totalResultViews.emplace_back(&block);
}

engine::FilledPolygon& Polygon(engine::GameObject& parent, std::string name, std::vector<engine::Vector2> points,
    engine::Color fill, engine::Color outline, float width)
{
    // The rectangle has no size and sits at the parent's centre, so the points are offsets from
    // the centre of the chart, the same origin that the web and the values use.
    auto& polygon = *UiLayout::Centred(parent, std::move(name), {0, 0}).AddComponent<engine::FilledPolygon>();
    polygon.SetPoints(std::move(points));
    polygon.SetFillColor(fill);
    polygon.SetOutlineColor(outline);
    polygon.SetOutlineWidth(width);
    return polygon;
}

void BuildWeb(engine::GameObject& chartObject, const RadarChart& chart)
{
    // Outermost first: its paper ground lies under the inner rings.
    for (int ring = 4; ring >= 1; --ring) {
        std::vector<engine::Vector2> points;
        // Dividing by 4.0f and not by 4 matters: integer division would put the three inner rings
        // at 0. Ring 2 is drawn at 0.5 of the full scale.
        for (int axis = 0; axis < RadarChart::AxisCount; ++axis)
            points.push_back(chart.PointOf(axis, ring / 4.0f));
        Polygon(chartObject, "Ring" + std::to_string(ring), std::move(points), ring == 4 ? Theme::Paper : Clear,
            Theme::Rule, ring == 4 ? 3.0f : 2.0f);
    }
    // A spoke is a polygon of two points, the centre and the full-scale point of its axis, so only
    // its outline can show.
    for (int axis = 0; axis < RadarChart::AxisCount; ++axis)
        Polygon(chartObject, "Axis" + std::to_string(axis), {{0, 0}, chart.PointOf(axis, 1)}, Clear, Theme::Rule, 2);
}

void BuildChart(engine::GameObject& list, ResultSceneStateController& screen)
{
    engine::GameObject& block = ListBlock(list, "RaderChartPanel", Self::ChartPanelHeight);
    engine::GameObject& chartObject = UiLayout::Centred(block, "RaderChart", {0, 0}, {0, -6});
    auto& chart = *chartObject.AddComponent<RadarChart>();
    // The radius is set before BuildWeb and the labels ask the chart for positions, so that they
    // are laid out for this radius.
    chart.radius = Self::ChartRadius;
    BuildWeb(chartObject, chart);
    // The values start without points and are made after the web, so that they are drawn over it.
    // The chart keeps the pointer in order to supply the points later.
    chart.polygon = &Polygon(chartObject, "Values", {}, ChartFill, Theme::Vermilion, 3);
    for (int axis = 0; axis < RadarChart::AxisCount; ++axis) {
        // At 1.25 of full scale the labels stand outside the outermost ring.
        engine::GameObject& label = UiLayout::Centred(
            chartObject, "AxisLabel" + std::to_string(axis), {140, 36}, chart.PointOf(axis, 1.25f));
        UiLayout::Label(label, AxisLabels[static_cast<std::size_t>(axis)], 22, Theme::Ink)
            .SetFontStyle(engine::FontStyle::Bold);
    }
    auto& controller = *block.AddComponent<ResultTotalRaderChartController>();
    controller.raderChart = &chart;
    screen.raderChartController = &controller;
    screen.totalResultViews.emplace_back(&block);
}

void BuildList(engine::GameObject& content, ResultSceneStateController& screen)
{
    engine::GameObject& view = *engine::GameObject::Create("ResultList", &content);
    engine::RectTransform& rect = view.transform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // With the anchors stretched over the content, these values are insets. The top inset is 312
    // and the bottom one 150, so the height is reduced by 462 and the centre moves by (150 - 312)
    // / 2 = -81. That leaves the list's top edge 312 below the top and its bottom edge right on
    // the bar.
    rect.SetSizeDelta({-2 * Margin, -(Self::ListTop + Self::BottomBarHeight)});
    rect.SetAnchoredPosition({0, (Self::BottomBarHeight - Self::ListTop) / 2});
    view.AddComponent<engine::Image>()->SetColor(Clear); // takes the drags between rows
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = *view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);

    engine::GameObject& list = *engine::GameObject::Create("Content", &view);
    engine::RectTransform& listRect = list.transform();
    listRect.SetAnchorMin({0, 1});
    listRect.SetAnchorMax({1, 1});
    // The pivot at the top makes the list grow downwards as rows are added, so its first block
    // stays in place.
    listRect.SetPivot({0.5f, 1});
    listRect.SetSizeDelta({0, 0});
    auto& column = *list.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(12);
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    // Without this, a short list could have its blocks stretched to fill spare height.
    column.SetChildForceExpandHeight(false);
    // The group only places the children. The fitter gives the list itself the height they need,
    // which tells the scroll view how far it can go.
    list.AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&listRect);

    // The comment and the chart come before the item controller gets the list, so that the rows it
    // adds follow below them.
    BuildComment(list, screen);
    BuildChart(list, screen);
    auto& items = *list.AddComponent<ResultItemListController>();
    items.itemPrototype = ResultItemCellPrefab::Template();
    items.content = listRect;
    screen.resultItemListController = &items;
}

void BuildBottomBar(engine::GameObject& content, ResultSceneStateController& screen)
{
    engine::GameObject& bar = *engine::GameObject::Create("BottomBar", &content);
    engine::RectTransform& rect = bar.transform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, Self::BottomBarHeight});
    // Offsets count from the middle of the bar. The note's lower edge is at 32 and the button is
    // centred at -18, so they stay apart as long as ButtonHeight is below 100.
    engine::GameObject& note = UiLayout::Centred(bar, "NextAdInfo", {RowWidth, 32}, {0, 48});
    UiLayout::Label(note, u"※次の画面で広告が表示されます", 20, Theme::InkSoft);
    screen.nextAdInfoObj = &note;
    engine::GameObject& next = UiLayout::Centred(bar, "NextButton", {320, Theme::ButtonHeight}, {0, -18});
    engine::Button& button = UiLayout::Button(next, u"次へ", UiLayout::ButtonStyle::Primary);
    button.onClick.Add(screen, [&screen] { screen.OnClickNextButton(); });
    // The controller also gets the label, so it can change the wording of the button.
    screen.nextButtonText = &UiLayout::ButtonLabel(button);
}
} // namespace

void WriteQuestionResultScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    CustomAreaLayout& layout = CustomAreaLayout::AddTo<CustomAreaLayout>(canvas);
    engine::GameObject& holder = UiLayout::Fill(layout.gameArea->gameObject(), "ResultSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    UiLayout::Backdrop(content, "Background", Theme::Paper);

    auto& screen = *holder.AddComponent<ResultSceneStateController>();
    BuildHeader(content);
    BuildScorePanel(content, screen);
    BuildList(content, screen);
    BuildBottomBar(content, screen);
}

} // namespace game
