/*
 * Builds the cross puzzle screen: two sliding pages of five kanji cells, the timer, eight choice
 * buttons, a row of debug steps and the judgement view. The bar, timer, choice buttons and
 * judgement view come from ChoiceQuizScene, which also fills in the view's references to them; the
 * cross and its pages are made here. The view takes the answer, timer and step taps, while the
 * state controller on the holder takes the return tap. Header has to run before the lines that
 * read the view's title or look up the finish button.
 */
#include "CrossKanjiQuestionScene.h"

#include "ChoiceQuizScene.h"
#include "Controllers/KanjiSubGame/CrossKanji/CrossKanjiQuestionSceneStateController.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Services/KanjiSubGame/CrossKanjiStart.h"
#include "UI/Button.h"
#include "UI/Shape.h"
#include "UI/Text.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

namespace game {
namespace {
using Self = CrossKanjiQuestionScene;
using View = CrossKanjiQuestionViewController;

// Each top derives from the one above: the page starts at 96 + 24 = 120 and is 3 * 150 = 450 high,
// the timer follows at 600 and the choices at 700. Changing CellSize moves everything below the
// cross.
constexpr float PageTop = ChoiceQuizScene::HeaderHeight + 24;
constexpr float PageHeight = 3 * Self::CellSize;
constexpr float TimerTop = PageTop + PageHeight + 30;
constexpr float ChoicesTop = TimerTop + 100;
constexpr float ChoiceWidth = 130;
constexpr float ChoiceHeight = 120;
constexpr float ChoicePitchX = 145;
constexpr float ChoicePitchY = 140;
constexpr int ChoiceColumns = 4;
constexpr int KanjiFontSize = 96;
constexpr int ChoiceFontSize = 64;

// One square of the cross, dx and dy cells from the centre, with its kanji text.
engine::Ref<engine::Text> CrossCell(engine::GameObject& page, std::string name, float dx, float dy, bool isCentre)
{
    // Cells sit 150 apart but are 140 wide, which leaves 10 between neighbours. The sign of dy is
    // flipped because it counts downwards: the upper cell has dy -1 and lands at +150.
    engine::GameObject& cell = UiLayout::Centred(page, std::move(name), {Self::CellSize - 10, Self::CellSize - 10},
        {dx * Self::CellSize, -dy * Self::CellSize});
    auto& shape = *cell.AddComponent<engine::Shape>();
    shape.SetShapeType(engine::Shape::ShapeType::RoundedRectangle);
    shape.SetCornerRadius(16);
    shape.SetFillColor(isCentre ? Theme::PaperShade : Theme::OnAccent);
    shape.SetOutlineColor(isCentre ? Theme::Vermilion : Theme::Ink);
    shape.SetOutlineWidth(isCentre ? 2 * Theme::Outline : Theme::Outline);
    engine::Text& text = UiLayout::Label(UiLayout::Fill(cell, "Text"), u"", KanjiFontSize, Theme::Ink);
    text.SetFontStyle(engine::FontStyle::Bold);
    text.SetSupportRichText(true);
    return &text;
}

// The two pages of the cross that slide in turn; the second waits off the screen's right edge.
void BuildCross(engine::GameObject& content, View& view)
{
    for (std::size_t index = 0; index < view.questionPages.size(); ++index) {
        engine::GameObject& page = ChoiceQuizScene::TopRow(
            content, "QuestionPage" + std::to_string(index), PageTop, ChoiceQuizScene::ScreenWidth, PageHeight);
        // Replaces the position set by TopRow, so the top has to be given again along with x. Page
        // 0 stays at x 0 and page 1 starts one PageWidth to the right.
        page.transform().SetAnchoredPosition({View::PageWidth * static_cast<float>(index), -PageTop});
        CrossKanjiQuestionPage& texts = view.questionPages[index];
        texts.page = &page.transform();
        texts.up = CrossCell(page, "QuestionUp", 0, -1, false);
        texts.left = CrossCell(page, "QuestionLeft", -1, 0, false);
        texts.answer = CrossCell(page, "QuestionAnswer", 0, 0, true);
        texts.right = CrossCell(page, "QuestionRight", 1, 0, false);
        texts.down = CrossCell(page, "QuestionDown", 0, 1, false);
    }
}

// A small button placed x from the centre of its parent, used both in the title bar and in the
// debug row.
engine::Button& BarButton(engine::GameObject& bar, std::string name, const std::u16string& label, float x)
{
    engine::GameObject& object = UiLayout::Centred(bar, std::move(name), {120, 64}, {x, 0});
    engine::Button& button = UiLayout::Button(object, label, UiLayout::ButtonStyle::Secondary);
    UiLayout::ButtonLabel(button).SetFontSize(Theme::BodyFontSize);
    return button;
}

// The row's top is 700 + 2 * 140 + 10 = 990, below both choice rows. The view keeps the two button
// objects, so it can switch them one at a time.
void BuildDebugSteps(engine::GameObject& content, View& view)
{
    engine::GameObject& row = ChoiceQuizScene::TopRow(content, "DebugSteps", ChoicesTop + 2 * ChoicePitchY + 10,
        ChoiceQuizScene::ScreenWidth, 64);
    engine::Button& prev = BarButton(row, "DebugPrevQuestionButton", u"前", -160);
    prev.onClick.Add(view, [&view] { view.OnClickDebugPrevQuestion(); });
    engine::Button& next = BarButton(row, "DebugNextQuestionButton", u"次", 160);
    next.onClick.Add(view, [&view] { view.OnClickDebugNextQuestion(); });
    view.debugPrevQuestionButtonObject = &prev.gameObject();
    view.debugNextQuestionButtonObject = &next.gameObject();
}

// Eight buttons in two rows, numbered left to right and then down; the number is what the view
// receives on a tap. Button 5 is in column 1 of the second row, at x -72.5 and top 840.
void BuildChoices(engine::GameObject& content, View& view)
{
    for (int i = 0; i < 2 * ChoiceColumns; ++i) {
        const int column = i % ChoiceColumns;
        // Centres the columns at -217.5, -72.5, 72.5 and 217.5. The divisor must stay a float: in
        // whole numbers 3 / 2 is 1, and the last button would reach 355, past the screen's half
        // width of 320.
        const float x = (static_cast<float>(column) - (ChoiceColumns - 1) / 2.0f) * ChoicePitchX;
        // Here i / ChoiceColumns is meant to drop the remainder, giving row 0 for 0 to 3 and row 1
        // for 4 to 7, so the cast comes after the division.
        ChoiceQuizScene::ChoiceButton(content, view, i,
            {x, ChoicesTop + static_cast<float>(i / ChoiceColumns) * ChoicePitchY, ChoiceWidth, ChoiceHeight,
                ChoiceFontSize},
            [&view](int index) { view.OnClickAnswerSelection(index); });
    }
}
} // namespace

KanjiGameStartEntry CrossKanjiQuestionScene::StartEntry() { return CrossKanjiStart::StartCrossKanjiGameMode(); }

void CrossKanjiQuestionScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "CrossKanjiQuestionSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);
    auto& controller = *holder.AddComponent<CrossKanjiQuestionSceneStateController>();

    auto& view = *engine::GameObject::Create("CrossKanjiQuestionView", &content)->AddComponent<View>();
    engine::GameObject& bar = ChoiceQuizScene::Header(content, view, [&controller] { controller.OnClickReturnButton(); });
    view.barTitleText = view.titleText;
    // Centre at 320 - 80 = 240, so the button spans 180 to 300 and keeps 20 from the screen's
    // edge. Its tap passes through the input lock and does nothing while that is closed.
    engine::Button& right = BarButton(bar, "TopBarRightButton", u"四択", ChoiceQuizScene::ScreenWidth / 2 - 80);
    right.onClick.Add(view, view.inputLock.WhileOpen([&view] { view.OnClickTopBarRightButton(); }));
    view.barRightButtonText = &UiLayout::ButtonLabel(right);
    BuildCross(content, view);
    ChoiceQuizScene::TimerRow(content, view, TimerTop, [&view] { view.OnCliskTimerStopButton(); });
    BuildChoices(content, view);
    BuildDebugSteps(content, view);
    // The bottom is 120 + 450 = 570, the lower edge of the cross, so the view covers the question
    // and leaves the timer and choices free.
    ChoiceQuizScene::JudgementView(content, view, PageTop + PageHeight);

    controller.crossQuestionViewController = &view;
    // Finds the button by the name that Header gives it and uses the result directly, so the name
    // here and there must change together.
    controller.leftButtonText = &UiLayout::ButtonLabel(*bar.transform().Find("FinishButton")->gameObject().GetComponent<engine::Button>());
    controller.rightButtonText = view.barRightButtonText;
    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = HowToPage;
    controller.sceneOperatingInstructionController = &howTo;
}

} // namespace game
