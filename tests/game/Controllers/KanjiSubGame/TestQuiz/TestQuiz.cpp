/*
 * A small two-choice quiz screen that runs the whole life of a sub-game: start or resume,
 * questions, judgement, suspend and the hand-over to the result. LoadRoutine either restores a
 * saved condition or starts a stage; from then on a tap is scored and, after a wait, NextQuestion
 * draws the next question or ends the stage. The input lock lets one tap through per question, and
 * the condition carries all that a resume needs.
 */
#include "game/Controllers/KanjiSubGame/TestQuiz/TestQuiz.h"

#include "Controllers/KanjiSubGame/Common/ResumePastJudgement.h"
#include "Core/GameObject.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/KanjiSubGame/Common/BoundedDraw.h"
#include "Scene/Scene.h"
#include "Scene/SceneManager.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;

ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }
std::shared_ptr<TestQuizTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<TestQuizTransactionService>();
}
} // namespace

const std::array<TestQuizScreen::Question, 6>& TestQuizScreen::Questions()
{
    // The number after the readings is the index of the right one. No kanji may be drawn twice in
    // a stage, so QuestionCount must not exceed the six entries here.
    static const std::array<Question, 6> questions {{{u"桐", {u"きり", u"ふじ"}, 0}, {u"葵", {u"はす", u"あおい"}, 1},
        {u"菱", {u"ひし", u"まめ"}, 0}, {u"藤", {u"きく", u"ふじ"}, 1}, {u"梅", {u"うめ", u"もも"}, 0},
        {u"鷹", {u"わし", u"たか"}, 1}}};
    return questions;
}

KanjiGameStartEntry TestQuizScreen::StartEntry()
{
    return KanjiGameStartEntry::StageQuiz<TestQuizCondition>(Scene, "TestQuizConditions.dat", QUESTION_CONDITION,
        KanjiGameStartEntry::SelectedTypeWrite::OnResultResume, [] { return Service()->LoadCondition(); },
        [] { Service()->DeleteCondition(); });
}

// Both the scene and the start entry are needed: the entry names the scene to open, and the
// registered builder makes the screen.
void TestQuizScreen::Install()
{
    engine::SceneManager::RegisterScene(Scenes::Name(Scene), Build);
    KanjiGameStartTable::Register(GameType, StartEntry());
}

void TestQuizScreen::Uninstall() { KanjiGameStartTable::Unregister(GameType); }

void TestQuizScreen::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "TestQuizScreen");
    UiLayout::Backdrop(holder, "Content", Theme::Paper);
    auto& screen = *holder.AddComponent<TestQuizScreen>();
    screen.questionText = &UiLayout::Label(
        UiLayout::Centred(holder, "Question", {400, 160}, {0, 300}), u"", Theme::NumberFontSize, Theme::Ink);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& object = UiLayout::Centred(holder, "Choice" + std::to_string(i), {400, 90}, {0, -100.0f * i});
        engine::Button& button = UiLayout::Button(object, u"", UiLayout::ButtonStyle::Secondary);
        // The wrapper drops clicks while the lock is closed. The index is captured by value, as
        // the loop variable is gone by the time of a click.
        button.onClick.Add(screen, screen.inputLock.WhileOpen([&screen, i] { screen.OnClickChoice(i); }));
        screen.choiceButtons[static_cast<std::size_t>(i)] = &button;
    }
}

const TestQuizScreen::Question& TestQuizScreen::CurrentQuestion() const
{
    // The question on screen is the last one asked, so a resumed condition finds it without a
    // field of its own. The list must not be empty.
    const List<int>& asked = condition->askedQuestionList;
    return Questions()[static_cast<std::size_t>(asked[asked.Count() - 1])];
}

engine::Routine TestQuizScreen::LoadRoutine()
{
    // Both values are taken out of memory even when no resume follows, so a leftover flag or state
    // cannot affect a later load. A resume needs both; otherwise a fresh stage starts.
    const bool isResume = Memory().PopLoad<bool>(Keys::Common::IS_RESUME).GetOrElse(false);
    const auto stored = Memory().PopLoad<std::shared_ptr<TestQuizCondition>>(QUESTION_CONDITION);
    if (isResume && stored.IsDefined()) {
        condition = stored.Get();
        // A suspend before an answer shows the same question again. One during the judgement wait
        // has its answer counted already, so it goes on to the next question instead of offering
        // it for a second score.
        ResumePastJudgement::Resume(condition->isJudging, inputLock,
            {.reopenQuestion = [this] { ShowQuestion(); }, .finishQuestion = nullptr, .nextQuestion = [this] {
                 NextQuestion();
             }});
    } else {
        StartStage();
    }
    SetFinishLoading(true);
    co_return;
}

void TestQuizScreen::StartStage()
{
    condition = std::make_shared<TestQuizCondition>();
    condition->questionResultData->kanjiGameStartInit(
        KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultTypeFamilyCrest, QuestionCount);
    NextQuestion();
}

void TestQuizScreen::ShowQuestion()
{
    const Question& question = CurrentQuestion();
    questionText->SetText(question.kanji);
    for (std::size_t i = 0; i < 2; ++i)
        UiLayout::ButtonLabel(*choiceButtons[i]).SetText(question.readings[i]);
}

void TestQuizScreen::NextQuestion()
{
    // Cleared before the next question appears, or a suspend there would be taken for one during a
    // judgement and skip it.
    condition->isJudging = false;
    List<int>& asked = condition->askedQuestionList;
    if (asked.Count() >= QuestionCount) {
        // Returns with the lock still closed, so taps during the slide to the result are not
        // judged.
        FinishStage();
        return;
    }
    // Draws among the indices not asked yet and appends the result, which makes it the current
    // question for ShowQuestion.
    asked.Add(BoundedDraw::Index(
        static_cast<int>(Questions().size()), [&asked](int i) { return !asked.Contains(i); }, "test quiz questions"));
    ShowQuestion();
    // Opened last, when the new question and its readings are in place.
    inputLock.Open();
}

void TestQuizScreen::OnClickChoice(int index)
{
    // The first tap closes the lock; further taps on the same question end here and leave
    // judgedCount and the score alone.
    if (!inputLock.Decide())
        return;
    KanjiGameResultRecordData& record = *condition->questionResultData->getGameResultRecordDataClass();
    ++condition->judgedCount;
    if (index == CurrentQuestion().right) {
        record.incrementQuestionCorrectNum();
        record.addStageClearCount(1.0f);
        record.addGameScoreValue(KanjiGameResultRecordData::cAnswerNormalCorrectScoreValue);
    }
    // Set once the answer is fully counted, so a condition saved during the wait below already
    // includes its points.
    condition->isJudging = true;
    WaitAction(JudgeWaitSeconds, [this] { NextQuestion(); });
}

void TestQuizScreen::FinishStage()
{
    KanjiGameResultRecordData& record = *condition->questionResultData->getGameResultRecordDataClass();
    // The clear check comes first because the stage number is stored only for a cleared stage.
    record.checkKanjiGameStageCleared();
    if (record.IsStageCleared())
        record.SetClearStageNo(1);
    record.calcTotalScore();
    // The result screen picks up the condition and the game type from memory, so both are saved
    // before the slide starts.
    Memory().Save(QUESTION_CONDITION, condition);
    Memory().Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, GameType);
    SceneTransitionManager::Instance().LoadAsyncAdditive(
        Scenes::Type::KanjiGameResult, SceneTransitionManager::TransitionType::Type::Right);
}

void TestQuizScreen::OnAppPause(bool paused)
{
    // A pause can come before LoadRoutine has set up a condition, and then there is nothing to
    // save.
    if (!condition)
        return;
    // The file is needed only while the app is away. Once play goes on in the live screen the
    // saved state is out of date, so it is deleted.
    if (paused)
        Service()->SaveCondition(condition);
    else
        Service()->DeleteCondition();
}

} // namespace game::test
