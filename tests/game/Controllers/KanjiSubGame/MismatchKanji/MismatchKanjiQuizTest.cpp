// The odd-one-out puzzle from the sub-game menu: the grid and its texts, the scoring of every way a
// question ends over one stage, the time-out, the refill, input during the waits, and the resume after
// a suspend at each wait and in each answering phase.
#include "Managers/Component/ApplicationComponentManager.h"
#include "Services/KanjiSubGame/MismatchKanjiQuestionTransactionService.h"
#include "UI/Text.h"
#include "game/Controllers/KanjiSubGame/MismatchKanji/MismatchPlay.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {
using Answer = MismatchKanjiAnswerType;
using Phase = MismatchKanjiQuestionAnswerPhase;

// Checks the odd-one-out puzzle: its 25-cell grid, its scoring, its refill, and its behaviour
// during waits and after a suspend. A question is open until its targets are found, or until a
// miss, the answer button or the time-out shows the answer; then finding the rest or passing
// decides it, and a short wait leads to the next question. Question numbers in the data start at
// 0, and question N hides N targets. The tests steer through the shared play object, whose
// accessors look the puzzle view up anew on each call.
std::u16string Red(const std::u16string& kanji) { return u"<color=red>" + kanji + u"</color>"; }

class MismatchKanjiQuizTest : public ::testing::Test {
protected:
    MismatchPlay play;

    // The list holds one pair index per level, so this is the pair index stored for the level
    // being played.
    int PickUpIndex() const { return play.Data().questionKanjiIndexList[play.Data().currentAnswerLevel]; }
};

TEST_F(MismatchKanjiQuizTest, QuestionNHidesNTargetsAmongTwentyFiveCells)
{
    ASSERT_TRUE(play.Start());
    ASSERT_TRUE(GameWorld::IsLoaded(MismatchPlay::Scene::MismatchKanjiQuestion));
    // Each pass checks a fresh question and ends with a clean solve, which brings up the grid for
    // the next n.
    for (int n = 1; n <= 3; ++n) {
        const MismatchKanjiModeResultData& data = play.Data();
        EXPECT_EQ(play.Puzzle().titleText->text(), u"仲間はずれ漢字1-" + std::u16string(1, u'0' + n));
        // The title counts in ASCII digits but this sentence in full-width ones: for n = 3 the
        // character is u'０' + 3, which is u'３'.
        EXPECT_EQ(play.Puzzle().questionCommentText->text(),
            u" 仲間はずれの漢字を" + std::u16string(1, static_cast<char16_t>(u'０' + n)) + u"個探そう");
        EXPECT_EQ(data.currentAnswerLevel, 3);
        EXPECT_EQ(play.OpenCells(true).size(), static_cast<std::size_t>(n));
        EXPECT_EQ(play.OpenCells(false).size(), static_cast<std::size_t>(25 - n));
        for (int cell : play.OpenCells(false))
            EXPECT_EQ(play.Cell(cell).selectionText->text(), data.currentQuestionFakeString());
        EXPECT_EQ(play.Entry(n - 1).getCorrectKanjiIndexListDataNum(), n);
        // This comparison needs an untouched grid, since OpenCells leaves out cells that are
        // already pressed.
        EXPECT_EQ(play.Entry(n - 1).getCorrectKanjiIndexListData(0), play.OpenCells(true).front());
        EXPECT_NE(data.currentQuestionCorrectString(), data.currentQuestionFakeString());
        EXPECT_EQ(play.Slot(0), u"〇");
        EXPECT_EQ(play.Puzzle().watchAnswerButtonText->text(), u"答え");
        play.SolveCleanly();
    }
}

// The edge cases of the scoring, one question each, then the stage's clear count (3.0: failed).
TEST_F(MismatchKanjiQuizTest, EveryWayAQuestionEndsScoresAsItShould)
{
    ASSERT_TRUE(play.Start());
    // Read before the first solve, because the stored index moves on as pairs are used; the last
    // check counts from it.
    const int firstPickUp = PickUpIndex();

    play.SolveCleanly(); // 1: at once, more than half the time left
    EXPECT_EQ(play.Entry(0).answerType, Answer::eNormalCorrect);
    // A clean solve stores one less than the number of targets: 0 for one target here, 1 for two
    // in the next question.
    EXPECT_EQ(play.Entry(0).selectedAnswerNum, 0);
    EXPECT_EQ(play.Record().ScoreValue(), 20);
    EXPECT_EQ(play.Record().BonusScoreValue(), 40);
    EXPECT_FLOAT_EQ(play.Record().StageClearCount(), 1);

    play.SolveCleanly(); // 2
    EXPECT_EQ(play.Entry(1).selectedAnswerNum, 1) << "one below the targets after a clean solve";

    // Two of three targets before the miss are enough for a second-rate solve: 12 points instead
    // of 20, a bonus of 24 instead of 40, and half a clear point, so 2 + 0.5 = 2.5.
    play.FindTargets(2); // 3: two, a miss, the third
    play.Miss();
    EXPECT_EQ(play.Slot(2), Red(play.Data().currentQuestionFakeString()));
    EXPECT_EQ(play.Puzzle().watchAnswerButtonText->text(), u"パス");
    EXPECT_TRUE(play.OpenCells(false).empty()) << "the look-alikes greyed out";
    play.FindTargets(1);
    play.Wait();
    EXPECT_EQ(play.Entry(2).answerType, Answer::eSecondCorrect);
    EXPECT_EQ(play.Record().ScoreValue(), 20 + 20 + 12);
    EXPECT_EQ(play.Record().BonusScoreValue(), 40 + 40 + 24);
    EXPECT_FLOAT_EQ(play.Record().StageClearCount(), 2.5f);

    // The half needed is rounded up: 2 of 3, 2 of 4 and 3 of 5. One of four falls short, so this
    // question adds nothing and the score stays at 52.
    play.FindTargets(1); // 4: one, a miss, the pass
    play.Miss();
    // Copied now, because the data moves to the next question's pair after the wait.
    const std::u16string target = play.Data().currentQuestionCorrectString();
    play.AnswerButton();
    // The found target keeps its plain colour in slot 0. The three still missing are filled in
    // red, over the look-alike that the miss had put in slot 1.
    EXPECT_EQ(play.Slot(0), target);
    for (int slot = 1; slot < 4; ++slot)
        EXPECT_EQ(play.Slot(slot), Red(target)) << slot;
    play.Wait();
    EXPECT_EQ(play.Entry(3).answerType, Answer::ePassQuestion) << "1 is below the ceiling of 2";
    EXPECT_EQ(play.Record().ScoreValue(), 52);

    // Three of five found before the time-out reach the half, so finding the last two still gives
    // 12 points and half a clear point, but no bonus. The stage ends on 2.5 + 0.5 = 3 and fails.
    play.FindTargets(3); // 5: three, the time-out, the rest
    play.TimeOut();
    EXPECT_EQ(play.Data().answerPhase, Phase::enQuestionAnswerDisp);
    EXPECT_FALSE(play.Puzzle().timerResetButton->interactableSelf());
    play.FindTargets(2);
    play.Wait();
    EXPECT_TRUE(play.game.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(MismatchPlay::Scene::KanjiGameResult));

    // The puzzle has given way to the result, so the checks read the data handed over in
    // application memory instead of going through the puzzle view.
    const auto handed = play.Handed();
    ASSERT_NE(handed, nullptr);
    const KanjiGameResultRecordData& record = *handed->Record();
    EXPECT_EQ(handed->Entry(4)->answerType, Answer::eSecondCorrect);
    EXPECT_EQ(record.ScoreValue(), 52 + 12);
    EXPECT_EQ(record.BonusScoreValue(), 104) << "no bonus after the time-out";
    EXPECT_FLOAT_EQ(record.StageClearCount(), 3);
    EXPECT_FALSE(record.IsStageCleared());
    EXPECT_EQ(record.TotalScoreValue(), 64 + 104);
    EXPECT_GT(record.TotalPlayTime(), 30);
    // Five questions use five pairs, and the index wraps at 16: a start of 13 would end on (13 +
    // 5) % 16 = 2.
    EXPECT_EQ(handed->questionKanjiIndexList[3], (firstPickUp + 5) % 16)
        << "the last pair is used up although it was not a clean solve";
}

TEST_F(MismatchKanjiQuizTest, ATimeOutBeforeAnyFindThenTheTargetIsIncorrect)
{
    ASSERT_TRUE(play.Start());
    play.TimeOut();
    EXPECT_EQ(play.Puzzle().watchAnswerButtonText->text(), u"パス");
    // The tap ends the question but comes after the answer was shown, and with no target found
    // before that it earns nothing.
    play.FindTargets(1);
    play.Wait();
    EXPECT_EQ(play.Entry(0).answerType, Answer::eIncorrect);
    EXPECT_EQ(play.Record().ScoreValue(), 0);
    EXPECT_EQ(play.Data().currentQuestionNo, 1);
}

TEST_F(MismatchKanjiQuizTest, ARefillCostsFiveCoinsAndKeepsTheTimeBeforeIt)
{
    // The price is 5 coins: with exactly 5 the refill goes through and leaves 0, with 4 nothing is
    // taken and the timer runs on.
    const struct {
        int coins, left;
        bool refilled;
    } cases[] = {{5, 0, true}, {4, 4, false}};
    for (const auto& c : cases) {
        UserDataManager::Instance().UserData()->coin = c.coins;
        ASSERT_TRUE(play.Start());
        play.game.world.Run(10);
        play.RefillButton();
        play.game.world.Frames(1);
        EXPECT_EQ(UserDataManager::Instance().UserData()->coin, c.left);
        // The button is locked in both cases, after the purchase because 0 coins are left and
        // otherwise because 4 are too few; the price turns red for the same reason.
        EXPECT_FALSE(play.Puzzle().timerResetButton->interactableSelf());
        EXPECT_EQ(play.Puzzle().timerButtonCoinText->text(), u"<color=red>5</color>");
        EXPECT_EQ(play.Puzzle().answerTimerScript.AnswerPassTime() < 1, c.refilled) << c.coins;
        play.SolveCleanly();
        // The ten seconds before the refill still count as play time, although the timer itself
        // went back to the start.
        EXPECT_NEAR(play.Record().PlayTime(), 10, 0.2) << c.coins;
    }
}

TEST_F(MismatchKanjiQuizTest, TapsAndTheButtonsDuringTheWaitsChangeNothing)
{
    ASSERT_TRUE(play.Start());
    play.Miss();
    // The index is kept for the second tap, because a pressed cell drops out of OpenCells and
    // question 1 has no other target to return.
    const int target = play.OpenCells(true).front();
    // This tap decides the question; the second tap and both button presses land in the wait that
    // follows.
    play.Tap(target);
    play.Tap(target);
    play.AnswerButton();
    play.game.world.Run(0.1f);
    play.AnswerButton();
    play.Wait();
    EXPECT_EQ(play.Entry(0).answerType, MismatchKanjiAnswerType::eIncorrect);
    EXPECT_EQ(play.Data().currentQuestionNo, 1);
    EXPECT_EQ(play.Data().answerPhase, Phase::enQuestionAnswerWait) << "the presses did not reach question 2";
    EXPECT_EQ(play.Data().selectedAnswerCount, 0);
    EXPECT_EQ(play.Record().ScoreValue(), 0);
    EXPECT_FLOAT_EQ(play.Record().StageClearCount(), 0);
}

// A suspend in each wait after a decided question: the resume goes on to the next question with the
// decided one scored once, its points, bonus and play time kept.
TEST_F(MismatchKanjiQuizTest, ASuspendDuringAWaitResumesOnTheNextQuestion)
{
    const struct {
        const char* how;
        Answer type;
        int score, bonus;
    } cases[] = {{"clean", Answer::eNormalCorrect, 20, 40}, {"pass", Answer::ePassQuestion, 0, 0},
        {"late find", Answer::eIncorrect, 0, 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(play.Start());
        // Two seconds here and 0.1 in the wait make the play time of about 2.1 expected after the
        // resume.
        play.game.world.Run(2);
        if (std::string(c.how) == "pass") {
            // The first press shows the answer, the second passes the question.
            play.AnswerButton();
            play.AnswerButton();
        } else if (std::string(c.how) == "late find") {
            play.Miss();
            play.FindTargets(1);
        } else {
            play.FindTargets(1);
        }
        // Well short of the 1.5 seconds that Wait runs, so the suspend hits the wait after the
        // decided question.
        play.game.world.Run(0.1f);
        play.Suspend();
        ASSERT_TRUE(play.Start(true)) << c.how;
        ASSERT_TRUE(GameWorld::IsLoaded(MismatchPlay::Scene::MismatchKanjiQuestion));
        EXPECT_EQ(play.Data().currentQuestionNo, 1) << c.how;
        EXPECT_EQ(play.Data().answerPhase, Phase::enQuestionAnswerWait);
        EXPECT_EQ(play.Entry(0).answerType, c.type) << c.how;
        EXPECT_EQ(play.Record().ScoreValue(), c.score) << c.how;
        EXPECT_EQ(play.Record().BonusScoreValue(), c.bonus) << c.how;
        EXPECT_NEAR(play.Record().PlayTime(), 2.1, 0.2) << c.how;
        EXPECT_EQ(play.OpenCells(true).size(), 2u);
        EXPECT_TRUE(play.Puzzle().answerTimerScript.IsAnswerTimerStarted());
        play.Puzzle().OnClickReturnButton();
        play.game.Prompt()->OnOk();
        ASSERT_TRUE(play.game.world.Settle());
    }
}

TEST_F(MismatchKanjiQuizTest, ASuspendAfterTheLastDecidedQuestionResumesOnTheResult)
{
    ASSERT_TRUE(play.Start());
    for (int q = 0; q < 4; ++q)
        play.SolveCleanly();
    // The last question is decided without its wait, so the suspend comes before the move to the
    // result.
    play.FindTargets(5);
    play.Suspend();
    ASSERT_TRUE(play.Start(true));
    // The resume opens the puzzle first and moves on from there, so it needs frames to start the
    // second transition before Settle can wait for it.
    play.game.world.Frames(2);
    ASSERT_TRUE(play.game.world.Settle()) << "on from the puzzle once its slide-in has ended";
    ASSERT_TRUE(GameWorld::IsLoaded(MismatchPlay::Scene::KanjiGameResult));
    const auto handed = play.Handed();
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->Record()->ScoreValue(), 100);
    EXPECT_TRUE(handed->Record()->IsStageCleared());
    EXPECT_EQ(handed->Record()->ClearStageNo(), 1);
}

// An open question comes back with its grid, its pressed cells, its slots and its time; in the
// answer-shown phase without its timer and refill.
TEST_F(MismatchKanjiQuizTest, AResumedQuestionKeepsItsGridAndItsPhase)
{
    for (const bool answerShown : {false, true}) {
        // Plenty of coins, so that the refill button's state below depends on the phase and not on
        // the price.
        UserDataManager::Instance().UserData()->coin = 100;
        ASSERT_TRUE(play.Start());
        play.SolveCleanly();
        play.FindTargets(1);
        if (answerShown)
            play.AnswerButton();
        play.game.world.Run(3);
        // Copied by value, because the resumed puzzle is compared with the state from before the
        // suspend.
        const std::vector<int> types(play.Data().selectionTypeList.begin(), play.Data().selectionTypeList.end());
        const std::u16string target = play.Data().currentQuestionCorrectString();
        play.Suspend();
        ASSERT_TRUE(play.Start(true));
        MismatchKanjiModeResultData& data = play.Data();
        EXPECT_EQ(data.currentQuestionNo, 1);
        EXPECT_EQ(std::vector<int>(data.selectionTypeList.begin(), data.selectionTypeList.end()), types);
        EXPECT_EQ(play.Slot(0), target);
        EXPECT_EQ(play.Slot(1), u"〇");
        EXPECT_EQ(play.OpenCells(true).size(), 1u);
        // Question 2 has 25 - 2 = 23 look-alikes, all greyed out once the answer is shown.
        EXPECT_EQ(play.OpenCells(false).size(), answerShown ? 0u : 23u);
        EXPECT_NEAR(play.Puzzle().answerTimerScript.AnswerPassTime(), answerShown ? 0 : 3, 0.2) << answerShown;
        EXPECT_EQ(play.Puzzle().answerTimerScript.IsAnswerTimerStarted(), !answerShown);
        EXPECT_EQ(play.Puzzle().timerResetButton->interactableSelf(), !answerShown);
        EXPECT_EQ(play.Puzzle().watchAnswerButtonText->text(), answerShown ? u"パス" : u"答え");
        play.FindTargets(1);
        play.Wait();
        // One of two targets was found before the answer was shown, which is just the half needed
        // for a second-rate solve.
        EXPECT_EQ(play.Entry(1).answerType, answerShown ? Answer::eSecondCorrect : Answer::eNormalCorrect);
        play.Puzzle().OnClickReturnButton();
        play.game.Prompt()->OnOk();
        ASSERT_TRUE(play.game.world.Settle());
    }
}

} // namespace
} // namespace game::test
