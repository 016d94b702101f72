/*
 * Plays dictation questions through DictationQuestionCondition and checks its counters, points,
 * rewards, level changes, duplicate detection and serialised form. Most tests build a state with
 * Test and feed it through Answer, which keeps the order a question needs: start, answer or watch,
 * optional pass, then the level change. The category decides how the level moves: TotalQuestion
 * follows runs of answers, while the read and write tests walk a table of blocks, three questions
 * at a time. Other tests set the public fields directly to reach totals or damaged states without
 * playing there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "Entities/DictationQuestion/DictationQuestionBlockData.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Framework/Storage/File/MessagePackSerializer.h"
#include "Log/Debug.h"

namespace {

using namespace game;
using Mode = Enums::DictationQuestionMode;
using Category = Enums::Category;

class DictationQuestionConditionTest : public testing::Test {
protected:
    void SetUp() override { engine::Debug::SetLoggerEnabled(false); }
    void TearDown() override { engine::Debug::Reset(); }

    // One finished question: right after `seconds`, or watched (and passed when asked).
    static void Answer(DictationQuestionCondition& condition, bool right, Mode mode = Mode::Write, float seconds = 2,
        bool pass = false)
    {
        condition.StartQuestion(mode);
        // The answer moment is computed from the recorded start, so the elapsed time is exact and
        // no test has to wait.
        if (right)
            condition.RightedAnswer(condition.startQuestionTime + seconds);
        else
            condition.WatchedAnswer();
        // A pass applies to an answer that was already watched, so it comes after WatchedAnswer.
        if (pass)
            condition.UsePass();
        // The level moves last, because the history entry must hold the level at which the
        // question was asked.
        condition.ChangeNextQuestionLevel();
    }

    static DictationQuestionCondition Test(Category category)
    {
        DictationQuestionCondition condition;
        condition.category = category;
        condition.ResetLevel();
        return condition;
    }
};

TEST_F(DictationQuestionConditionTest, CountsAnswersRunsAndHistory)
{
    auto condition = Test(Category::TotalQuestion);
    Answer(condition, true, Mode::Read, 3);
    condition.StartQuestion(Mode::Read);
    condition.UseErase();
    condition.UseErase();
    condition.RightedAnswer(condition.startQuestionTime + 5);
    condition.ChangeNextQuestionLevel();
    Answer(condition, false, Mode::Write);
    condition.StartQuestion(Mode::Write);
    condition.UseErase();
    // This last question gets no level change, yet the history below counts four entries, so an
    // entry is made by the answer and not by the level step.
    condition.RightedAnswer(condition.startQuestionTime + 1);

    EXPECT_EQ(condition.TotalQuestionCount(), 4);
    EXPECT_EQ(condition.readQuestionRightedCount, 2);
    EXPECT_EQ(condition.writeQuestionRightedCount, 1);
    // The order is right, right, watched, right. The longest run is therefore 2, and the current
    // one restarted at 1 after the watched answer.
    EXPECT_EQ(condition.rightedChainCountMax, 2);
    EXPECT_EQ(condition.rightedChainCount, 1);
    EXPECT_EQ(condition.useWatchAnswerCount, 1);
    EXPECT_EQ(condition.useEraseCount, 3);
    EXPECT_EQ(condition.useEraseAtRightAnswerCount, 3); // the erasures of the three right questions
    // The right answers took 3, 5 and 1 seconds, 9 in total and 3 on average. The watched question
    // adds no time.
    EXPECT_FLOAT_EQ(condition.rightedProgressTotalTime, 9);
    EXPECT_FLOAT_EQ(condition.GetAnswerAverageTime().Get(), 3);
    ASSERT_EQ(condition.answerHistoryList.Count(), 4);
    EXPECT_EQ(condition.answerHistoryList[2]->mode, Mode::Write);
    EXPECT_FALSE(condition.answerHistoryList[2]->isRightAnswer);
    EXPECT_EQ(condition.answerHistoryList[1]->level, 4); // recorded before the level moved
    EXPECT_EQ(condition.GetControllMode(), WriteQuestionScreen::Mode::KanjiWriteQuestion);
}

TEST_F(DictationQuestionConditionTest, NoRightAnswerHasNoAverageTime)
{
    auto condition = Test(Category::TotalQuestion);
    // With no right answer there is nothing to divide by, so the average is undefined rather than
    // 0. A watched answer does not change that.
    EXPECT_FALSE(condition.GetAnswerAverageTime().IsDefined());
    Answer(condition, false);
    EXPECT_FALSE(condition.GetAnswerAverageTime().IsDefined());
}

TEST_F(DictationQuestionConditionTest, PointIsAnExactCeilingPlusWrittenOutWatchedAnswers)
{
    struct Case {
        int right, watchedPassed, watchedWritten, point;
    };
    // The point is the share of right answers in percent, rounded up, plus one for each watched
    // answer that was not passed. With 7 right of 9, 77.8 becomes 78, and one answer written out
    // makes 79. Having no questions at all gives 0.
    const std::vector<Case> cases {
        {0, 0, 0, 0},
        {7, 2, 0, 78}, // 77.8 rounded up
        {7, 1, 1, 79}, // one watched answer written out instead of passed
        {9, 6, 0, 60}, // exactly 60: no float rounding to 61
        {16, 0, 0, 100},
        {1, 2, 0, 34},
    };
    for (const Case& c : cases) {
        auto condition = Test(Category::WriteQuestion);
        for (int i = 0; i < c.right; ++i)
            Answer(condition, true);
        // The final true uses the pass, which leaves these answers without the extra point that
        // the next loop's answers earn.
        for (int i = 0; i < c.watchedPassed; ++i)
            Answer(condition, false, Mode::Write, 0, true);
        for (int i = 0; i < c.watchedWritten; ++i)
            Answer(condition, false);
        EXPECT_EQ(condition.Point(), c.point) << c.right << " right";
    }
}

TEST_F(DictationQuestionConditionTest, MemoryScoreAndRewards)
{
    struct MemoryCase {
        int rememberPoint, point100;
    };
    // The remember point is scaled from a maximum of 80 to 100, so 40 gives 50 and 12 gives 15.
    // For 79 the exact value is 98.75, which comes out as 99.
    for (const MemoryCase c : std::vector<MemoryCase> {{80, 100}, {79, 99}, {40, 50}, {12, 15}, {0, 0}}) {
        DictationQuestionCondition condition;
        condition.rememberPoint = c.rememberPoint;
        EXPECT_EQ(condition.RememberPoint100(), c.point100) << c.rememberPoint;
    }

    struct RewardCase {
        Category category;
        int right, wrong, rememberPoint, miles, coins;
    };
    // Miles and coins step with the point: 19 pays nothing, 20 pays 8 miles, and 40 adds the first
    // coin. TotalQuestion pays for the point and again for the memory score: 8 right of 16 is 50,
    // a remember point of 32 is 40, and each part pays 10 miles and 1 coin. The review category
    // with 3 right answers pays 3 miles, and Brank pays nothing.
    const std::vector<RewardCase> cases {
        {Category::WriteQuestion, 10, 0, 0, 16, 2}, // point 100
        {Category::WriteQuestion, 99, 1, 0, 14, 2}, // 99
        {Category::ReadQuestion, 1, 4, 0, 8, 0}, // 20
        {Category::ReadQuestion, 19, 81, 0, 0, 0}, // 19
        {Category::ReadQuestion, 2, 3, 0, 10, 1}, // 40
        {Category::TotalQuestion, 16, 0, 80, 32, 4}, // 100 and memory 100
        {Category::TotalQuestion, 8, 8, 32, 10 + 10, 1 + 1},
        {Category::ReviewReadQuestion, 3, 2, 0, 3, 0},
        {Category::Brank, 3, 0, 0, 0, 0},
    };
    for (const RewardCase& c : cases) {
        DictationQuestionCondition condition;
        condition.category = c.category;
        // The write counters are filled for the read categories as well, because the point is
        // taken over both modes together: 2 right of 5 still pays as 40.
        condition.writeQuestioningCount = c.right + c.wrong;
        condition.writeQuestionRightedCount = c.right;
        condition.rememberPoint = c.rememberPoint;
        EXPECT_EQ(condition.RewardMile(), c.miles) << static_cast<int>(c.category) << " " << c.right;
        EXPECT_EQ(condition.RewardCoin(), c.coins) << static_cast<int>(c.category) << " " << c.right;
    }
}

TEST_F(DictationQuestionConditionTest, TotalTestWalksByAnswerRuns)
{
    auto rising = Test(Category::TotalQuestion);
    std::vector<int> levels;
    for (int i = 0; i < 3; ++i) {
        Answer(rising, true);
        levels.push_back(rising.currentLevel);
    }
    // The first right answer leaves the level at 4. From the second one in a row, each raises it
    // by one.
    EXPECT_EQ(levels, (std::vector<int> {4, 5, 6}));

    auto falling = Test(Category::TotalQuestion);
    // Starting on the lowest level shows that a run of wrong answers cannot push it below 0.
    falling.currentLevel = 0;
    Answer(falling, false);
    Answer(falling, false);
    EXPECT_EQ(falling.currentLevel, 0);
    // The second right answer in a row would raise the level to 11, but it stops at 10.
    falling.currentLevel = 10;
    Answer(falling, true);
    Answer(falling, true);
    EXPECT_EQ(falling.currentLevel, 10);

    // The last answer of a part still moves the level it fixes; the next part starts at 4.
    auto part = Test(Category::TotalQuestion);
    Answer(part, true);
    part.StartQuestion(Mode::Read);
    part.RightedAnswer(part.startQuestionTime + 1);
    // ChangeNextQuestionLevel is not called after the second answer, so FixReadLastLevel has to
    // apply that pending move itself: 4 becomes 5.
    part.FixReadLastLevel();
    EXPECT_EQ(part.readQuestionLastLevel, 5);
    part.ResetLevel();
    EXPECT_EQ(part.currentLevel, 4);
    // Clearing the run matters as much as the level, or the first right answer of the next part
    // would already raise it.
    EXPECT_EQ(part.rightedChainCount, 0);
}

TEST_F(DictationQuestionConditionTest, BlockWalkEdgeCases)
{
    struct Step {
        int block, rights, nextBlock, level;
    };
    // Each row plays one full block and names the block and level that follow. From block 0, three
    // right answers lead to block 1 at level 8, and none lead to block 4 at level 2.
    const std::vector<Step> steps {
        {0, 3, 1, 8},
        {0, 0, 4, 2},
        {4, 1, 30, 1},
        {30, 0, 31, 0},
        {31, 3, 52, 1},
        {31, 0, 51, 0},
        {12, 3, 61, 10},
        {8, 2, 58, 7},
    };
    for (const Step& s : steps) {
        auto condition = Test(Category::WriteQuestion);
        condition.blockIndex = s.block;
        // The right answers come first and the rest are watched, so 1 means right, watched,
        // watched. The third answer completes the block.
        for (int i = 0; i < 3; ++i)
            Answer(condition, i < s.rights);
        EXPECT_EQ(condition.blockIndex, s.nextBlock) << "block " << s.block << ", " << s.rights << " right";
        EXPECT_EQ(condition.currentLevel, s.level) << "block " << s.block;
        // Both counters must return to 0 with the move, or the next block would end early or count
        // answers from this one.
        EXPECT_EQ(condition.blockQuestionCount, 0);
        EXPECT_EQ(condition.blockRightAnswerCount, 0);
    }

    // Within a block the level stays; a damaged block index or right count stays inside the table.
    auto inBlock = Test(Category::ReadQuestion);
    Answer(inBlock, true, Mode::Read);
    EXPECT_EQ(inBlock.currentLevel, 4);
    // False means that the block is not finished: only one of its three questions has been
    // answered.
    EXPECT_FALSE(inBlock.ChangeNextQuestionLevel());
    auto damaged = Test(Category::WriteQuestion);
    damaged.blockIndex = 99;
    damaged.blockQuestionCount = 3;
    damaged.blockRightAnswerCount = 7;
    EXPECT_TRUE(damaged.ChangeNextQuestionLevel());
    EXPECT_EQ(damaged.blockIndex, 1); // block 0 after three right
    // Comparing addresses requires CurrentBlock to return the table's own entry and not a copy.
    EXPECT_EQ(&damaged.CurrentBlock(), &DictationQuestionBlockData::BlockList[1]);
}

TEST_F(DictationQuestionConditionTest, EveryWalkEndsOnAFinishBlock)
{
    // The walk's step, taken by the play state itself.
    const auto next = [](int block, int rights) {
        // A fresh state is set up as if three questions had just been answered, so a single call
        // takes one step of the walk without playing it.
        DictationQuestionCondition condition;
        condition.category = Category::ReadQuestion;
        condition.blockIndex = block;
        condition.blockQuestionCount = 3;
        condition.blockRightAnswerCount = rights;
        condition.ChangeNextQuestionLevel();
        EXPECT_EQ(condition.currentLevel, DictationQuestionBlockData::BlockList[condition.blockIndex].level);
        return condition.blockIndex;
    };
    std::set<int> finishes;
    std::set<int> walkedLengths;
    std::function<void(int, int)> walk = [&](int block, int walked) {
        // The longest walk is far shorter than 32 blocks, so the limit turns a cycle into a failed
        // test instead of endless recursion.
        ASSERT_LE(walked, 32) << "a cycle through block " << block;
        if (DictationQuestionBlockData::BlockList[block].isFinish) {
            finishes.insert(block);
            walkedLengths.insert(walked);
            return;
        }
        // All four possible results are followed from each block, so the recursion covers every
        // path that starts at block 0.
        for (int rights = 0; rights <= 3; ++rights)
            walk(next(block, rights), walked + 1);
    };
    walk(0, 0);
    // The set is ordered, so its first entry is the shortest walk and its last the longest: 2 and
    // 6 blocks of three questions each.
    EXPECT_EQ(*walkedLengths.begin(), 2);
    EXPECT_EQ(*walkedLengths.rbegin(), 6); // 6 to 18 questions
    for (const int finish : finishes)
        EXPECT_GE(finish, 51);
    EXPECT_EQ(finishes.size(), 11u); // every finish level is reachable

    // Started from any block of the table, every walk ends too.
    for (int start = 0; start < DictationQuestionBlockData::BlockCount; ++start)
        for (int rights = 0; rights <= 3; ++rights) {
            // Only the first step tries all four results; after it, the walk keeps taking the
            // branch for no right answers. Finish blocks serve as starting points here too.
            int block = next(start, rights);
            for (int steps = 0; !DictationQuestionBlockData::BlockList[block].isFinish; ++steps) {
                ASSERT_LT(steps, 32) << "from block " << start;
                block = next(block, 0);
            }
        }
}

TEST_F(DictationQuestionConditionTest, DuplicatesBySetFileAndMode)
{
    auto condition = Test(Category::WriteQuestion);
    // Level and index are set before Answer, because the history entry takes them from the current
    // question.
    condition.currentLevel = 9;
    condition.currentIndex = 4;
    Answer(condition, true);
    struct Case {
        int level, index;
        Mode mode;
        bool isSet, duplicate;
    };
    // The recorded question is level 9, index 4, in Write mode. Level 10 matches it as well, but 8
    // does not, and neither does the other mode. With isSet true, indexes 3 and 5 also count as
    // repeats while 6 does not; with it false, 5 is already a different question.
    const std::vector<Case> cases {
        {9, 3, Mode::Write, true, true},
        {10, 5, Mode::Write, true, true},
        {9, 6, Mode::Write, true, false},
        {8, 4, Mode::Write, true, false},
        {9, 4, Mode::Read, true, false},
        {10, 4, Mode::Write, false, true},
        {9, 5, Mode::Write, false, false},
    };
    for (const Case& c : cases) {
        condition.currentLevel = c.level;
        condition.currentIndex = c.index;
        condition.currentMode = c.mode;
        EXPECT_EQ(condition.IsDupricateQuestion(c.isSet), c.duplicate) << c.level << "/" << c.index;
    }
}

TEST_F(DictationQuestionConditionTest, SuspendFileKeepsTheWholeState)
{
    auto condition = std::make_shared<DictationQuestionCondition>(Test(Category::TotalQuestion));
    Answer(*condition, true, Mode::Read, 4.5f);
    auto answer = std::make_shared<ReadQuestionAnswer>();
    answer->readQuestion = std::make_shared<ReadQuestion>();
    answer->readQuestion->SetQuestion(u"[(雪):{ゆき}]");
    condition->readQuestionAnswers.Add(answer);
    // Only the last of the 15 places is filled, so the list must keep its full size and positions
    // through the round trip, not just the filled entries.
    condition->rememberChoiceKanjiList[14] = std::u16string(u"林");
    condition->commentType = DictationQuestionDiagnose::CommentType::Remember;

    const auto back = MessagePackSerializer::Unpack<std::shared_ptr<DictationQuestionCondition>>(
        MessagePackSerializer::Pack(condition));
    EXPECT_EQ(back->currentLevel, 4);
    EXPECT_EQ(back->answerHistoryList.Count(), 1);
    EXPECT_FLOAT_EQ(back->rightedProgressTotalTime, 4.5f);
    // The reading comes from the markup set above, so this shows that the nested question survived
    // along with its parsed text.
    EXPECT_EQ(back->readQuestionAnswers[0]->readQuestion->YomiString(), u"ゆき");
    EXPECT_EQ(back->rememberChoiceKanjiList.size(), 15u);
    EXPECT_EQ(back->rememberChoiceKanjiList[14], u"林");
    EXPECT_EQ(back->commentType, DictationQuestionDiagnose::CommentType::Remember);
    // The play state's own fields come first, then the base's.
    std::vector<std::string> names;
    MessagePackSerializer::ForEachSerialisedField<DictationQuestionCondition>(
        [&](const auto& field) { names.emplace_back(field.name); });
    // The 23 own fields take indexes 0 to 22, so names[23] is the first field of the base. Adding
    // a field to either class means changing these numbers.
    EXPECT_EQ(names.size(), 23u + 30u);
    EXPECT_EQ(names.front(), "category");
    EXPECT_EQ(names[23], "sceneType");
}

} // namespace
