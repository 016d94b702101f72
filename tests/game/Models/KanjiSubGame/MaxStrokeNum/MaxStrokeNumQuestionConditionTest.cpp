// The maximum-stroke-number quiz's play state: the stage table, the bounded draw on tiny lists, the
// halving, the scoring, the result row, the shipped stroke-count file and the suspend file.
#include "Controllers/KanjiSubGame/MaxStrokeNum/MaxStrokeNumQuestionUIController.h"
#include "Framework/ArgumentException.h"
#include "Framework/GameRandom.h"
#include "Framework/Storage/File/MessagePackSerializer.h"
#include "Models/KanjiSubGame/MaxStrokeNum/MaxStrokeNumQuestionDraw.h"
#include "Resources/Resources.h"
#include "Services/QuestionResource.h"

#include <gtest/gtest.h>

#include <set>

namespace game::test {
namespace {

using Condition = MaxStrokeNumQuestionCondition;
using State = Condition::State;

// Builds one entry of the question table, a stroke count with its kanji in the order given, so a
// test can address both the entry and its kanji by position.
StrokeNumQuestion Strokes(int count, std::initializer_list<const char16_t*> kanji)
{
    StrokeNumQuestion question;
    question.questionStrokeNum = count;
    for (const char16_t* k : kanji)
        question.strokeKanjiList.Add(k);
    return question;
}

TEST(StrokeNumKanjiStageDataListTest, StrokesAndChoicesGrowOverThirtyStages)
{
    // The sampled rows sit around the points where a value changes. The stroke count may hold for
    // two stages, as with 6 at stages 4 and 5, and the jump from 4 to 8 choices comes at stage 21
    // while the strokes stay at 14. Stage numbers count from 1.
    const struct {
        int stage, strokes, choices;
    } rows[] = {{1, 3, 4}, {2, 4, 4}, {3, 5, 4}, {4, 6, 4}, {5, 6, 4}, {6, 7, 4}, {7, 7, 4}, {12, 10, 4},
        {19, 13, 4}, {20, 14, 4}, {21, 14, 8}, {22, 15, 8}, {23, 15, 8}, {27, 17, 8}, {28, 18, 8}, {29, 19, 8},
        {30, 20, 8}};
    for (const auto& r : rows) {
        const StrokeNumKanjiQuestionStageData& row = StrokeNumKanjiStageDataList::Stage(r.stage);
        EXPECT_EQ(row.questionStrokeNum, r.strokes) << "stage " << r.stage;
        EXPECT_EQ(row.answerSelectionNum, r.choices) << "stage " << r.stage;
        EXPECT_EQ(row.answerLimitTime, 30) << "stage " << r.stage;
    }
}

class MaxStrokeNumDrawTest : public ::testing::Test {
protected:
    // The counts 5, 6 and 7 are neighbours because wrong choices come from the list with one
    // stroke fewer: the 5 list serves questions of 6, and the 6 list serves questions of 7. The
    // lists are kept just long enough for the tests to reach their ends.
    MaxStrokeNumDrawTest()
    {
        questions.Add(Strokes(5, {u"本", u"出", u"民", u"生"}));
        questions.Add(Strokes(6, {u"会", u"年", u"同"}));
        questions.Add(Strokes(7, {u"社", u"見"}));
        condition.SetResultStartInit(Condition::QuestionsPerStage);
    }
    // The generator is shared by the whole process, so it is cleared after each test and none can
    // carry over into the next.
    ~MaxStrokeNumDrawTest() override { GameRandom::SetGenerator(nullptr); }

    List<StrokeNumQuestion> questions;
    Condition condition;
};

TEST_F(MaxStrokeNumDrawTest, EveryRightKanjiOnceWithDistinctDistractorsOfOneStrokeFewerThenTheArgumentError)
{
    // Six strokes, four choices, thirty seconds: the right kanji comes from a list of three and
    // the three wrong ones from the four kanji of five strokes.
    const StrokeNumKanjiQuestionStageData row {6, 4, 30};
    std::set<std::u16string> asked;
    for (int i = 0; i < 3; ++i) {
        // Each draw replaces the previous choices in the same condition. If it appended to them,
        // the count of 4 below would fail on the second pass.
        MaxStrokeNumQuestionDraw::SettingQuestionData(condition, questions, row);
        const List<std::u16string>& shown = condition.choicedStringList;
        ASSERT_EQ(shown.Count(), 4);
        EXPECT_EQ(shown[condition.rightAnswerChoiceIndex], condition.currentQuestionString);
        asked.insert(condition.currentQuestionString);
        std::set<std::u16string> others;
        // The right button is skipped by its position and not by its text, so a wrong choice that
        // repeated another one, or the right kanji itself, would still be noticed.
        for (int b = 0; b < 4; ++b)
            if (b != condition.rightAnswerChoiceIndex)
                others.insert(shown[b]);
        EXPECT_EQ(others.size(), 3u) << "distinct distractors";
        for (const auto& k : others)
            EXPECT_TRUE(questions[0].strokeKanjiList.Contains(k)) << "five strokes";
    }
    // Three draws from a list of three give three different kanji only if no kanji is asked twice.
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(condition.currentStrokeNum, 6);
    // The six-stroke list is now used up, so a fourth draw throws and does not ask an old kanji
    // again.
    EXPECT_THROW(MaxStrokeNumQuestionDraw::SettingQuestionData(condition, questions, row), ArgumentException);
}

TEST_F(MaxStrokeNumDrawTest, AnotherStrokeCountStartsANewMemoryTheSameCountKeepsIt)
{
    MaxStrokeNumQuestionDraw::SettingQuestionData(condition, questions, {6, 4, 30});
    MaxStrokeNumQuestionDraw::SettingQuestionData(condition, questions, {6, 4, 30});
    EXPECT_EQ(condition.questionedIndexList.Count(), 2);
    // The stage changes between two draws of the same count. The memory of asked kanji must
    // survive this, or two stages sharing a count could ask the same kanji twice.
    condition.SetResultNextStage();
    MaxStrokeNumQuestionDraw::SettingQuestionData(condition, questions, {6, 4, 30});
    EXPECT_EQ(condition.questionedIndexList.Count(), 3) << "the next stage of the same count remembers";
    // Going from 6 to 7 strokes empties the memory before the new index is added, hence a count of
    // 1 and not 4. Indexes into the old list would mean nothing in the new one.
    MaxStrokeNumQuestionDraw::SettingQuestionData(condition, questions, {7, 4, 30});
    EXPECT_EQ(condition.questionedIndexList.Count(), 1);
    EXPECT_EQ(condition.currentStrokeNum, 7);
}

TEST_F(MaxStrokeNumDrawTest, MissingCountsAndTooFewDistractorsAreTheArgumentError)
{
    // A row can be drawn when its own count has a list and the list of one stroke fewer holds at
    // least the number of choices less one.
    const StrokeNumKanjiQuestionStageData rows[] = {
        {8, 4, 30}, // no list of 8
        {5, 4, 30}, // no list of 4
        {7, 4, 30}, // three distractors from a list of three: enough
        {6, 6, 30}, // five distractors from four
    };
    EXPECT_THROW(MaxStrokeNumQuestionDraw::SettingQuestionData(condition, questions, rows[0]), ArgumentException);
    EXPECT_THROW(MaxStrokeNumQuestionDraw::SettingQuestionData(condition, questions, rows[1]), ArgumentException);
    // This is the exact minimum: 4 choices need 3 wrong ones, and the six-stroke list has 3. It
    // also shows that the two failed draws before it leave the condition usable.
    EXPECT_NO_THROW(MaxStrokeNumQuestionDraw::SettingQuestionData(condition, questions, rows[2]));
    EXPECT_THROW(MaxStrokeNumQuestionDraw::SettingQuestionData(condition, questions, rows[3]), ArgumentException);
}

TEST(MaxStrokeNumHalvingTest, HalfTheButtonsGoNeverTheRightOneAndATappedOneAmongThem)
{
    // A tapped value of -1 stands for no tapped button. With 8 choices, the right one at 1 and 5
    // tapped, four buttons go off: 5 is among them and 1 is not.
    const struct {
        int choices, right, tapped;
    } cases[] = {{4, 0, -1}, {4, 2, 3}, {8, 7, -1}, {8, 1, 5}, {6, 3, 0}};
    for (const auto& c : cases) {
        Condition condition;
        condition.rightAnswerChoiceIndex = c.right;
        // The flag and the disabled list are filled beforehand with what halving must remove. Had
        // it only added to the list, the right button would still be disabled and the count would
        // be one too high.
        condition.isRightedAnswer = true;
        condition.choiceButtonDisableIndexList.Add(c.right);
        condition.SetDisableIndexForChoicesHalf(c.choices, c.tapped);
        const List<std::int32_t>& off = condition.choiceButtonDisableIndexList;
        // The set drops repeats and the list does not, so half the choices in both means that no
        // button is listed twice.
        const std::set<int> distinct(off.begin(), off.end());
        EXPECT_EQ(static_cast<int>(distinct.size()), c.choices / 2) << c.choices << " choices";
        EXPECT_EQ(off.Count(), c.choices / 2);
        EXPECT_FALSE(off.Contains(c.right));
        if (c.tapped >= 0) {
            EXPECT_TRUE(off.Contains(c.tapped));
        }
        for (int i : off)
            EXPECT_TRUE(i >= 0 && i < c.choices);
        EXPECT_TRUE(condition.currentUseHint);
        EXPECT_FALSE(condition.isRightedAnswer);
    }
}

TEST(MaxStrokeNumScoringTest, TwentyOrTenAfterHalvingWithTheGaugeBonus)
{
    // The bonus is the score times the gauge rate and is recorded apart from it: 10 points at rate
    // 2 give a score of 10 and a bonus of 20. A rate of 0 leaves the score whole and the bonus at
    // 0.
    const struct {
        bool halved;
        int rate, score, bonus;
        float clear;
    } cases[] = {{false, 2, 20, 40, 1.0f}, {false, 1, 20, 20, 1.0f}, {false, 0, 20, 0, 1.0f},
        {true, 2, 10, 20, 0.5f}, {true, 0, 10, 0, 0.5f}};
    for (const auto& c : cases) {
        Condition condition;
        condition.SetResultStartInit(5);
        condition.StartQuestion();
        condition.questionPassTime = 3.5f;
        // Halving has to come before the answer, since the answer is scored by whether the hint
        // was used: 10 points and half a stage clear in place of 20 and a whole one.
        if (c.halved)
            condition.SetDisableIndexForChoicesHalf(4, -1);
        condition.RightedAnswer(c.rate);
        const KanjiGameResultRecordData& record = condition.resultRecordData();
        EXPECT_EQ(record.ScoreValue(), c.score);
        EXPECT_EQ(record.BonusScoreValue(), c.bonus);
        EXPECT_FLOAT_EQ(record.StageClearCount(), c.clear);
        EXPECT_FLOAT_EQ(record.PlayTime(), 3.5f);
        // A halved question still counts as one full right answer; only the score and the clear
        // count shrink.
        EXPECT_EQ(condition.rightedCount, 1);
    }
}

TEST(MaxStrokeNumResultRowTest, EveryChoiceInButtonOrderTheRightOneInBlue)
{
    Condition condition;
    for (const char16_t* k : {u"会", u"社", u"年", u"同"})
        condition.choicedStringList.Add(k);
    condition.rightAnswerChoiceIndex = 1;
    condition.isRightedAnswer = true;
    condition.currentUseHint = true;
    condition.AddQuestionAnswerList();
    const MaxStrokeNumQuestionAnswer& answer = condition.questionAnswers[0];
    // The choices are joined without a separator, and only the one at the right index, here 1, is
    // wrapped in the colour tag.
    EXPECT_EQ(answer.resultChoicedString, u"会<color=blue>社</color>年同");
    EXPECT_TRUE(answer.IsRightAnswer());
    EXPECT_TRUE(answer.IsUseHint());
}

TEST(MaxStrokeNumCaptionTest, TheHintAnswerButtonWalksItsThreeSteps)
{
    // While the player can still halve, the caption names the number of choices that would remain:
    // 4 gives two, 6 three and 8 four. For 5 choices, or after a right answer, the text passed in
    // comes back unchanged, which is why it differs from each real caption.
    const struct {
        State state;
        int choices;
        const char16_t* caption;
    } cases[] = {{State::AnswerEntry, 4, u"二択"}, {State::Setting, 6, u"三択"}, {State::AnswerEntry, 8, u"四択"},
        {State::AnswerEntry, 5, u"前"}, {State::AnswerHalfEntry, 8, u"答え"}, {State::WatchedAnswer, 4, u"パス"},
        {State::RightAnswer, 4, u"前"}};
    for (const auto& c : cases)
        EXPECT_EQ(MaxStrokeNumQuestionUIController::ChoicesHalfOrWatchAnswerCaption(c.state, c.choices, u"前"), c.caption);
}

// Every stage of the run finds its right kanji (two stages of one count ask ten) and its distractors
// in the shipped file, read through the game's records.
TEST(StrokeNumQuestionsTest, TheShippedFileFeedsEveryStage)
{
    engine::Resources::Reset();
    const List<StrokeNumQuestion> questions =
        QuestionResource::Load<StrokeNumQuestions>(StrokeNumQuestions::ResourcePath).strokeNumKanjiQuestion;
    for (int stage = 1; stage <= StrokeNumKanjiStageDataList::StageMax; ++stage) {
        const StrokeNumKanjiQuestionStageData& row = StrokeNumKanjiStageDataList::Stage(stage);
        // Stages of one count share the memory of asked kanji, so their needs add up: at five
        // questions a stage, two stages need a list of ten.
        int stagesOfCount = 0;
        for (const auto& other : StrokeNumKanjiStageDataList::QuestionDataList())
            stagesOfCount += other.questionStrokeNum == row.questionStrokeNum ? 1 : 0;
        EXPECT_GE(MaxStrokeNumQuestionDraw::ListOf(questions, row.questionStrokeNum).strokeKanjiList.Count(),
            5 * stagesOfCount) << "stage " << stage;
        // Wrong choices may return in later questions, so this list only has to fill one question:
        // 7 kanji when there are 8 choices.
        EXPECT_GE(MaxStrokeNumQuestionDraw::ListOf(questions, row.questionStrokeNum - 1).strokeKanjiList.Count(),
            row.answerSelectionNum - 1) << "stage " << stage;
    }
}

TEST(MaxStrokeNumSuspendFileTest, KeepsTheQuestionInItsFieldOrder)
{
    auto condition = std::make_shared<Condition>();
    condition->SetResultStartInit(5);
    condition->currentStrokeNum = 6;
    condition->currentQuestionString = std::u16string(u"会");
    condition->choicedStringList.Add(u"会");
    condition->choiceButtonDisableIndexList.Add(2);
    condition->currentGameState = State::AnswerHalfEntry;
    condition->questionPassTime = 4.25f;
    // The condition is packed through its shared pointer, so the pointer must be followed on
    // writing and a new object made on reading.
    const auto back = MessagePackSerializer::Unpack<std::shared_ptr<Condition>>(MessagePackSerializer::Pack(condition));
    EXPECT_EQ(back->currentStrokeNum, 6);
    EXPECT_EQ(back->currentQuestionString, u"会");
    EXPECT_EQ(back->choiceButtonDisableIndexList[0], 2);
    EXPECT_EQ(back->currentGameState, State::AnswerHalfEntry);
    EXPECT_FLOAT_EQ(back->questionPassTime, 4.25f);

    std::vector<std::string> names;
    MessagePackSerializer::ForEachSerialisedField<Condition>([&](const auto& field) { names.emplace_back(field.name); });
    // The total and three positions are pinned, so a field that is added, removed or moved across
    // them fails here. The assertion stops the test before a shorter list could be read past its
    // end.
    ASSERT_EQ(names.size(), 21u);
    EXPECT_EQ(names[8], "currentStrokeNum");
    EXPECT_EQ(names[14], "currentGameState");
    EXPECT_EQ(names.back(), "isRightedAnswer");
}

} // namespace
} // namespace game::test
