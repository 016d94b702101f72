// The cross-kanji puzzle from the sub-game menu: the cross and its eight choices, the answer phases
// with their points, bonus and marks, the refill, the stage's hand-over to the result screen, and a
// suspend at each of its waits resumed from the menu.
#include "Controllers/KanjiSubGame/CrossKanji/CrossKanjiQuestionSceneStateController.h"
#include "Core/GameObject.h"
#include "Headless/HeadlessEngine.h"
#include "Input/Input.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Services/KanjiSubGame/CrossKanjiQuestionTransactionService.h"
#include "UI/Text.h"
#include "game/Controllers/KanjiSubGame/CrossKanji/CrossKanjiPlay.h"

#include <gtest/gtest.h>

#include <vector>

#include <algorithm>
#include <set>

namespace game::test {
namespace {
using Phase = CrossKanjiQuestionAnswerPhase;
using AnswerType = CrossKanjiAnswerType;
using Scene = SceneTransitionManager::Scenes::Type;

// Copies a List into a std::vector, so that the assertions compare two lists element by element
// and print both on a mismatch.
template <class T>
std::vector<T> V(const List<T>& list)
{
    return std::vector<T>(list.begin(), list.end());
}

class CrossKanjiPuzzleTest : public ::testing::Test {
protected:
    // A new one for each test, as gtest builds the fixture anew for each; what a test plays does
    // not stay in this member for the next.
    CrossKanjiPlay play;

    CrossKanjiQuestionViewController& Quiz() const { return play.Quiz(); }
    // Questions count from 0 here, while the title bar counts from 1: TypeOf(1) is the question
    // shown as 1-2.
    AnswerType TypeOf(int question) const { return play.InPlay().Entry(question).AnswerType(); }
    std::u16string Centre() const { return Quiz().questionAnswerText->text(); }
    std::vector<int> Enabled() const { return ChoiceButtons::Enabled(Quiz()); }
    // Leaves the puzzle by its return button and the OK of the prompt that follows, then waits
    // until the change of scene is over. An ASSERT in here ends only this helper; the calling test
    // runs on.
    void QuitToMenu()
    {
        auto* controller = engine::Object::FindObjectOfType<CrossKanjiQuestionSceneStateController>();
        ASSERT_NE(controller, nullptr);
        controller->OnClickReturnButton();
        ASSERT_NE(play.game.Prompt(), nullptr);
        play.game.Prompt()->OnOk();
        ASSERT_TRUE(play.game.world.Settle());
    }
};

TEST_F(CrossKanjiPuzzleTest, TheHiddenCentreBetweenItsWordsAndEightChoices)
{
    ASSERT_TRUE(play.Start());
    EXPECT_EQ(Quiz().barTitleText->text(), u"十字漢字クイズ1-1");
    EXPECT_EQ(play.RightCaption(), u"四択");
    EXPECT_EQ(Centre(), u"○");
    // The expected answer comes from the stage's own list, and its words from a data manager
    // loaded just for this test, so the screen is checked against the data and not against itself.
    const std::u16string answer = play.InPlay().questionKanjiList[0];
    CrossKanjiQuestionDataManager manager;
    manager.loadCrossKanjiQuestionData();
    const CrossKanjiQuestionBody& body = manager.getCrossKanjiQuestionBodyData(answer);
    const CrossKanjiQuestionDispData& disp = Quiz().Disp();
    // The cross reads downwards and from left to right through the centre, so the upper and left
    // kanji must come before the answer in a word, the lower and right ones after it.
    EXPECT_TRUE(body.PrefixKanji().Contains(disp.questionUpString) && body.PrefixKanji().Contains(disp.questionLeftString));
    EXPECT_TRUE(body.PostfixKanji().Contains(disp.questionDownString) && body.PostfixKanji().Contains(disp.questionRightString));
    // Both come from the same prefix list, so one kanji could fill both places; the two words must
    // differ.
    EXPECT_NE(disp.questionUpString, disp.questionLeftString);
    const List<std::u16string>& choices = Quiz().AnswerSelectionList();
    ASSERT_EQ(choices.Count(), 8);
    // A set drops duplicates, so a size of 8 proves eight different choices.
    EXPECT_EQ(std::set<std::u16string>(choices.begin(), choices.end()).size(), 8u);
    EXPECT_EQ(choices[play.Right()], answer);
    const auto& level1 = manager.Levels().getQuestionLevelKanjiList(0).getAnswerKanjiList();
    for (const auto& kanji : choices)
        EXPECT_TRUE(level1.Contains(kanji)) << "stage 1: seven random kanji of level 1";
    EXPECT_EQ(play.EnabledCount(), 8);
    EXPECT_FLOAT_EQ(Quiz().answerTimerScript.AnswerLimitTimer(), 30);
    EXPECT_TRUE(Quiz().answerTimerScript.IsAnswerTimerStarted());
}

// One stage through every way a question can end, to the result screen.
TEST_F(CrossKanjiPuzzleTest, EachPhaseScoresAsItShouldAndTheStageGoesToTheResult)
{
    play.SetCoins(0);
    ASSERT_TRUE(play.Start());
    // With false the helper comes back before the move to the next question, which leaves time for
    // the second tap and for a look at the mark and the bonus.
    play.TapRight(false); // a double tap: judged once
    EXPECT_EQ(Centre(), u"<color=#303030>" + Quiz().AnswerSelectionList()[play.Right()] + u"</color>");
    play.Wait(0.3f);
    EXPECT_TRUE(Quiz().maruImageObject->activeSelf());
    EXPECT_EQ(Quiz().BonusLabel(), u"+40");
    play.Wait(CrossKanjiPlay::RightWait);
    // Right at the first try is worth 20 points, and 40 more as bonus while most of the time is
    // left.
    EXPECT_EQ(play.Record().ScoreValue(), 20);
    EXPECT_EQ(play.Record().BonusScoreValue(), 40);
    EXPECT_EQ(play.Record().QuestionCorrectNum(), 1);
    EXPECT_EQ(Quiz().barTitleText->text(), u"十字漢字クイズ1-2");

    // Read before the tap, so that the choice that was missed can be looked for afterwards.
    const int wrong = play.Wrong();
    play.TapWrong();
    // A miss takes away four of the eight choices, the tapped one among them, and must leave the
    // right one. The button's caption then moves from the hint to the answer.
    EXPECT_EQ(play.EnabledCount(), 4);
    const std::vector<int> four = Enabled();
    EXPECT_EQ(std::count(four.begin(), four.end(), wrong), 0);
    EXPECT_EQ(std::count(four.begin(), four.end(), play.Right()), 1);
    EXPECT_EQ(play.RightCaption(), u"答え");
    EXPECT_EQ(Centre(), u"<color=#303030>○</color>");
    play.TapRight(false);
    play.Wait(0.3f);
    EXPECT_TRUE(Quiz().sankakuImageObject->activeSelf());
    play.Wait(CrossKanjiPlay::RightWait);
    EXPECT_EQ(TypeOf(1), AnswerType::eHintCorrect);
    // Right after a miss brings half: 10 points (20 + 10 = 30), 20 of bonus (40 + 20 = 60) and
    // half a clear point (1 + 0.5 = 1.5).
    EXPECT_EQ(play.Record().ScoreValue(), 30);
    EXPECT_FLOAT_EQ(play.Record().StageClearCount(), 1.5f);
    EXPECT_EQ(play.Record().BonusScoreValue(), 60);

    // The same button goes through three steps: the first press leaves four choices, the second
    // only the answer, and a third would pass the question.
    play.PressRightButton(CrossKanjiPlay::HintWait);
    EXPECT_EQ(play.EnabledCount(), 4);
    play.PressRightButton(CrossKanjiPlay::HintWait);
    EXPECT_EQ(Enabled(), (std::vector<int> {play.Right()}));
    EXPECT_EQ(play.RightCaption(), u"パス");
    // Tapping the answer once it is shown moves on but counts as incorrect, so the score stays at
    // 30. The pass button, used on the next question, is recorded as a pass instead.
    play.Choice(play.Right()).Press();
    play.Wait(CrossKanjiPlay::ShownWait);
    EXPECT_EQ(TypeOf(2), AnswerType::eIncorrect);
    EXPECT_EQ(play.Record().ScoreValue(), 30);

    // One second more than the limit of 30, so the time runs out with no button pressed.
    play.Wait(31);
    EXPECT_EQ(Enabled(), (std::vector<int> {play.Right()})) << "the time-out shows the answer";
    EXPECT_FALSE(Quiz().answerTimerScript.IsAnswerTimerStarted());
    play.PressRightButton(CrossKanjiPlay::ShownWait);
    EXPECT_EQ(TypeOf(3), AnswerType::ePassQuestion);

    play.Wait(20); // 10 s left of 30: below half
    // The fifth question brings 20 points (30 + 20 = 50) but only 20 of bonus (60 + 20 = 80),
    // together the 130 checked below. The clear points end at 1 + 0.5 + 1 = 2.5, too few for the
    // stage.
    play.TapRight();
    ASSERT_TRUE(play.game.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameResult));
    const auto handed = play.Handed();
    ASSERT_NE(handed, nullptr);
    const KanjiGameResultRecordData& record = handed->Record();
    EXPECT_EQ(record.ScoreValue(), 50);
    EXPECT_EQ(record.BonusScoreValue(), 80);
    EXPECT_FLOAT_EQ(record.StageClearCount(), 2.5f);
    EXPECT_FALSE(record.IsStageCleared());
    EXPECT_EQ(record.TotalScoreValue(), 130);
    // This is the first stage played, so its time and the total over all stages are still the
    // same.
    EXPECT_NEAR(record.PlayTime(), record.TotalPlayTime(), 0.01f);
    EXPECT_GT(record.PlayTime(), 50.0f) << "the time-out's 30 s and the last question's 20 s among it";
}

// The refill keeps the time spent before it in the play time.
TEST_F(CrossKanjiPuzzleTest, ARefillKeepsTheTimeBeforeIt)
{
    // Exactly the price of one refill, so the button must go dead after it.
    play.SetCoins(5);
    ASSERT_TRUE(play.Start());
    play.Wait(6);
    ASSERT_TRUE(Quiz().timerResetButton->interactableSelf());
    // Read before the press, because the refill sets the passed time back to nearly zero.
    const float beforeRefill = Quiz().answerTimerScript.AnswerPassTime();
    Quiz().timerResetButton->Press();
    EXPECT_EQ(UserDataManager::Instance().UserData()->Coin(), 0);
    EXPECT_LT(Quiz().answerTimerScript.AnswerPassTime(), 0.1f);
    EXPECT_FALSE(Quiz().timerResetButton->interactableSelf()) << "no coins left";
    play.Wait(2);
    // About 6 s before the refill and 2 s after it. Taken before the tap, as the answer brings the
    // next question with a timer of its own.
    const float spent = beforeRefill + Quiz().answerTimerScript.AnswerPassTime();
    EXPECT_GT(spent, 8.0f);
    play.TapRight();
    EXPECT_NEAR(play.Record().PlayTime(), spent, 0.01f);
    // The condition holds the result record too, and both must show the same time.
    EXPECT_NEAR(Quiz().Condition()->GetKanjiGameResultRecodData()->PlayTime(), spent, 0.01f);
}

// Clicks as a mouse makes them, through the event system: pressed in one frame, released in the next.
void Click(CrossKanjiPlay& play, const engine::GameObject& object)
{
    const engine::Vector2 at = engine::HeadlessEngine::ScreenCentre(object);
    // The pointer is moved onto the object first. Press and release then happen at the same point
    // with a frame between them, so that the event system sees them one after the other and makes
    // a click of them.
    engine::Input::InjectPointer(engine::PointerAction::Move, at);
    engine::Input::InjectPointer(engine::PointerAction::Down, at);
    play.game.world.Frames(1);
    engine::Input::InjectPointer(engine::PointerAction::Up, at);
    play.game.world.Frames(1);
}

// After a refill the choices take a click at once and at every frame after it, on each question of a
// stage (the n-th question is clicked n frames after its refill).
TEST_F(CrossKanjiPuzzleTest, AfterARefillTheChoicesTakeAClickAtEveryFrame)
{
    // Enough for all five refills: 5 x 5 = 25 coins.
    play.SetCoins(100);
    ASSERT_TRUE(play.Start());
    for (int question = 0; question < 5; ++question) {
        ASSERT_EQ(Quiz().CurrentQuestionNo(), question);
        // Lets the timer run for a second, so that the passed time below 0.1 s after the click can
        // only come from the refill.
        play.Wait(1);
        ASSERT_TRUE(Quiz().timerResetButton->interactableSelf()) << question;
        const int coins = UserDataManager::Instance().UserData()->Coin();
        Click(play, Quiz().timerResetButton->gameObject());
        ASSERT_EQ(UserDataManager::Instance().UserData()->Coin(), coins - 5) << "the refill: " << question;
        EXPECT_LT(Quiz().answerTimerScript.AnswerPassTime(), 0.1f);
        // No extra frame on the first question and four on the last, so a choice that stays
        // blocked for a few frames after the refill would lose one of these clicks.
        play.game.world.Frames(question);
        Click(play, play.Choice(play.Right()).gameObject());
        // Checked before the wait, since the answer is judged on the click itself.
        EXPECT_EQ(TypeOf(question), AnswerType::eNormalCorrect) << question << " frames after the refill";
        play.Wait(CrossKanjiPlay::RightWait);
    }
}

// A suspend at each wait: a judged question is not offered again, a miss or the hint keeps its phase.
TEST_F(CrossKanjiPuzzleTest, ASuspendDuringTheRightAnswerResumesOnTheNextQuestion)
{
    ASSERT_TRUE(play.Start());
    play.TapRight();
    // The second question is the one judged when the app is suspended; its kanji is kept to find
    // it again in the restored stage.
    const std::u16string second = play.InPlay().questionKanjiList[1];
    play.TapRight(false);
    play.Wait(0.5f);
    play.Suspend();
    ASSERT_TRUE(play.Start(true));
    // Counted from 0, so 2 is the third question, which the title shows as 1-3.
    EXPECT_EQ(Quiz().CurrentQuestionNo(), 2);
    EXPECT_EQ(Quiz().barTitleText->text(), u"十字漢字クイズ1-3");
    EXPECT_EQ(play.Record().ScoreValue(), 40) << "the judged question scored once";
    EXPECT_EQ(play.Record().QuestionCorrectNum(), 2);
    EXPECT_EQ(play.InPlay().Entry(1).AnswerString(), second);
    EXPECT_EQ(play.EnabledCount(), 8);
    EXPECT_TRUE(Quiz().answerTimerScript.IsAnswerTimerStarted());
    // Three questions are left, and 40 + 3 x 20 makes the full 100.
    for (int i = 0; i < 3; ++i)
        play.TapRight();
    ASSERT_TRUE(play.game.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameResult));
    EXPECT_EQ(play.Handed()->Record().ScoreValue(), 100);
    EXPECT_TRUE(play.Handed()->Record().IsStageCleared());
}

TEST_F(CrossKanjiPuzzleTest, ASuspendDuringAMissOrAfterTheHintResumesOnFourChoicesWithTheirTime)
{
    // A miss and the hint button lead to the same phase, so one set of checks serves both; only
    // the way there and the time passed differ.
    for (const bool byHint : {false, true}) {
        ASSERT_TRUE(play.Start());
        if (byHint) {
            play.PressRightButton(CrossKanjiPlay::HintWait);
            // Takes the timer well away from zero, so that a resume which started it afresh would
            // be noticed.
            play.Wait(12.0f);
        } else {
            play.TapWrong(false);
        }
        // Kept as values, not references, since the resume brings up the question again and the
        // old screen must not be what the new one is compared with.
        const CrossKanjiQuestionDispData disp = Quiz().Disp();
        const List<std::u16string> choices = Quiz().AnswerSelectionList();
        const List<std::int32_t> disabled = play.InPlay().selectionDisableButtonIndexList;
        const float passed = Quiz().answerTimerScript.AnswerPassTime();
        play.Suspend();
        ASSERT_TRUE(play.Start(true));
        EXPECT_EQ(play.InPlay().answerPhase, Phase::enQuestionHintAnswerWait);
        EXPECT_EQ(Quiz().Disp().questionUpString, disp.questionUpString);
        EXPECT_EQ(Quiz().Disp().questionRightString, disp.questionRightString);
        EXPECT_EQ(V(Quiz().AnswerSelectionList()), V(choices));
        EXPECT_EQ(V(Quiz().DisabledSelections()), V(disabled));
        EXPECT_EQ(play.EnabledCount(), 4);
        EXPECT_EQ(play.RightCaption(), u"答え");
        // The time saved, and the few frames of the resumed screen's slide-in on top.
        EXPECT_GE(Quiz().answerTimerScript.AnswerPassTime(), passed - 0.01f);
        // The upper bound catches time that would be counted twice or run on while the app was
        // suspended.
        EXPECT_LT(Quiz().answerTimerScript.AnswerPassTime(), passed + 0.5f);
        play.TapRight();
        EXPECT_EQ(TypeOf(0), AnswerType::eHintCorrect);
        EXPECT_EQ(play.Record().ScoreValue(), 10);
        // Back to the menu, so that the second pass begins a new game from there.
        QuitToMenu();
    }
}

// Resumed with the answer shown, the question's timer stays stopped and the refill is not offered.
TEST_F(CrossKanjiPuzzleTest, ASuspendWithTheAnswerShownResumesWithoutTimerOrRefill)
{
    // Coins for several refills, so that a dead refill button below comes from the shown answer
    // and not from an empty purse.
    play.SetCoins(50);
    ASSERT_TRUE(play.Start());
    // Two misses lead to the shown answer: the first leaves four choices, the second only the
    // right one.
    play.TapWrong();
    play.TapWrong(false);
    play.Suspend();
    ASSERT_TRUE(play.Start(true));
    EXPECT_EQ(play.InPlay().answerPhase, Phase::enQuestionAnswerDisp);
    EXPECT_EQ(play.EnabledCount(), 1);
    EXPECT_EQ(play.RightCaption(), u"パス");
    EXPECT_FALSE(Quiz().answerTimerScript.IsAnswerTimerStarted());
    EXPECT_FALSE(Quiz().timerResetButton->interactableSelf());
    // Longer than the limit of 30 s: if the timer ran after all, the time would be up before the
    // tap.
    play.Wait(40);
    play.Choice(play.Right()).Press();
    play.Wait(CrossKanjiPlay::ShownWait);
    EXPECT_EQ(TypeOf(0), AnswerType::eIncorrect);
    EXPECT_EQ(play.Record().ScoreValue(), 0);
    EXPECT_EQ(Quiz().CurrentQuestionNo(), 1);
}

// The last question judged, then a suspend: the resume goes on to the result.
TEST_F(CrossKanjiPuzzleTest, ASuspendDuringTheLastJudgementResumesOnTheResult)
{
    ASSERT_TRUE(play.Start());
    for (int i = 0; i < 4; ++i)
        play.TapRight();
    // The fifth answer is judged, but the app is suspended before the stage moves on.
    play.TapRight(false);
    play.Suspend();
    EXPECT_FALSE(play.Start(true)) << "the puzzle goes on to the result at once";
    ASSERT_TRUE(play.game.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameResult));
    // Five right answers of 20 points; the last one is counted neither twice nor lost.
    EXPECT_EQ(play.Handed()->Record().ScoreValue(), 100);
    EXPECT_EQ(play.Handed()->Record().QuestionCorrectNum(), 5);
}

} // namespace
} // namespace game::test
