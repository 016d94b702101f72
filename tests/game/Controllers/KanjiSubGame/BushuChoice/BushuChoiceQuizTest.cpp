// The radical-name quiz from the sub-game menu: a clean stage to the result screen, a question judged
// once however often it is tapped, the miss rule (halving, then the answer shown), the time-out, the
// paid refill, the finish confirmation, and a suspend at each wait resumed from the menu's prompt.
#include "Commons/Const.h"
#include "Controllers/KanjiSubGame/BushuChoice/BushuChoiceQuestionUIController.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Services/KanjiSubGame/BushuChoiceQuestionTransactionService.h"
#include "UI/Text.h"
#include "game/Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizPlay.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {
using Condition = BushuChoiceQuestionCondition;
using State = Condition::State;
using Scene = SceneTransitionManager::Scenes::Type;

std::shared_ptr<BushuChoiceQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<BushuChoiceQuestionTransactionService>();
}

// The fixture drives the quiz through a shared play helper and reads the live controller and play
// state back from it. The helper's taps wait out the judgement by default; passing false returns
// while it is still showing, which the suspend and lock tests rely on.
class BushuChoiceQuizTest : public ::testing::Test {
protected:
    // The helper serves several choice quizzes, so it is told the game type, the scene, the name
    // of the screen's object and the memory key that hold this one.
    ChoiceQuizPlay<BushuChoiceQuestionUIController, Condition> play {Enums::KanjiGameType::BushuChoice,
        Scene::BushuChoiceQuestion, "BushuChoiceQuestionUI", Keys::BushuChoice::QUESTION_CONDITION};

    // Fetched through the helper on each call and not kept, so after a resume it reads the state
    // that is then in play.
    KanjiGameResultRecordData& Record() const { return play.State().resultRecordData(); }
    // Writes the balance directly. A test that checks the refill button sets it before the start,
    // so that the button is first drawn with that balance.
    void SetCoins(int coins) const { UserDataManager::Instance().UserData()->coin = coins; }
};

TEST_F(BushuChoiceQuizTest, ACleanStageScoresEachQuestionOnceAndHandsOverToTheResult)
{
    ASSERT_TRUE(play.Start());
    EXPECT_EQ(play.Quiz().titleText->text(), u"部首選択1-1");
    EXPECT_EQ(play.State().currentLevel, 1);
    for (int i = 0; i < Condition::QuestionsPerStage; ++i)
        play.TapRight();
    ASSERT_TRUE(play.game.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameResult));

    // The state the quiz left for the result screen; the checks below read this one, as the quiz
    // scene has been left.
    const auto played = play.Handed();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->rightedCount, 5);
    EXPECT_EQ(played->questionAnswers.Count(), 5);
    EXPECT_EQ(played->questionHistorys.Count(), 5);
    const KanjiGameResultRecordData& record = played->resultRecordData();
    EXPECT_EQ(record.ScoreValue(), 100) << "20 a question, each counted once";
    // 5 questions at 40 make 200, and the clean stage adds 100, so the bonus is 300 and the total
    // with the 100 points of score is 400.
    EXPECT_EQ(record.BonusScoreValue(), 5 * 40 + 100) << "the full gauge's bonus and the clean stage's 100";
    EXPECT_EQ(record.TotalScoreValue(), 400);
    EXPECT_TRUE(record.IsStageCleared());
    EXPECT_EQ(record.ClearStageNo(), 1);
    // The result screen serves several games and learns from this key which one was played; Max as
    // the fallback makes a missing key fail.
    EXPECT_EQ(ApplicationMemoryStorageManager::Instance()
                  .Load<Enums::KanjiGameType>(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE)
                  .GetOrElse(Enums::KanjiGameType::Max),
        Enums::KanjiGameType::BushuChoice);
}

TEST_F(BushuChoiceQuizTest, TheNextStageFromTheResultScreenPlaysItsLevelAndKeepsTheRunsTotals)
{
    // The state is built by hand the way a finished stage three would leave it, so the test needs
    // no three stages of play.
    auto next = std::make_shared<Condition>();
    next->SetResultStartInit(Condition::QuestionsPerStage);
    next->questionMaxCount = Condition::QuestionsPerStage;
    next->currentStageNo = 3;
    next->resultRecordData().SetTotalScoreValue(123);
    next->questionHistorys.Add({1, 0});
    // Called after the stage number, the total and the history are set, because it is the step
    // that must carry them over: stage 3 becomes 4, and the total stays at 123.
    next->SetResultNextStage();
    ApplicationMemoryStorageManager::Instance().Save(Keys::BushuChoice::QUESTION_CONDITION, next);
    ASSERT_TRUE(play.game.Open(Scene::BushuChoiceQuestion));
    // A comparison of pointers: the quiz has to go on with the very object from the store and not
    // with a fresh condition.
    EXPECT_EQ(play.Quiz().condition, next) << "the handed play state itself";
    EXPECT_EQ(play.State().currentLevel, 2);
    EXPECT_EQ(play.Quiz().titleText->text(), u"部首選択4-1");
    EXPECT_EQ(Record().TotalScoreValue(), 123);
    // One entry was put in above and the first question of the new stage adds the second.
    EXPECT_EQ(play.State().questionHistorys.Count(), 2) << "the run's history goes on";
    EXPECT_TRUE(play.Quiz().answerTimerScript.IsAnswerTimerStarted());
}

TEST_F(BushuChoiceQuizTest, AMissHalvesTheChoicesAndARightTapAfterItScoresHalf)
{
    ASSERT_TRUE(play.Start());
    // Remembered before the tap, since the check after the halving has to name the choice that was
    // tapped.
    const int wrong = play.Wrong();
    play.TapWrong(false);
    EXPECT_TRUE(play.Quiz().rightAnswerViewObj->activeSelf());
    // The cross is still up, so even the right choice is ignored; the wait below then ends the
    // judgement.
    play.Choice(play.Right()).Press();
    EXPECT_EQ(play.State().rightedCount, 0) << "no tap is taken during the cross";
    play.Wait();
    // Two choices remain: the right one and a wrong one other than the choice already tapped.
    EXPECT_EQ(play.EnabledCount(), 2);
    EXPECT_FALSE(play.Choice(wrong).interactableSelf());
    EXPECT_TRUE(play.Choice(play.Right()).interactableSelf());

    // After one miss a right answer shows the triangle and earns half of a clean one: 10 points
    // instead of 20, a bonus of 20 instead of 40, and half a question towards clearing the stage.
    play.TapRight(false);
    EXPECT_TRUE(play.Quiz().sankakuImageObject->activeSelf());
    EXPECT_EQ(Record().ScoreValue(), 10);
    EXPECT_FLOAT_EQ(Record().StageClearCount(), 0.5f);
    EXPECT_EQ(Record().BonusScoreValue(), 20);
    play.Wait();
    EXPECT_EQ(play.State().questioningCount, 2);
    // The miss is remembered in the answer as a used hint, which tells it from a clean right
    // answer later on.
    EXPECT_TRUE(play.State().questionAnswers[0].isUseHint);
}

TEST_F(BushuChoiceQuizTest, ASecondMissOrTheTimeOutShowsTheAnswerAndThePassMovesOn)
{
    ASSERT_TRUE(play.Start());
    play.TapWrong();
    play.TapWrong();
    // The second miss ends the guessing: the timer stops, the right choice alone can be tapped,
    // and the question waits for the player to move on.
    EXPECT_EQ(play.State().currentState, State::WatchedAnswer);
    EXPECT_EQ(play.EnabledCount(), 1);
    EXPECT_EQ(play.Quiz().watchAnswerButtonText->text(), u"パス");
    EXPECT_FALSE(play.Quiz().answerTimerScript.IsAnswerTimerStarted());
    const std::u16string& kanji = play.State().currentQuestion->KanjiString();
    EXPECT_NE(play.State().currentSentence.find(kanji), std::u16string::npos) << "the answer is written in";
    // Tapping the shown answer moves to the next question at once, but the question stays wrong
    // and earns nothing.
    play.Choice(play.Right()).Press();
    EXPECT_EQ(play.State().questioningCount, 2);
    EXPECT_FALSE(play.State().questionAnswers[0].isRightAnswer);
    EXPECT_EQ(Record().ScoreValue(), 0);

    // The second question is left untouched until just past its limit, which must end in the same
    // state as two misses.
    play.game.world.Run(BushuChoiceQuestionUIController::timeLimit + 0.5f);
    EXPECT_EQ(play.State().currentState, State::WatchedAnswer);
    EXPECT_EQ(play.EnabledCount(), 1);
    EXPECT_GT(Record().PlayTime(), 19.8f) << "about the full time goes into the play time";
    // The pass is the other way on from a shown answer. The question is still recorded, so the
    // answer list grows to 2 along with the counter.
    play.Quiz().watchAnswerButton->Press();
    EXPECT_EQ(play.State().questioningCount, 3);
    EXPECT_EQ(play.State().questionAnswers.Count(), 2);
}

TEST_F(BushuChoiceQuizTest, TheRefillCostsFiveCoinsAndIsRefusedWithoutThem)
{
    // 7 coins pay for one refill at 5 and leave 2, too few for another, so a single start covers
    // both the paid and the refused case.
    SetCoins(7);
    ASSERT_TRUE(play.Start());
    BushuChoiceQuestionUIController& quiz = play.Quiz();
    EXPECT_TRUE(quiz.timerResetButton->interactableSelf());
    // Enough time passes for the gauge to have visibly run down, so a passed time under half a
    // second afterwards can come from the refill alone.
    play.game.world.Run(6);
    quiz.timerResetButton->Press();
    EXPECT_EQ(UserDataManager::Instance().UserData()->Coin(), 2);
    EXPECT_LT(quiz.answerTimerScript.AnswerPassTime(), 0.5f);
    // The button follows the new balance straight away: with 2 coins left it is disabled and its
    // price turns red.
    EXPECT_FALSE(quiz.timerResetButton->interactableSelf());
    EXPECT_EQ(quiz.timerButtonCoinText->text(), u"<color=red>5</color>");

    // Three more seconds make the refusal visible: with a refill the passed time would be near 0
    // again, not above 2.5.
    play.game.world.Run(3);
    quiz.OnClickTimerButton(); // past the button: the balance still decides
    EXPECT_EQ(UserDataManager::Instance().UserData()->Coin(), 2);
    EXPECT_GT(quiz.answerTimerScript.AnswerPassTime(), 2.5f);

    // 10 coins would pay for the refill, so here it is the judgement and not the balance that
    // refuses it.
    SetCoins(10);
    play.TapWrong(false);
    quiz.OnClickTimerButton(); // during the judgement
    EXPECT_EQ(UserDataManager::Instance().UserData()->Coin(), 10);
}

TEST_F(BushuChoiceQuizTest, TheFinishConfirmationLeavesForTheMenuAndDropsTheContinueFile)
{
    ASSERT_TRUE(play.Start());
    // Put there by hand, as the first stage has no earlier result to have written one, so that the
    // finish has a file to drop.
    Service()->SaveContinueCondition(play.Quiz().condition);
    play.Quiz().OnClickFinishButton();
    ConfirmPopupWindow* confirm = play.game.Prompt();
    ASSERT_NE(confirm, nullptr);
    confirm->OnOk();
    ASSERT_TRUE(play.game.world.Settle());
    EXPECT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameTopMenu));
    EXPECT_FALSE(Service()->LoadContinueCondition().IsDefined());
}

TEST_F(BushuChoiceQuizTest, ASuspendDuringTheRightAnswerResumesOnTheNextQuestion)
{
    ASSERT_TRUE(play.Start());
    // The first question is played to its end and the second is left in the middle of its
    // judgement, which is where the suspend falls.
    play.TapRight();
    play.TapRight(false);
    play.Suspend();
    ASSERT_TRUE(Service()->LoadCondition().IsDefined());
    EXPECT_EQ(Service()->LoadCondition().Get()->sceneType, Scene::BushuChoiceQuestion);

    // Starting with true goes through the menu's resume prompt, and the file is gone once the quiz
    // is running again.
    ASSERT_TRUE(play.Start(true));
    EXPECT_FALSE(Service()->LoadCondition().IsDefined());
    EXPECT_EQ(play.State().questioningCount, 3) << "on to the third question";
    // Two questions answered at 20 points give the 40 below, although the second was interrupted
    // before the quiz moved on.
    EXPECT_EQ(play.State().questionAnswers.Count(), 2);
    EXPECT_EQ(Record().ScoreValue(), 40) << "the judged question is not scored again";
    EXPECT_EQ(play.State().currentState, State::AnswerEntry);
    // The lock taken by the interrupted tap must not survive into the third question, or no choice
    // could be tapped.
    EXPECT_FALSE(play.Quiz().inputLock.IsDecided());
    EXPECT_TRUE(play.Quiz().answerTimerScript.IsAnswerTimerStarted());
}

TEST_F(BushuChoiceQuizTest, ASuspendDuringTheSecondMissResumesWithTheAnswerShown)
{
    ASSERT_TRUE(play.Start());
    play.TapWrong();
    // Suspended while the second cross is still up, before the answer has been shown on the
    // screen.
    play.TapWrong(false);
    play.Suspend();
    ASSERT_TRUE(play.Start(true));
    // The resume finishes what the cross would have led to: the answer is shown with its one open
    // choice and a stopped timer, not offered for a third try.
    EXPECT_EQ(play.State().currentState, State::WatchedAnswer);
    EXPECT_EQ(play.EnabledCount(), 1);
    EXPECT_TRUE(play.Choice(play.Right()).interactableSelf());
    EXPECT_EQ(play.Quiz().watchAnswerButtonText->text(), u"パス");
    EXPECT_FALSE(play.Quiz().answerTimerScript.IsAnswerTimerStarted());
    play.Choice(play.Right()).Press();
    EXPECT_EQ(play.State().questioningCount, 2);
    EXPECT_EQ(Record().ScoreValue(), 0);
}

TEST_F(BushuChoiceQuizTest, ASuspendDuringTheStagesLastAnswerResumesOntoTheResult)
{
    ASSERT_TRUE(play.Start());
    // Four questions are completed, so the fifth, left in its judgement below, is the last of the
    // stage.
    for (int i = 0; i < Condition::QuestionsPerStage - 1; ++i)
        play.TapRight();
    play.TapRight(false);
    play.Suspend();
    // The resumed quiz has no question left and may pass to the result before the helper sees it
    // running, so either outcome is accepted here and the result scene is required after the
    // settling.
    ASSERT_TRUE(play.Start(true) || GameWorld::IsLoaded(Scene::KanjiGameResult));
    ASSERT_TRUE(play.game.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameResult));
    const auto played = play.Handed();
    ASSERT_NE(played, nullptr);
    // Five answers and 5 times 20 points: the interrupted last answer is neither lost nor counted
    // twice, and the stage still counts as cleared.
    EXPECT_EQ(played->questionAnswers.Count(), 5);
    EXPECT_EQ(played->resultRecordData().ScoreValue(), 100);
    EXPECT_EQ(played->resultRecordData().ClearStageNo(), 1);
}

} // namespace
} // namespace game::test
