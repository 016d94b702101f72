/*
 * Plays the test as a state machine that keeps almost nothing itself: each step reads the active
 * scene and the test's own condition, and makes at most one move. Step counts down the wait left
 * by the last move or calls Act, which hands over to the handler of the scene shown, and then runs
 * one frame. Because progress is read from the program, a new driver can take over a resumed test
 * halfway. The run ends at the ranking or on the menu.
 */
#include "game/Road/TotalTestDriver.h"

#include "Controllers/Commons/UI/Popup/OverlayPopupWindow.h"
#include "Controllers/DictationQuestion/RememberAnswerEntryViewController.h"
#include "Controllers/DictationQuestion/RememberChoiceButtonCellController.h"
#include "Controllers/DictationQuestion/RememberQuestionSceneStateController.h"
#include "Controllers/DictationQuestion/WriteQuestionUIController.h"
#include "Core/GameObject.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/UserDictationQuestionStatus.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Services/DictationQuestion/DictationQuestionTransactionService.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "Views/Buttons/PressGuard.h"
#include "Views/FreeHand/FreeHand.h"
#include "game/Controllers/DictationQuestion/QuestionScreen.h"

#include <cmath>

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using State = WriteQuestionUIController::State;

// Compared with the condition's TotalQuestionCount, which serves as the number of the question on
// screen.
constexpr int WatchedQuestion = 3;
constexpr int TapFrames = 3;

// Counts at 60 frames a second, rounds up and adds two spare frames: 0.5 s gives 30 + 2 = 32.
int FramesOf(float seconds) { return static_cast<int>(std::ceil(seconds * 60)) + 2; }

template <class T>
T* Screen()
{
    return engine::Object::FindObjectOfType<T>();
}

bool IsActive(Scenes::Type scene) { return GameWorld::Transitions().isActiveScene(scene); }
} // namespace

void TotalTestDriver::Step()
{
    if (!done) {
        // A wait of 3 gives three idle steps, and the next move comes on the fourth.
        if (waitFrames > 0)
            --waitFrames;
        else
            Act();
    }
    // The program goes on running after the test is done; only the player's moves stop.
    road.world().Frames(1);
    ++frame;
    const auto* question = Screen<WriteQuestionUIController>();
    // Looked at after the frame has run and set just once, so it keeps the first frame with a
    // question loaded.
    if (questionFrame < 0 && question && question->Condition() && question->Condition()->TotalQuestionCount() > 0)
        questionFrame = frame;
}

bool TotalTestDriver::PlayToEnd(int maxFrames)
{
    for (int i = 0; i < maxFrames && !done; ++i)
        Step();
    // A lost test also counts as done, so callers need Lost() to tell it from a finished one.
    return done;
}

void TotalTestDriver::Act()
{
    // A popup is dealt with before anything on the scene under it, and nothing is tapped while
    // scenes change.
    if (ClosePopup() || GameWorld::Transitions().IsTransition())
        return;
    if (IsActive(Scenes::Type::Title)) {
        TapAndWait("DictationQuestionButton", TapFrames);
    } else if (IsActive(Scenes::Type::DictationQuestionMenu)) {
        OnMenu();
    } else if (IsActive(Scenes::Type::RememberQuestion)) {
        OnRecall();
    } else if (IsActive(Scenes::Type::WriteQuestion)) {
        OnQuestion();
    } else if (IsActive(Scenes::Type::WriteQuestionResult)) {
        TapAndWait("NextButton", TapFrames);
    } else if (IsActive(Scenes::Type::ScoreRanking)) {
        done = true;
    }
}

bool TotalTestDriver::ClosePopup()
{
    const auto windows = engine::Object::FindObjectsOfType<OverlayPopupWindow>();
    if (windows.empty())
        return false;
    // Closing one popup may open the next; the resume question's OK takes the resume.
    if (engine::GameObject* ok = ActiveDescendant(windows.back()->gameObject(), "OkButton"))
        engine::HeadlessEngine::Tap(*ok);
    // The wait is set and true returned even when no OK button is active yet, so the tap is tried
    // again 20 frames later.
    waitFrames = 20;
    return true;
}

// The menu offers the resume in a popup shortly after it arrives; without one, a test is started once.
void TotalTestDriver::OnMenu()
{
    // Acts on the thirtieth look at the menu. A popup returns from Act earlier, so an offered
    // resume is taken before a test could be started or called lost.
    if (++menuFrames < 30)
        return;
    menuFrames = 0;
    // This check comes first: a counted test has also been started and would otherwise be reported
    // as lost.
    if (TestCounted()) {
        done = true;
    } else if (started) {
        lost = true;
        done = true;
    } else {
        started = true;
        TapAndWait("TotalQuestionButton", TapFrames);
    }
}

void TotalTestDriver::OnRecall()
{
    auto* scene = Screen<RememberQuestionSceneStateController>();
    auto* recall = Screen<RememberAnswerEntryViewController>();
    if (scene == nullptr || scene->Condition() == nullptr)
        return;
    if (scene->State() == RememberQuestionSceneStateController::RememberState::FirstView) {
        TapAndWait("BottomButton", TapFrames); // 次へ
        return;
    }
    const DictationQuestionCondition& condition = *scene->Condition();
    // While the mark is shown no choice is tapped, so the next kanji is not entered too early.
    if (recall == nullptr || recall->rightAnswerViewObj->activeSelf())
        return; // the mark is shown
    if (condition.rememberCurrentState == RememberAnswerEntryView::State::WatchedAnswer) {
        TapAndWait("BottomButton", TapFrames); // 次へ
        return;
    }
    // The number of kanji already recalled is the index of the next one: after two answers, place
    // 2 is the third kanji of the row.
    const int place = condition.rememberCurrentAnswerList.Count();
    for (const auto& cell : recall->rememberChoiceButtonCells)
        if (cell->Kanji() == condition.rememberKanjiList[place]) {
            engine::HeadlessEngine::Tap(cell->gameObject());
            waitFrames = TapFrames;
            return;
        }
}

void TotalTestDriver::OnQuestion()
{
    auto* screen = Screen<WriteQuestionUIController>();
    if (screen == nullptr || screen->Condition() == nullptr)
        return;
    const DictationQuestionCondition& condition = *screen->Condition();
    const State state = condition.currenState;
    if (state == State::WatchedAnswer) {
        // The same button shows the answer and then passes the question. The wait covers the press
        // guard's time so that the second tap is not made too soon.
        TapAndWait("WatchAnswerButton", FramesOf(PressGuard::Seconds)); // パス
        return;
    }
    if (state != State::AnswerEntry)
        return;
    if (condition.TotalQuestionCount() == WatchedQuestion) {
        TapAndWait("WatchAnswerButton", FramesOf(PressGuard::Seconds)); // 答え
        return;
    }
    const bool write = screen->GetMode() == WriteQuestionUIController::Mode::KanjiWriteQuestion;
    const List<std::u16string> chars =
        write ? screen->CurrentWriteQuestion()->KanjiCharas() : screen->CurrentReadQuestion()->YomiCharas();
    const int at = condition.currentAnswerIndex;
    // Every character is written and the screen has yet to move on, so no further stroke is made.
    if (at >= chars.Count())
        return;
    // One character is drawn per move, with 一 as the second candidate. The wait outlasts the
    // recognition delay, so the answer index can advance before the next stroke.
    FakeRecognizer::candidates = chars[at] + u"一";
    const engine::Vector2 centre = engine::HeadlessEngine::ScreenCentre(screen->freeHand->gameObject());
    engine::HeadlessEngine::DragAlong(centre + engine::Vector2(-80, 10), centre + engine::Vector2(80, -10), 8);
    waitFrames = FramesOf(FreeHand::RecognizeDelaySeconds);
}

void TotalTestDriver::TapAndWait(const std::string& name, int frames)
{
    if (engine::GameObject* object = road.Find(name))
        engine::HeadlessEngine::Tap(*object);
    // The wait applies even when the object was not found, which spaces out the retries.
    waitFrames = frames;
}

// Reads the stored status, so it also holds after a restart. Any earlier diagnosis counts too, so
// the data folder must start without one.
bool TotalTestDriver::TestCounted()
{
    auto service = ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>();
    return service->LoadUserDictationQuestionStatus()->DiagnoseCount() > 0;
}

} // namespace game::test
