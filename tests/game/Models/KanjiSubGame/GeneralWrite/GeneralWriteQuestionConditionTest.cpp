// The warlord-name game's play state: the draw from the stage's third of the list (the history
// emptied when stages 7 and 13 begin, the argument error when a third is used up), and the scoring.
#include "Framework/ArgumentException.h"
#include "Framework/GameRandom.h"
#include "Models/KanjiSubGame/GeneralWrite/GeneralWriteQuestionCondition.h"

#include <gtest/gtest.h>

#include <set>

namespace game::test {
namespace {

// Each test gets a fresh condition from the fixture, and DrawThird empties the current stage's
// third by asking until the draw refuses.
class GeneralWriteDrawTest : public ::testing::Test {
protected:
    // The generator is shared by the whole program, so a fixed one must not outlive its test.
    void TearDown() override { GameRandom::SetGenerator(nullptr); }
    GeneralWriteQuestionCondition condition;

    // Every index the stage's draws can give, asking each one drawn.
    std::set<int> DrawThird(int listSize)
    {
        std::set<int> drawn;
        // The argument error is the only way out of this loop.
        for (;;) {
            try {
                condition.DrawQuestionIndex(listSize);
            } catch (const ArgumentException&) {
                return drawn;
            }
            drawn.insert(condition.currentIndex);
            // The draw skips what the history holds, so without this entry the third would never
            // be used up and the loop would not end.
            condition.answerHistoryList.Add({u"", condition.currentIndex, true});
        }
    }
};

TEST_F(GeneralWriteDrawTest, AHundredQuestionsAreThreeThirdsOfThirtyThreeAndTheLastIsNeverAsked)
{
    // The generator gives the top of its range every time. Simply drawing again would repeat the
    // same index forever, so reaching all 33 shows that asked ones are passed over in another way.
    GameRandom::SetGenerator([](int, int max) { return max - 1; });
    // A list of 100 gives thirds of 100 / 3 = 33, starting at 0, 33 and 66, which leaves index 99
    // over.
    const struct {
        int stage, first, last;
    } rows[] = {{1, 0, 32}, {6, 0, 32}, {7, 33, 65}, {12, 33, 65}, {13, 66, 98}, {18, 66, 98}};
    for (const auto& row : rows) {
        // Stages 1 and 6 share a third, so the second would find it used up if the history stayed.
        condition.answerHistoryList.Clear();
        condition.currentStageNo = row.stage;
        const std::set<int> drawn = DrawThird(100);
        ASSERT_EQ(drawn.size(), 33u) << row.stage;
        EXPECT_EQ(*drawn.begin(), row.first) << row.stage;
        EXPECT_EQ(*drawn.rbegin(), row.last) << row.stage;
    }
}

TEST_F(GeneralWriteDrawTest, ANewThirdStartsWithAnEmptyHistory)
{
    // Only the steps from 6 to 7 and from 12 to 13 enter a new third; the others keep the history.
    const struct {
        int from;
        bool emptied;
    } rows[] = {{5, false}, {6, true}, {7, false}, {12, true}, {13, false}};
    for (const auto& row : rows) {
        condition.SetResultStartInit(5);
        condition.currentStageNo = row.from;
        condition.answerHistoryList.Add({u"q", 1, true});
        condition.SetResultNextStage();
        EXPECT_EQ(condition.currentStageNo, row.from + 1);
        EXPECT_EQ(condition.answerHistoryList.Count() == 0, row.emptied) << row.from;
        condition.answerHistoryList.Clear();
    }
}

TEST(GeneralWriteQuestionConditionTest, FiveRightNamesScoreAHundredAndTheBonus)
{
    // Each right name scores 20. All five also earn a bonus of 100, four still clear the stage,
    // and three do not.
    const struct {
        int right;
        int score, bonus;
        bool cleared;
    } rows[] = {{5, 100, 100, true}, {4, 80, 0, true}, {3, 60, 0, false}};
    for (const auto& row : rows) {
        GeneralWriteQuestionCondition condition;
        condition.SetResultStartInit(5);
        condition.writeQuestionMaxCount = 5;
        for (int i = 0; i < 5; ++i) {
            condition.StartQuestion();
            if (i < row.right)
                condition.RightedAnswer(condition.startQuestionTime + 1);
            else
                condition.WatchedAnswer();
        }
        condition.FinishStage();
        EXPECT_EQ(condition.resultRecordData().ScoreValue(), row.score) << row.right;
        EXPECT_EQ(condition.resultRecordData().BonusScoreValue(), row.bonus) << row.right;
        EXPECT_EQ(condition.resultRecordData().IsStageCleared(), row.cleared) << row.right;
        // Shown answers enter the history too, not just the right ones.
        EXPECT_EQ(condition.answerHistoryList.Count(), 5);
    }
}

} // namespace
} // namespace game::test
