// The maximum-stroke-number quiz from the sub-game menu: the question with its stroke counts hidden,
// the hint/answer button's three steps, a wrong tap one step along the same road, the time-out, the
// refill, a suspend at each wait and a whole stage to the result screen.
#include "Controllers/KanjiSubGame/MaxStrokeNum/MaxStrokeNumQuestionUIController.h"
#include "UI/Text.h"
#include "Views/SelectionButtonWithInfoController.h"
#include "game/Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizPlay.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {
using Condition = MaxStrokeNumQuestionCondition;
using State = Condition::State;
using Scene = SceneTransitionManager::Scenes::Type;
using UI = MaxStrokeNumQuestionUIController;

// Drives the stroke-count quiz through its three answering states: the full set of four, the
// halved set of two, and the shown answer with one choice left. A wrong tap and the hint/answer
// button both move one state along, and the time-out goes straight to the shown answer. A right
// tap scores 20 on the full set, 10 on the halved set and nothing once the answer is shown. The
// tests press real buttons through the shared play object and read the result from its condition
// and views.
class MaxStrokeNumQuizTest : public ::testing::Test {
protected:
    ChoiceQuizPlay<UI, Condition> play {
        Enums::KanjiGameType::MaxStrokeNum, Scene::MaxStrokeNumQuestion, "MaxStrokeNumQuestionUI", Keys::MaxStrokeNum::QUESTION_CONDITION};

    std::u16string Caption() const { return play.Quiz().watchAnswerButtonText->text(); }
    void PressHintOrAnswer() const { play.Quiz().watchAnswerButton->Press(); }
    bool TimerRuns() const { return play.Quiz().answerTimerScript.IsAnswerTimerStarted(); }
    SelectionButtonWithInfoController& Script(int i) const
    {
        // The cast to a reference throws std::bad_cast if a choice has another script type, so a
        // wrong prefab fails the test instead of being read as something else.
        return dynamic_cast<SelectionButtonWithInfoController&>(*play.Quiz().selectionButtonScripts[static_cast<std::size_t>(i)]);
    }
    // The number of choices whose stroke count is shown.
    int CountsShown() const
    {
        int shown = 0;
        // Visibility is taken from the whole hierarchy, so a count under a hidden parent is
        // counted as hidden too.
        for (int i = 0; i < play.Quiz().choiceNum(); ++i)
            shown += Script(i).infoText->gameObject().activeInHierarchy() ? 1 : 0;
        return shown;
    }
    int Coins() const { return UserDataManager::Instance().NfUserData()->coin; }
};

TEST_F(MaxStrokeNumQuizTest, FourKanjiWithTheirStrokeCountsHiddenAndTheHalvingCaption)
{
    ASSERT_TRUE(play.Start());
    EXPECT_EQ(play.Quiz().titleText->text(), u"最大画数1-1");
    EXPECT_EQ(play.EnabledCount(), 4);
    EXPECT_EQ(Caption(), u"二択");
    EXPECT_EQ(CountsShown(), 0);
    EXPECT_TRUE(TimerRuns());
    // The right choice is the one with the highest count: 3 strokes against 2 for each of the
    // others.
    EXPECT_EQ(play.State().currentStrokeNum, 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Script(i).infoText->text(), i == play.Right() ? u"3画" : u"2画");
}

TEST_F(MaxStrokeNumQuizTest, AWrongTapHalvesWithTheTimeRunningAndTheRightTapThenScoresTenWithATriangle)
{
    UserDataManager::Instance().NfUserData()->coin = 20;
    ASSERT_TRUE(play.Start());
    // The index is kept because the same choice is checked after the press, when it is no longer
    // enabled.
    const int wrong = play.Wrong();
    play.Choice(wrong).Press();
    EXPECT_EQ(play.State().currentGameState, State::AnswerHalfEntry);
    EXPECT_EQ(play.EnabledCount(), 2);
    EXPECT_FALSE(play.IsEnabled(wrong));
    EXPECT_EQ(Caption(), u"答え");
    EXPECT_TRUE(TimerRuns());
    EXPECT_FALSE(play.Quiz().selectionButtonScripts[static_cast<std::size_t>(wrong)]->overrideImageObject->activeSelf())
        << "no cross";

    // Five seconds pass first, so the pass time below 1 shows that the refill really reset the
    // timer. The price of 5 takes the coins from 20 to 15.
    play.game.world.Run(5);
    play.Quiz().timerResetButton->Press();
    EXPECT_EQ(Coins(), 15) << "the refill can be bought on the halved set";
    EXPECT_LT(play.Quiz().answerTimerScript.AnswerPassTime(), 1.0f);

    // The triangle is checked before Wait, which carries the quiz on to the next question.
    play.TapRight(false);
    EXPECT_TRUE(play.Quiz().sankakuImageObject->activeInHierarchy());
    play.Wait();
    EXPECT_EQ(play.State().resultRecordData().ScoreValue(), 10);
    EXPECT_EQ(play.State().questioningCount, 2);
}

TEST_F(MaxStrokeNumQuizTest, TheHintAnswerButtonHalvesThenShowsTheAnswerThenGoesOn)
{
    UserDataManager::Instance().NfUserData()->coin = 20;
    ASSERT_TRUE(play.Start());
    PressHintOrAnswer();
    EXPECT_EQ(play.EnabledCount(), 2);
    EXPECT_EQ(Coins(), 20) << "halving costs no coins";
    EXPECT_TRUE(play.State().currentUseHint);

    // The second press gives the question up: the timer stops, the refill is locked and all four
    // counts appear, with just the right kanji still enabled.
    PressHintOrAnswer();
    EXPECT_EQ(play.State().currentGameState, State::WatchedAnswer);
    EXPECT_EQ(play.EnabledCount(), 1);
    EXPECT_TRUE(play.IsEnabled(play.Right()));
    EXPECT_EQ(CountsShown(), 4);
    EXPECT_EQ(Caption(), u"パス");
    EXPECT_FALSE(TimerRuns());
    EXPECT_FALSE(play.Quiz().timerResetButton->interactableSelf());

    // The third press moves on and records the question as not right, with 0 points. The counts
    // are hidden again for question 2.
    PressHintOrAnswer();
    EXPECT_EQ(play.State().questioningCount, 2);
    ASSERT_EQ(play.State().questionAnswers.Count(), 1);
    EXPECT_FALSE(play.State().questionAnswers[0].isRightAnswer);
    EXPECT_EQ(play.State().resultRecordData().ScoreValue(), 0);
    EXPECT_EQ(CountsShown(), 0);
}

TEST_F(MaxStrokeNumQuizTest, AMissOnTheHalvedSetOrTheTimeOutShowsTheAnswer)
{
    // A single miss on the full set is not in the table, because it only halves the choices and
    // leaves the question open.
    const struct {
        const char* how;
        bool halveFirst;
        bool timeOut;
    } cases[] = {{"second miss", true, false}, {"time-out on the full set", false, true},
        {"time-out on the halved set", true, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(play.Start());
        if (c.halveFirst)
            play.Choice(play.Wrong()).Press();
        // A run of 31 seconds is past the answer limit, also when the first miss has already
        // halved the set, since halving doesn't stop the timer.
        if (c.timeOut)
            play.game.world.Run(31);
        else
            play.Choice(play.Wrong()).Press();
        EXPECT_EQ(play.State().currentGameState, State::WatchedAnswer) << c.how;
        EXPECT_EQ(play.EnabledCount(), 1) << c.how;
        EXPECT_EQ(CountsShown(), 4) << c.how;
        // Tapping the right kanji now only works as a way on; the score stays 0.
        play.Choice(play.Right()).Press();
        EXPECT_EQ(play.State().questioningCount, 2) << "the right kanji goes on: " << c.how;
        EXPECT_EQ(play.State().resultRecordData().ScoreValue(), 0) << c.how;
        // Each case leaves through the finish prompt, so the next one starts again from the menu.
        play.Quiz().OnClickFinishButton();
        play.game.Prompt()->OnOk();
        ASSERT_TRUE(play.game.world.Settle());
    }
}

TEST_F(MaxStrokeNumQuizTest, ASuspendAtEachWaitResumesOnTheQuestionOrPastIt)
{
    // A suspend on an undecided question comes back to question 1 in the same state; one after a
    // right answer comes back on question 2 with a full set and the points kept. For example, one
    // wrong tap and then the right one gives question 2, four choices and 10 points.
    const struct {
        const char* when;
        int taps; // wrong taps before the suspend
        bool rightJudging;
        State resumed;
        int question, enabled, score;
    } cases[] = {{"halved", 1, false, State::AnswerHalfEntry, 1, 2, 0},
        {"answer shown", 2, false, State::WatchedAnswer, 1, 1, 0},
        {"right answer shown", 0, true, State::AnswerEntry, 2, 4, 20},
        {"right after halving", 1, true, State::AnswerEntry, 2, 4, 10}};
    for (const auto& c : cases) {
        ASSERT_TRUE(play.Start());
        for (int i = 0; i < c.taps; ++i)
            play.Choice(play.Wrong()).Press();
        // The wait after the right answer is left pending, so that the suspend falls inside it.
        if (c.rightJudging)
            play.TapRight(false);
        play.Suspend();
        ASSERT_TRUE(play.Start(true)) << c.when;
        EXPECT_EQ(play.State().currentGameState, c.resumed) << c.when;
        EXPECT_EQ(play.State().questioningCount, c.question) << c.when;
        EXPECT_EQ(play.EnabledCount(), c.enabled) << c.when;
        // This holds for the shown answer too, although its four counts were visible before the
        // suspend.
        EXPECT_EQ(CountsShown(), 0) << c.when;
        EXPECT_EQ(play.State().resultRecordData().ScoreValue(), c.score) << c.when;
        // Only decided questions are recorded, so the list is one shorter than the number of the
        // open question.
        EXPECT_EQ(play.State().questionAnswers.Count(), c.question - 1) << c.when;
        EXPECT_EQ(TimerRuns(), c.resumed != State::WatchedAnswer) << c.when;
        play.Quiz().OnClickFinishButton();
        play.game.Prompt()->OnOk();
        ASSERT_TRUE(play.game.world.Settle());
    }
}

TEST_F(MaxStrokeNumQuizTest, ACleanStageEarnsTheHundredAndHandsOverToTheResult)
{
    ASSERT_TRUE(play.Start());
    // Five right taps on the full set make 5 x 20 = 100 points.
    for (int i = 0; i < 5; ++i)
        play.TapRight();
    ASSERT_TRUE(play.game.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameResult));
    // The played condition is fetched from what was handed over to the result, after the quiz
    // scene has been left.
    const auto played = play.Handed();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->questionAnswers.Count(), 5);
    EXPECT_EQ(played->currentGameState, State::AnswerEntry);
    const KanjiGameResultRecordData& record = played->resultRecordData();
    EXPECT_EQ(record.ScoreValue(), 100);
    EXPECT_GE(record.BonusScoreValue(), 100) << "the clean-stage bonus";
    EXPECT_TRUE(record.IsStageCleared());
    EXPECT_EQ(record.ClearStageNo(), 1);
    EXPECT_EQ(play.SelectedType(), Enums::KanjiGameType::MaxStrokeNum);
}

} // namespace
} // namespace game::test
