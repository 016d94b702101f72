// The person choice games' play state: the stage table, the question range by game and stage half,
// the name buttons on a tiny data set (no two buttons with one name, the error when names run out),
// and the scoring of a stage.
#include "Framework/ArgumentException.h"
#include "Framework/GameRandom.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Models/KanjiSubGame/PersonChoice/PersonChoiceQuestionCondition.h"
#include "Models/KanjiSubGame/PersonChoice/PersonChoiceQuestionStageData.h"

#include <gtest/gtest.h>

#include <set>

namespace game::test {
namespace {
using Type = Enums::KanjiGameType;

// Makes one question per name, with the name as the marked kanji and the same reading for each. A
// repeated name stays a separate entry, so two indexes can share one KanjiString, which the button
// test relies on.
List<std::shared_ptr<WriteQuestion>> Persons(std::initializer_list<const char16_t*> names)
{
    List<std::shared_ptr<WriteQuestion>> list;
    for (const char16_t* name : names) {
        auto question = std::make_shared<WriteQuestion>();
        question->SetQuestion(u"この人は[(" + std::u16string(name) + u"):{なまえ}]である");
        list.Add(question);
    }
    return list;
}

TEST(PersonChoiceQuestionStageDataTest, FourOrSixButtonsByFiveStagesAndTheHardHalfFromStageEleven)
{
    // The rows sit on both sides of each change: 5 to 6 goes from four buttons to six, and 10 to
    // 11 goes back to four while the level rises from 0 to 1.
    const struct {
        int stage, buttons, level;
    } rows[] = {{1, 4, 0}, {5, 4, 0}, {6, 6, 0}, {10, 6, 0}, {11, 4, 1}, {15, 4, 1}, {16, 6, 1}, {20, 6, 1}};
    for (const auto& row : rows) {
        const auto& stage = PersonChoiceQuestionStageData::Stage(row.stage);
        EXPECT_EQ(stage.AnswerSelectionNum(), row.buttons) << row.stage;
        EXPECT_EQ(stage.DifficultyLevel(), row.level) << row.stage;
        EXPECT_FLOAT_EQ(stage.TimeLimit(), 20) << row.stage;
    }
}

class PersonChoiceDrawTest : public ::testing::Test {
protected:
    // The generator is static, so a fixed one set by a test would otherwise stay in force for the
    // tests that run after it.
    void TearDown() override { GameRandom::SetGenerator(nullptr); }
    PersonChoiceQuestionCondition condition;

    // Collects the indexes DrawQuestion can reach for a game by drawing until it throws. The
    // exception is the only way out of the loop, so the history must really exclude answered
    // questions; a draw that ignored it would go on forever.
    std::set<int> DrawAll(Type type, const List<std::shared_ptr<WriteQuestion>>& list)
    {
        std::set<int> drawn;
        for (;;) {
            try {
                condition.DrawQuestion(type, list);
            } catch (const ArgumentException&) {
                return drawn;
            }
            drawn.insert(condition.currentIndex);
            // Marks the question as answered, so that the next draw has to take another one.
            condition.answerHistoryList.Add({condition.currentIndex, true});
        }
    }
};

TEST_F(PersonChoiceDrawTest, PrimeMinistersAndGrandChampionsDrawFromAHalfShogunsFromTheWholeList)
{
    // Returning the lower bound makes each draw repeatable.
    GameRandom::SetGenerator([](int min, int) { return min; });
    // Ten different names split into indexes 0 to 4 and 5 to 9. Stage 1 draws the first half and
    // stage 11 the second, while the shogun row reaches 0 to 9 even at stage 11.
    const auto list = Persons({u"甲", u"乙", u"丙", u"丁", u"戊", u"己", u"庚", u"辛", u"壬", u"癸"});
    const struct {
        Type type;
        int stage, first, last;
    } rows[] = {{Type::PrimeMinisterChoice, 1, 0, 4}, {Type::YokodunaChoice, 11, 5, 9}, {Type::ShogunChoice, 11, 0, 9}};
    for (const auto& row : rows) {
        // Drops the history the previous row filled. The stage number is set afterwards because
        // this assignment wipes it too.
        condition = {};
        condition.currentStageNo = row.stage;
        const std::set<int> drawn = DrawAll(row.type, list);
        EXPECT_EQ(*drawn.begin(), row.first);
        EXPECT_EQ(*drawn.rbegin(), row.last);
        // With the lowest and highest index known, the count rules out gaps: 9 - 5 + 1 = 5 for the
        // second half.
        EXPECT_EQ(static_cast<int>(drawn.size()), row.last - row.first + 1);
    }
}

TEST_F(PersonChoiceDrawTest, NoTwoButtonsCarryOneNameAndTooFewNamesRaiseTheError)
{
    GameRandom::SetGenerator([](int min, int) { return min; });
    condition.currentStageNo = 6; // six buttons
    // Eight entries but exactly six different names, so the six buttons can be filled only if both
    // repeated names are used once.
    const auto list = Persons({u"足利尊氏", u"足利尊氏", u"足利義満", u"徳川家康", u"徳川家康", u"徳川秀忠",
        u"徳川家光", u"源頼朝"});
    condition.DrawQuestion(Type::ShogunChoice, list);
    // The set merges equal names, so a size of six means that six different ones were offered.
    const std::set<std::u16string> names(condition.choiceNameList.begin(), condition.choiceNameList.end());
    EXPECT_EQ(names.size(), 6u);
    EXPECT_EQ(condition.choiceNameList[static_cast<std::size_t>(condition.rightAnswerChoiceIndex)],
        list[condition.currentIndex]->KanjiString());

    // Seven entries would be enough for six buttons if entries were counted, but they hold only
    // four different names, so the draw has to fail on names.
    const auto few = Persons({u"源頼朝", u"源頼朝", u"源頼家", u"源実朝", u"源実朝", u"源実朝", u"九条頼経"});
    EXPECT_THROW(condition.DrawQuestion(Type::ShogunChoice, few), ArgumentException) << "four names for six buttons";
}

TEST(PersonChoiceQuestionConditionTest, TwentyATenAfterAWrongNameAndTheBonusOnlyWhenAllRightUnhelped)
{
    // Each row gives the answers right without help and those right after a hint; the rest of the
    // five are given up. Four plain and one helped make 4 * 20 + 10 = 90 points and 4 + 0.5 = 4.5
    // clears, and the one hint already costs the whole bonus.
    const struct {
        int right, helped, score, bonus;
        float clear;
    } rows[] = {{5, 0, 100, 100, 5}, {4, 1, 90, 0, 4.5f}, {3, 0, 60, 0, 3}};
    for (const auto& row : rows) {
        PersonChoiceQuestionCondition condition;
        condition.SetResultStartInit(Type::PrimeMinisterChoice);
        // The index decides the kind of answer. In the second row, 0 to 3 are plain and 4 is
        // helped; in the third, 3 and 4 are given up. The hint comes before the answer, since the
        // answer is scored by whether help was used.
        for (int i = 0; i < 5; ++i) {
            condition.StartQuestion();
            condition.currentIndex = i;
            if (i >= row.right && i < row.right + row.helped)
                condition.UseHint();
            if (i < row.right + row.helped)
                condition.RightedAnswer(0);
            else
                condition.WatchedAnswer();
            condition.AddQuestionAnswerList(nullptr);
        }
        // Closes the stage after its fifth answer; score, bonus and clear count are read only
        // after this.
        condition.FinishStage();
        EXPECT_EQ(condition.resultRecordData().ScoreValue(), row.score) << row.right;
        EXPECT_EQ(condition.resultRecordData().BonusScoreValue(), row.bonus) << row.right;
        EXPECT_FLOAT_EQ(condition.resultRecordData().StageClearCount(), row.clear) << row.right;
    }
}

TEST(PersonChoiceQuestionConditionTest, TheHistoryStartsAgainWithStageElevenAndShogunsEndAtStageEight)
{
    PersonChoiceQuestionCondition condition;
    condition.SetResultStartInit(Type::ShogunChoice);
    // The step from stage 10 to 11 crosses into the second half, so the entry added below has to
    // be gone afterwards.
    condition.currentStageNo = 10;
    condition.answerHistoryList.Add({3, true});
    condition.SetResultNextStage(Type::ShogunChoice);
    EXPECT_EQ(condition.answerHistoryList.Count(), 0);
    EXPECT_EQ(PersonChoiceQuestionCondition::StageCountOf(Type::ShogunChoice), 8);
    EXPECT_EQ(PersonChoiceQuestionCondition::StageCountOf(Type::PrimeMinisterChoice), 20);
}

} // namespace
} // namespace game::test
