/*
 * Builds the object tree of the memory question under one canvas and wires it to its controllers;
 * when each view shows is left to those controllers. The scene controller is added first, because
 * the view builders register taps with it and fill in its pointers. The display view and the
 * recall view each fill the same content object and carry a controller of their own. Cells and
 * choice buttons are added to the controllers' lists in index order, so a place in a list is also
 * a place on the screen. The bottom button comes last and gives its label to both the scene and
 * the recall controller.
 */
#include "RememberQuestionScene.h"

#include "SceneRows.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/DictationQuestion/RememberAnswerCellController.h"
#include "Controllers/DictationQuestion/RememberAnswerEntryViewController.h"
#include "Controllers/DictationQuestion/RememberChoiceButtonCellController.h"
#include "Controllers/DictationQuestion/RememberFirstViewController.h"
#include "Controllers/DictationQuestion/RememberFirstViewQuestionCellController.h"
#include "Controllers/DictationQuestion/RememberQuestionSceneStateController.h"
#include "Core/GameObject.h"
#include "Scene/Scene.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

#include <string>

namespace game {
namespace {
using Self = RememberQuestionScene;
using Rows = SceneRows;

// Both views fill the whole content, title bar included, so their rows add this offset to start
// below the bar.
constexpr float ViewTop = Rows::HeaderHeight;
constexpr float CellSize = 124;
constexpr float CellGap = 14;
constexpr int CellColumns = 4;
constexpr int CellFontSize = 88;
constexpr float ChoiceSize = 100;
constexpr float ChoiceGap = 12;
constexpr int ChoiceFontSize = 60;
constexpr float BottomButtonTop = 1020;
constexpr engine::Color White {1, 1, 1, 1};
constexpr engine::Color Veil {1, 1, 1, 0.35f};

// A sheet of 8 cells in 2 rows of 4, top units below the view's top.
engine::GameObject& CellSheet(engine::GameObject& view, std::string name, float top)
{
    // Two rows with a gap above, between and below: 2 * 124 + 3 * 14 = 290. The row count is fixed
    // here, so a ninth cell would start at 14 + 2 * 138 = 290, right at the sheet's bottom edge
    // and outside it.
    const float height = 2 * CellSize + 3 * CellGap;
    engine::GameObject& sheet = Rows::TopRow(view, std::move(name), top, {Rows::RowWidth, height});
    UiLayout::Panel(sheet, White);
    return sheet;
}

// Places cells left to right, then down: index 5 gives column 1 of row 1, which starts 14 + 138 =
// 152 units below the sheet's top.
engine::GameObject& Cell(engine::GameObject& sheet, int index)
{
    const int column = index % CellColumns;
    const int row = index / CellColumns;
    // The columns span 4 * 124 + 3 * 14 = 538. x is the cell's centre measured from the sheet's
    // centre, so column 0 lands at -269 + 62 = -207 and column 3 at 207.
    const float width = CellColumns * CellSize + (CellColumns - 1) * CellGap;
    const float x = -width / 2 + CellSize / 2 + static_cast<float>(column) * (CellSize + CellGap);
    engine::GameObject& cell = Rows::TopRow(sheet, "Cell" + std::to_string(index),
        CellGap + static_cast<float>(row) * (CellSize + CellGap), {CellSize, CellSize}, x);
    UiLayout::Panel(cell, Theme::Paper).SetRaycastTarget(false);
    return cell;
}

engine::Text& CellText(engine::GameObject& cell, int fontSize = CellFontSize)
{
    // Starts empty; the caller stores a pointer to it in the cell's controller. With rich text on,
    // markup in the string is applied instead of being shown as characters.
    engine::Text& text = UiLayout::Label(UiLayout::Fill(cell, "Text"), u"", fontSize, Theme::Ink);
    text.SetSupportRichText(true);
    return text;
}

// out may be null: the display view's sentence is fixed, so it passes nullptr, while the recall
// view starts with an empty sentence and keeps the pointer to fill it later.
engine::GameObject& Instruction(engine::GameObject& view, float top, const std::u16string& text, engine::Text** out)
{
    engine::GameObject& row = Rows::TopRow(view, "Description", top, {Rows::RowWidth, 72});
    engine::Text& label = UiLayout::Label(row, text, Theme::BodyFontSize, Theme::Ink);
    label.SetSupportRichText(true);
    if (out)
        *out = &label;
    return row;
}

void BuildFirstView(engine::GameObject& content, RememberQuestionSceneStateController& scene)
{
    engine::GameObject& view = UiLayout::Fill(content, "FirstView");
    auto& first = *view.AddComponent<RememberFirstViewController>();
    Instruction(view, ViewTop + 24, u"8つの漢字を、順番どおりに覚えてください。", nullptr);
    engine::GameObject& timerRow = Rows::TopRow(view, "TimerRow", ViewTop + 112, {Rows::RowWidth, 72});
    // The gauge and the button share the row's 592 units: the gauge is 422 wide around -85 and
    // covers -296 to 126, the button covers 146 to 296, which leaves 20 between them. Widening one
    // means moving the other.
    SceneWidgetPrefabs::TimerGauge(timerRow, first.answerTimerScript, {Rows::RowWidth - 170, 36}, {-85, 0});
    engine::GameObject& right = UiLayout::Centred(timerRow, "RightButton", {150, 72}, {Rows::RowWidth / 2 - 75, 0});
    engine::Button& rightButton = UiLayout::Button(right, u"次へ", UiLayout::ButtonStyle::Primary);
    rightButton.onClick.Add(scene, [&scene] { scene.OnClickRightButton(); });
    // This label goes to the scene controller, while the recall view's right button gives its
    // label to the recall controller. Taps on either button reach the same scene handler.
    scene.rightButtonText = &UiLayout::ButtonLabel(rightButton);

    engine::GameObject& sheet = CellSheet(view, "QuestionCells", ViewTop + 220);
    for (int i = 0; i < Self::KanjiCount; ++i) {
        engine::GameObject& cell = Cell(sheet, i);
        auto& controller = *cell.AddComponent<RememberFirstViewQuestionCellController>();
        controller.text = &CellText(cell);
        first.cells.push_back(&controller);
    }
    engine::GameObject& note = Rows::TopRow(view, "Note", ViewTop + 560, {Rows::RowWidth, 120});
    UiLayout::Label(note, u"覚えたら「次へ」。問題のあとで、\nこの順番を思い出していただきます。", Theme::BodyFontSize,
        Theme::InkSoft);
    scene.firstView = &first;
}

void BuildChoices(engine::GameObject& view, RememberAnswerEntryViewController& recall, float top)
{
    // Rounds up so that a partly filled last row still gets its height: (15 + 4) / 5 = 3 rows, and
    // 16 choices would give 4.
    const int rows = (Self::ChoiceCount + Self::ChoiceColumns - 1) / Self::ChoiceColumns;
    const float height = static_cast<float>(rows) * (ChoiceSize + ChoiceGap) + ChoiceGap;
    engine::GameObject& panel = Rows::TopRow(view, "ChoicePanel", top, {Rows::RowWidth, height});
    // Same centring as the kanji cells: 5 * 100 + 4 * 12 = 548, so the centres run from -224 to
    // 224.
    const float width = Self::ChoiceColumns * ChoiceSize + (Self::ChoiceColumns - 1) * ChoiceGap;
    for (int i = 0; i < Self::ChoiceCount; ++i) {
        const int column = i % Self::ChoiceColumns;
        const float x = -width / 2 + ChoiceSize / 2 + static_cast<float>(column) * (ChoiceSize + ChoiceGap);
        engine::GameObject& object = Rows::TopRow(panel, "Choice" + std::to_string(i),
            ChoiceGap + static_cast<float>(i / Self::ChoiceColumns) * (ChoiceSize + ChoiceGap), {ChoiceSize, ChoiceSize},
            x);
        engine::Button& button = UiLayout::Button(object, u"", UiLayout::ButtonStyle::Secondary);
        UiLayout::ButtonLabel(button).SetFontSize(ChoiceFontSize);
        auto& cell = *object.AddComponent<RememberChoiceButtonCellController>();
        cell.button = &button;
        cell.text = &UiLayout::ButtonLabel(button);
        // i is captured by value, so each button keeps its own number. It matches the cell's index
        // in rememberChoiceButtonCells only while the push below stays in the same loop order.
        button.onClick.Add(recall, [&recall, i] { recall.OnClickChoiceButton(i); });
        recall.rememberChoiceButtonCells.push_back(&cell);
    }
    recall.choiceButtonPanel = &panel;

    // Takes the same top as the choice panel, so the two overlap when both are active. The
    // controller gets a pointer to each panel so that it can switch between them.
    engine::GameObject& shown = CellSheet(view, "ShownRowPanel", top);
    // A negative top lifts the caption above its sheet: 44 up and 40 tall leaves 4 units between
    // them. As a child of the sheet it shows and hides together with it.
    engine::GameObject& caption = Rows::TopRow(shown, "Caption", -44, {Rows::RowWidth, 40});
    UiLayout::Label(caption, u"覚えた漢字（正解）", Theme::BodyFontSize, Theme::Indigo);
    for (int i = 0; i < Self::KanjiCount; ++i) {
        engine::GameObject& cell = Cell(shown, i);
        auto& controller = *cell.AddComponent<RememberFirstViewQuestionCellController>();
        controller.text = &CellText(cell);
        recall.questionCells.push_back(&controller);
    }
    recall.questionCellPanel = &shown;
}

void BuildMarks(engine::GameObject& view, RememberAnswerEntryViewController& recall)
{
    engine::GameObject& overlay = UiLayout::Fill(view, "RightAnswerView");
    engine::Image& veil = *overlay.AddComponent<engine::Image>();
    veil.SetColor(Veil);
    // The veil spans the whole view, so if it took the pointer the choice buttons and the right
    // button under it would get no taps.
    veil.SetRaycastTarget(false);
    // The reference return type must be spelled out: a deduced type would drop the reference, and
    // the addresses taken below have to be those of the objects in the scene.
    const auto mark = [&overlay](std::string name, const std::string& sprite) -> engine::GameObject& {
        engine::GameObject& object = UiLayout::Centred(overlay, std::move(name), {320, 320}, {0, 160});
        engine::Image& image = *object.AddComponent<engine::Image>();
        image.SetSprite(engine::SpriteLibrary::Shared().Load(sprite));
        image.SetRaycastTarget(false);
        // Both marks share one spot and start hidden; the controller holds each of them separately
        // from the overlay.
        object.SetActive(false);
        return object;
    };
    recall.maruImageObject = &mark("MaruImage", "Textures/Marks/maru");
    recall.sankakuImageObject = &mark("SankakuImage", "Textures/Marks/sankaku");
    recall.rightAnswerViewObj = &overlay;
}

void BuildAnswerEntryView(engine::GameObject& content, RememberQuestionSceneStateController& scene)
{
    engine::GameObject& view = UiLayout::Fill(content, "AnswerEntryView");
    auto& recall = *view.AddComponent<RememberAnswerEntryViewController>();
    engine::Text* description = nullptr;
    Instruction(view, ViewTop + 24, u"", &description);
    recall.descriptionText = description;
    engine::GameObject& right = Rows::TopRow(view, "RightButton", ViewTop + 104, {200, 72}, Rows::RowWidth / 2 - 100);
    engine::Button& rightButton = UiLayout::Button(right, u"答え", UiLayout::ButtonStyle::Secondary);
    rightButton.onClick.Add(scene, [&scene] { scene.OnClickRightButton(); });
    recall.rightButtonText = &UiLayout::ButtonLabel(rightButton);
    engine::GameObject& label = Rows::TopRow(view, "AnswerCaption", ViewTop + 104, {300, 72}, -Rows::RowWidth / 2 + 150);
    UiLayout::Label(label, u"あなたの答え", Theme::BodyFontSize, Theme::Indigo, engine::TextAnchor::MiddleLeft);

    engine::GameObject& sheet = CellSheet(view, "AnswerCells", ViewTop + 188);
    for (int i = 0; i < Self::KanjiCount; ++i) {
        engine::GameObject& cell = Cell(sheet, i);
        auto& controller = *cell.AddComponent<RememberAnswerCellController>();
        controller.text = &CellText(cell);
        // The line covers 112 to 118 of the cell's 124 units and stops 12 short of each side, so
        // it stays inside the cell.
        engine::GameObject& line = Rows::TopRow(cell, "UnderLine", CellSize - 12, {CellSize - 24, 6});
        controller.underLineImage = line.AddComponent<engine::Image>();
        controller.underLineImage->SetColor(Theme::Vermilion);
        controller.underLineImage->SetRaycastTarget(false);
        recall.rememberAnswerCells.push_back(&controller);
    }
    // The answer sheet ends at 284 + 290 = 574 and the panels start at 636; the 62 units between
    // them hold the shown row's caption.
    BuildChoices(view, recall, ViewTop + 540);
    BuildMarks(view, recall);
    scene.answerEntryView = &recall;
}

void BuildBottomButton(engine::GameObject& content, RememberQuestionSceneStateController& scene,
    RememberAnswerEntryViewController& recall)
{
    // A child of content and not of a view, so it stays when the views are switched. Its top at
    // 1020 clears the choice panel, which ends at 636 + 348 = 984.
    engine::Button& bottom =
        Rows::WideButton(content, "BottomButton", BottomButtonTop, {Rows::RowWidth, Theme::ButtonHeight}, u"次へ", true);
    bottom.onClick.Add(scene, [&scene] { scene.OnClickBottomButton(); });
    scene.bottomButtonText = &UiLayout::ButtonLabel(bottom);
    recall.bottomButtonText = scene.bottomButtonText;
}
} // namespace

void RememberQuestionScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "RememberQuestionSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    // Added before the other children of content so that it lies behind them.
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& scene = *holder.AddComponent<RememberQuestionSceneStateController>();
    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = SceneOperatingInstructionController::Pages::MemoryQuestion;
    scene.sceneOperatingInstructionController = &howTo;
    Rows::Header(content, u"記憶問題", u"終了", scene, [&scene] { scene.OnCkickFinishButton(); },
        [&howTo] { howTo.OnClickTittleButton(); });
    BuildFirstView(content, scene);
    BuildAnswerEntryView(content, scene);
    // Must follow BuildAnswerEntryView, which sets the answerEntryView pointer dereferenced here.
    BuildBottomButton(content, scene, *scene.answerEntryView);
}

} // namespace game
