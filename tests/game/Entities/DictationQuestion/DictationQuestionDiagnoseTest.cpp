/*
 * Checks how a finished dictation test is turned into a rating, a rank with its degree, a comment
 * and a grade. Diagnose works from the counts and last levels that Finished fills in, and draws
 * from GameRandom to choose the kind of comment. The fixture replaces that random source with a
 * fixed queue, so a test must call Draws before Diagnose. The static index functions are also
 * tested alone, at the edges of their ranges.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Framework/GameRandom.h"
#include "Framework/InvalidOperationException.h"
#include "Log/Debug.h"

namespace {

using namespace game;
using Diagnose = DictationQuestionDiagnose;
using Type = Diagnose::CommentType;

class DictationQuestionDiagnoseTest : public testing::Test {
protected:
    void SetUp() override { engine::Debug::SetLoggerEnabled(false); }
    void TearDown() override
    {
        // The generator captures this fixture, so it is removed before the fixture is destroyed
        // and a later test could call into it.
        GameRandom::SetGenerator(nullptr);
        engine::Debug::Reset();
    }

    // The random source hands out these draws in order.
    void Draws(std::vector<int> values)
    {
        draws = std::deque<int>(values.begin(), values.end());
        GameRandom::SetGenerator([this](int, int) {
            // The requested range is ignored and an empty queue has no front, so a test must
            // supply suitable values and at least as many as the code will draw.
            const int value = draws.front();
            draws.pop_front();
            return value;
        });
    }

    static DictationQuestionCondition Finished(int readLevel, int writeLevel, int readRight, int writeRight)
    {
        DictationQuestionCondition condition;
        // Each part has 8 questions, the base for the percentages behind the part and overall
        // comments.
        condition.readQuestionMaxCount = 8;
        condition.writeQuestionMaxCount = 8;
        condition.readQuestionLastLevel = readLevel;
        condition.writeQuestionLastLevel = writeLevel;
        condition.readQuestionRightedCount = readRight;
        condition.writeQuestionRightedCount = writeRight;
        return condition;
    }

    std::deque<int> draws;
};

TEST_F(DictationQuestionDiagnoseTest, RatingGivesTheRankAndDegree)
{
    struct Case {
        int readLevel, writeLevel, right, watched, rating, rank;
        std::u16string degree;
    };
    // The rating depends on the two last levels, while the rank also looks at the answers. At 82,
    // a single watched answer moves the rank from 0 to 1; at 25, having no right answer moves it
    // from 29 to 30.
    const std::vector<Case> cases {
        {10, 10, 16, 0, 82, 0, u"漢字創造主"},
        {10, 10, 15, 1, 82, 1, u"漢字の神様"},
        {10, 9, 10, 0, 78, 3, u"漢字勇者"},
        {4, 4, 6, 0, 47, 25, u"漢字五年生"},
        {1, 1, 2, 0, 32, 28, u"漢字二年生"},
        {0, 1, 1, 0, 29, 28, u"漢字二年生"},
        {0, 0, 1, 3, 25, 29, u"漢字一年生"},
        {0, 0, 0, 3, 25, 30, u"漢字初心者"},
    };
    // Each Diagnose call draws once for its comment. A draw of 0 picks the total count, a kind
    // that never draws again, so one value per case is enough.
    Draws(std::vector<int>(cases.size(), 0));
    for (const Case& c : cases) {
        auto condition = Finished(c.readLevel, c.writeLevel, c.right, 0);
        condition.useWatchAnswerCount = c.watched;
        condition.Diagnose();
        EXPECT_EQ(condition.rating, c.rating) << c.readLevel << "/" << c.writeLevel;
        EXPECT_EQ(condition.rank, c.rank) << c.rating;
        EXPECT_EQ(condition.GetDegree(), c.degree) << c.rating;
    }
    // Every rating from 25 to 82 has a rank, and the ranks never rise as the rating falls.
    int previous = 0;
    for (int rating = 82; rating >= 25; --rating) {
        const int rank = Diagnose::Rank(rating, true, true);
        // Rank 0 is the best degree, so on the way down from 82 the number may stay the same or
        // grow but not shrink.
        EXPECT_GE(rank, previous) << rating;
        previous = rank;
    }
    EXPECT_EQ(Diagnose::Rank(81, false, true), 2);
    EXPECT_EQ(Diagnose::Rank(53, false, true), 23);
}

TEST_F(DictationQuestionDiagnoseTest, CommentIndexesByKind)
{
    struct Case {
        Type type;
        float value;
        int index;
    };
    // The rows sit on both sides of the limits. Counts above 16, or above 8 for Remember, fall
    // back to index 0. An AnswerTime limit belongs to the lower index, so 5.3 gives 1 and 5.31
    // gives 2. A RightTime limit belongs to the upper one, so 3.99 gives 1 and 4.0 gives 2.
    const std::vector<Case> cases {
        {Type::TotalRightCount, 0, 0},
        {Type::TotalRightCount, 2, 1},
        {Type::TotalRightCount, 7, 2},
        {Type::TotalRightCount, 10, 3},
        {Type::TotalRightCount, 11, 4},
        {Type::TotalRightCount, 16, 9},
        {Type::TotalRightCount, 17, 0},
        {Type::ChainCount, 2, 0},
        {Type::ChainCount, 3, 1},
        {Type::ChainCount, 9, 2},
        {Type::ChainCount, 10, 3},
        {Type::ChainCount, 16, 9},
        {Type::ChainCount, 17, 0},
        {Type::AnswerTime, 5.0f, 0},
        {Type::AnswerTime, 5.3f, 1},
        {Type::AnswerTime, 5.31f, 2},
        {Type::AnswerTime, 7.0f, 3},
        {Type::AnswerTime, 7.01f, 4},
        {Type::RightTime, 3.0f, 0},
        {Type::RightTime, 3.99f, 1},
        {Type::RightTime, 4.0f, 2},
        {Type::RightTime, 5.3f, 3},
        {Type::RightTime, 7.0f, 4},
        {Type::Remember, 3, 0},
        {Type::Remember, 4, 1},
        {Type::Remember, 8, 5},
        {Type::Remember, 9, 0},
    };
    for (const Case& c : cases) {
        int index = -1;
        switch (c.type) {
        // The table keeps counts as floats to share a column with the times; whole numbers this
        // small convert back exactly.
        case Type::TotalRightCount: index = Diagnose::TotalRightCountIndex(static_cast<int>(c.value)); break;
        case Type::ChainCount: index = Diagnose::ChainCountIndex(static_cast<int>(c.value)); break;
        case Type::AnswerTime: index = Diagnose::AnswerTimeIndex(c.value); break;
        case Type::RightTime: index = Diagnose::RightTimeIndex(c.value); break;
        default: index = Diagnose::RememberIndex(static_cast<int>(c.value)); break;
        }
        EXPECT_EQ(index, c.index) << static_cast<int>(c.type) << " at " << c.value;
    }
    struct PercentCase {
        int right, max, part, rate;
    };
    for (const PercentCase c : std::vector<PercentCase> {
             {0, 8, 0, 0}, {3, 8, 1, 0}, {4, 8, 2, 1}, {6, 8, 4, 2}, {7, 8, 6, 2}, {8, 8, 9, 4}, {5, 0, 0, 0}}) {
        EXPECT_EQ(Diagnose::PartRightCountIndex(c.right, c.max), c.part) << c.right << "/" << c.max;
        // Doubling both numbers keeps the same share over the two parts together: 7 of 8 becomes
        // 14 of 16. The row with a maximum of 0 must give index 0 without dividing.
        EXPECT_EQ(Diagnose::RightRateIndex(2 * c.right, 2 * c.max), c.rate) << c.right << "/" << c.max;
    }
    // 79 percent still shares index 4 with the 75 percent of 6 out of 8 above.
    EXPECT_EQ(Diagnose::PartRightCountIndex(79, 100), 4);
    EXPECT_EQ(Diagnose::PartRightCountIndex(95, 100), 8);
}

TEST_F(DictationQuestionDiagnoseTest, CommentDrawFollowsTheRandomSource)
{
    auto perfect = Finished(10, 10, 8, 8);
    perfect.rightedChainCountMax = 16;
    perfect.rememberRightAnswerCount = 8;
    // With 16 right answers the average is exactly 5.3, because multiplying and dividing by 16
    // loses nothing in a float. That puts it right on a limit, where AnswerTime gives 1 and
    // RightTime gives 3.
    perfect.rightedProgressTotalTime = 5.3f * 16;
    struct Case {
        int draw;
        Type type;
        int index;
    };
    // The draw alone chooses the kind of comment, and the index then follows from the play state.
    // Draws 69 and 70 are the two sides of one border, between WriteRightCount and RightRate.
    const std::vector<Case> cases {
        {0, Type::TotalRightCount, 9},
        {30, Type::ChainCount, 9},
        {50, Type::ReadRightCount, 9},
        {69, Type::WriteRightCount, 9},
        {70, Type::RightRate, 4},
        {80, Type::AnswerTime, 1},
        {89, Type::RightTime, 3},
        {99, Type::Remember, 5},
    };
    for (const Case& c : cases) {
        Draws({c.draw});
        perfect.Diagnose();
        EXPECT_EQ(perfect.commentType, c.type) << c.draw;
        EXPECT_EQ(perfect.commentIndex, c.index) << c.draw;
    }
    EXPECT_EQ(perfect.GetDiagnoseComment(), Diagnose::Remember[5]);

    // Without a right answer the two time kinds draw again.
    auto none = Finished(0, 0, 0, 0);
    // The first three draws land on time kinds, which have no average to work with here, so each
    // is drawn again until 42 gives the chain count.
    Draws({80, 85, 89, 42});
    none.Diagnose();
    EXPECT_EQ(none.commentType, Type::ChainCount);
    // An empty queue shows that all four draws were used, so none of the time kinds was accepted.
    EXPECT_TRUE(draws.empty());
}

TEST_F(DictationQuestionDiagnoseTest, StoredValuesOutsideTheTablesStayInside)
{
    // A fresh play state reads the first comment.
    DictationQuestionCondition fresh;
    EXPECT_EQ(fresh.GetDiagnoseComment(), Diagnose::TotalRightCount[0]);

    auto damaged = Finished(12, -3, 1, 0);
    Draws({0});
    damaged.Diagnose();
    // The levels 12 and -3 are limited to 10 and 0 before the points are looked up.
    EXPECT_EQ(damaged.rating, Diagnose::ReadPointOfLevel[10] + Diagnose::WritePointOfLevel[0]);
    // Ranks run from 0 to 30, so 31 and -1 lie just outside either end. Both must still give a
    // degree from the table.
    damaged.rank = 31;
    EXPECT_EQ(damaged.GetDegree(), Diagnose::Degree[damaged.rating >= 48 ? 24 : 25]);
    damaged.rank = -1;
    EXPECT_EQ(damaged.GetDegree(), Diagnose::Degree[24]);
    damaged.commentType = Type::RightRate;
    damaged.commentIndex = 5;
    EXPECT_EQ(damaged.GetDiagnoseComment(), Diagnose::RightRate[0]);
    damaged.commentType = Type::Max;
    // A comment index outside its table falls back to the first entry, but a kind that has no
    // table throws.
    EXPECT_THROW(damaged.GetDiagnoseComment(), InvalidOperationException);
}

TEST_F(DictationQuestionDiagnoseTest, GradeOfTheFinalLevel)
{
    DictationQuestionCondition condition;
    condition.currentLevel = 10;
    EXPECT_EQ(condition.GetGrade(), u"の神様");
    // One watched answer is enough to lose the top grade, although the level is still 10.
    condition.useWatchAnswerCount = 1;
    EXPECT_EQ(condition.GetGrade(), u"十段");
    condition.currentLevel = 0;
    EXPECT_EQ(condition.GetGrade(), u"初段");
    // A level beyond the table gives the same grade as level 10.
    condition.currentLevel = 40;
    EXPECT_EQ(condition.GetGrade(), u"十段");
    EXPECT_EQ(Diagnose::Degree.front(), u"漢字創造主");
    EXPECT_EQ(Diagnose::Degree.back(), u"漢字初心者");
}

} // namespace
