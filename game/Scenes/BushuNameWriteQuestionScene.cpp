/*
 * Builds the screen for writing kanji from a radical, with the panel, button row and pad placed by
 * WriteQuestionScene's measures. Two components share the input: the finish button calls the scene
 * controller, while the answer, hint and pen buttons call the view. The helpers fill the view's
 * pointers as they create the widgets, so view and controller are created before any helper runs.
 * The controller then reaches the widgets through its pointer to the view.
 */
#include "BushuNameWriteQuestionScene.h"
#include "SceneRows.h"

#include "Controllers/KanjiSubGame/BushuKanjiWrite/BushuNameWriteQuestionSceneStateController.h"
#include "Core/GameObject.h"
#include "Render/PixelCanvas.h"
#include "Scene/Scene.h"
#include "Services/KanjiSubGame/BushuKanjiWriteStart.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Button.h"
#include "UI/HorizontalLayoutGroup.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/FreeHand/FreeHand.h"
#include "Views/LineColorController.h"
#include "Views/Prefabs/FreeHandPrefab.h"
#include "Views/Prefabs/FreeHandSettingPopupWindowPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"
#include "WriteQuestionScene.h"

#include <string>

namespace game {
namespace {
using Self = BushuNameWriteQuestionScene;
using View = BushuNameWriteQuestionViewController;
using Controller = BushuNameWriteQuestionSceneStateController;
using Pad = WriteQuestionScene;

constexpr float ScreenWidth = 640;
constexpr float RowWidth = ScreenWidth - 40;
constexpr float PanelTop = Pad::SentenceTop;
constexpr float PanelHeight = Pad::SentenceHeight;
constexpr float QuestionTop = 40;
constexpr float QuestionHeight = 96;
constexpr float CellsTop = 170;
constexpr int QuestionFontSize = 36;
constexpr int CellFontSize = 76;
constexpr engine::Color Sheet {1, 1, 1, 1};
// White at 35 percent opacity, so the written cells still show through beneath the mark.
constexpr engine::Color Veil {1, 1, 1, 0.35f};
// The pen colours of the settings, in index order: white, yellow, red.

engine::GameObject& TopRow(engine::GameObject& parent, std::string name, float top, engine::Vector2 size)
{
    // Anchors and pivot are all at the top centre, so top is the distance from the parent's top
    // edge to the child's. Y grows upwards, hence the minus: a top of 40 becomes an anchored y of
    // -40.
    engine::GameObject& child = *engine::GameObject::Create(std::move(name), &parent);
    engine::RectTransform& rect = child.transform();
    rect.SetAnchorMin({0.5f, 1});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, -top});
    return child;
}

void BuildHeader(engine::GameObject& content, View& view, Controller& controller)
{
    engine::GameObject& header = TopRow(content, "Header", 0, {ScreenWidth, Pad::HeaderHeight});
    header.AddComponent<engine::Image>()->SetColor(Theme::Ink);
    engine::GameObject& title = UiLayout::Centred(header, "TitleText", {400, Pad::HeaderHeight});
    // The title starts empty; the view keeps the pointer through which it can be set.
    view.titleText = &UiLayout::Label(title, u"", Theme::TitleFontSize, Theme::OnAccent);
    view.titleText->SetFontStyle(engine::FontStyle::Bold);
    SceneRows::HeaderLeftButton(
        header, "FinishButton", u"終了", controller, [&controller] { controller.OnClickReturnButton(); });
}

// One answer cell: the kanji and its underline.
void BuildCell(engine::GameObject& row, View& view, int index)
{
    // The cell is 104 wide and 120 high: the text takes the upper 104, the underline runs from 108
    // to 114, and 6 pixels stay free below.
    engine::GameObject& cell = *engine::GameObject::Create("AnswerText" + std::to_string(index), &row);
    cell.transform().SetSizeDelta({Self::CellSize, Self::CellSize + 16});
    engine::GameObject& text = TopRow(cell, "Text", 0, {Self::CellSize, Self::CellSize});
    auto& script = *cell.AddComponent<TextWithUnderLineController>();
    script.index = index;
    script.dispText = &UiLayout::Label(text, TextWithUnderLineController::Placeholder, CellFontSize, Theme::Ink);
    engine::GameObject& underline = TopRow(cell, "UnderLine", Self::CellSize + 4, {Self::CellSize - 12, 6});
    underline.AddComponent<engine::Image>()->SetColor(Theme::Vermilion);
    script.underLineObject = &underline;
    // Both lists grow together, so entry i of each belongs to the same cell and matches
    // script.index. This holds because the caller builds the cells in order from 0.
    view.answerTextList.push_back(&cell);
    view.answerTextScripts.push_back(&script);
}

void BuildMarks(engine::GameObject& panel, View& view)
{
    // The mask has alpha 0 and so draws nothing. Its raycast target is left at the default,
    // whereas the veil and the mark below switch theirs off so that they never take a touch.
    engine::GameObject& mask = UiLayout::Fill(panel, "ContentMaskView");
    mask.AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    view.contentMaskView = &mask;
    mask.SetActive(false);

    engine::GameObject& marks = UiLayout::Fill(panel, "RightAnswerView");
    engine::Image& veil = *marks.AddComponent<engine::Image>();
    veil.SetColor(Veil);
    veil.SetRaycastTarget(false);
    engine::GameObject& mark = UiLayout::Centred(marks, "QuestionMaruImage", {300, 300});
    // No sprite is set here: the circle and the triangle are both loaded into the view, and one of
    // them has to be assigned before the mark is shown.
    view.questionMaruImage = mark.AddComponent<engine::Image>();
    view.questionMaruImage->SetRaycastTarget(false);
    view.maruImageSprite = engine::SpriteLibrary::Shared().Load("Textures/Marks/maru");
    view.triangleImageSprite = engine::SpriteLibrary::Shared().Load("Textures/Marks/sankaku");
    view.rightAnswerView = &marks;
    marks.SetActive(false);
}

void BuildQuestionPanel(engine::GameObject& content, View& view)
{
    engine::GameObject& panel = TopRow(content, "QuestionPanel", PanelTop, {RowWidth, PanelHeight});
    UiLayout::Panel(panel, Sheet);
    engine::GameObject& question = TopRow(panel, "QuestionText", QuestionTop, {RowWidth - 40, QuestionHeight});
    view.questionText = &UiLayout::Label(question, u"", QuestionFontSize, Theme::Ink);
    view.questionText->SetFontStyle(engine::FontStyle::Bold);

    // Five cells of 104 and four gaps of 8 make 552 pixels, which fits the row's 580. A larger
    // CellCount or CellSize has to be checked against that width.
    engine::GameObject& row = TopRow(panel, "AnswerCells", CellsTop, {RowWidth - 20, Self::CellSize + 16});
    auto& layout = *row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(8);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The group only positions the cells. With size control and forced expansion off, each cell
    // keeps the size BuildCell gave it and the cells stay packed around the centre.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    for (int i = 0; i < Self::CellCount; ++i)
        BuildCell(row, view, i);
    // Comes last so that the mask and the mark are later siblings of the question and the cells
    // and are drawn over them.
    BuildMarks(panel, view);
}

engine::Button& RowButton(engine::GameObject& row, std::string name, float x, const std::u16string& label,
    UiLayout::ButtonStyle style)
{
    engine::GameObject& object = UiLayout::Centred(row, std::move(name), {200, Pad::ButtonRowHeight}, {x, 0});
    return UiLayout::Button(object, label, style);
}

void BuildButtons(engine::GameObject& content, View& view)
{
    // Across the 600 pixel row, measured from its centre, the answer button covers -300 to -100
    // and the hint button -80 to 120. The square pen button ends at the right edge, 300.
    engine::GameObject& row = TopRow(content, "ButtonRow", Pad::ButtonRowTop, {RowWidth, Pad::ButtonRowHeight});
    engine::Button& answer = RowButton(row, "WatchAnswerButton", -200, u"答え", UiLayout::ButtonStyle::Primary);
    answer.onClick.Add(view, [&view] { view.OnPressAnswerButton(); });
    view.watchAnswerButton = &answer;
    view.watchAnswerButtonText = &UiLayout::ButtonLabel(answer);

    engine::Button& hint = RowButton(row, "HintButton", 20, u"", UiLayout::ButtonStyle::Secondary);
    // The button's own label serves as the coin text at the right, and a second label at the left
    // carries the caption. Both are narrowed by the same 28 pixels, which keeps them off the
    // button's edges.
    engine::Text& coins = UiLayout::ButtonLabel(hint);
    coins.SetAlignment(engine::TextAnchor::MiddleRight);
    coins.transform().SetSizeDelta({-28, 0});
    engine::GameObject& caption = UiLayout::Fill(hint.gameObject(), "Caption");
    caption.transform().SetSizeDelta({-28, 0});
    UiLayout::Label(caption, u"ヒント", Theme::ButtonFontSize, Theme::Ink, engine::TextAnchor::MiddleLeft)
        .SetFontStyle(engine::FontStyle::Bold);
    hint.onClick.Add(view, [&view] { view.OnClickHintButton(); });
    view.hintButtonObject = &hint.gameObject();
    view.hintButton = &hint;
    view.hintCoinText = &coins;

    view.lineColor = &SceneRows::PenColorButton(row, Pad::ButtonRowHeight,
        {RowWidth / 2 - Pad::ButtonRowHeight / 2, 0}, view, [&view] { view.OnClickLineColorButton(); });
}
} // namespace

KanjiGameStartEntry BushuNameWriteQuestionScene::StartEntry() { return BushuKanjiWriteStart::StartBushuKanjiWriteQuestion(); }

void BushuNameWriteQuestionScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "BushuNameWriteQuestionSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    UiLayout::Backdrop(content, "Background", Theme::Paper);

    // The view lives on a child of content, the scene controller on the holder above it. Both must
    // exist before BuildHeader and the other helpers, which capture them by reference in the click
    // handlers.
    auto& view = *engine::GameObject::Create("BushuNameWriteQuestionView", &content)
                      ->AddComponent<BushuNameWriteQuestionViewController>();
    view.freeHandPopupTemplate = FreeHandSettingPopupWindowPrefab::Template();
    auto& controller = *holder.AddComponent<Controller>();
    controller.questionViewController = &view;
    BuildHeader(content, view, controller);
    BuildQuestionPanel(content, view);
    BuildButtons(content, view);
    engine::GameObject& pad = TopRow(content, "FreeHand", Pad::PadTop, {Pad::PadSize, Pad::PadSize});
    // The pad's drawing component is built into the square just placed, and the view keeps the
    // pointer to it.
    view.freeHand = &FreeHandPrefab::Build(pad);

    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = HowToPage;
    controller.sceneOperatingInstructionController = &howTo;
}

} // namespace game
