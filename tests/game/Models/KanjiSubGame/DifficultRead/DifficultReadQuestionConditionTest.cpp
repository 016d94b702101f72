// The difficult-reading games' play states: the stage table, the scoring of a stage, the bounded
// question draw on a tiny data set, the kana chips, and the suspend file.
#include "Framework/ArgumentException.h"
#include "Framework/InvalidOperationException.h"
#include "Framework/Storage/File/MessagePackSerializer.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/ReadQuestionAnswer.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadChoiceQuestionCondition.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadChoiceQuestionStageData.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadQuestionCondition.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadQuestionDraw.h"

#include <gtest/gtest.h>

#include <set>

namespace game::test {
namespace {

using Type = Enums::KanjiGameType;
using WriteCondition = DifficultReadQuestionCondition;
using ChoiceCondition = DifficultReadChoiceQuestionCondition;

// The text marks the answer as [(written form):{reading}]. The choice game needs one chip for each
// character of the reading, so {えき} takes two.
std::shared_ptr<ReadQuestion> Question(const char16_t* text)
{
    auto question = std::make_shared<ReadQuestion>();
    question->SetQuestion(text);
    return question;
}

TEST(DifficultReadChoiceQuestionStageDataTest, ThirtyTwentyFiveAndTwentySecondsByTens)
{
    // First and last stage of each block of ten, where an error of one in the stage lookup would
    // show. Stage() counts from 1, unlike the 0-based stage calls of the cross-kanji manager.
    const struct {
        int stage;
        float limit;
    } rows[] = {{1, 30}, {10, 30}, {11, 25}, {20, 25}, {21, 20}, {30, 20}};
    for (const auto& row : rows) {
        EXPECT_FLOAT_EQ(DifficultReadChoiceQuestionStageData::Stage(row.stage).TimeLimit(), row.limit) << row.stage;
        EXPECT_EQ(DifficultReadChoiceQuestionStageData::Stage(row.stage).StageNo(), row.stage);
    }
}

// One question of a stage: right (with help or not), or shown; then recorded as the screens do.
template <class Condition>
void PlayQuestion(Condition& condition, bool right, bool helped)
{
    // Must come first: it sets startQuestionTime, from which the answer time below is worked out.
    condition.StartQuestion();
    // The hint is used before the answer, so that the answer is already scored as a helped one.
    if (helped)
        condition.UseHint();
    if (right)
        condition.RightedAnswer(condition.startQuestionTime + 2);
    else
        condition.WatchedAnswer();
    // The tests add this entry by hand, as RightedAnswer and WatchedAnswer leave
    // readQuestionAnswers to their caller.
    auto answer = std::make_shared<ReadQuestionAnswer>();
    answer->isRightAnswer = right;
    answer->isUseHint = helped;
    condition.readQuestionAnswers.Add(answer);
}

template <class Condition>
class DifficultReadScoringTest : public ::testing::Test {};
using Conditions = ::testing::Types<WriteCondition, ChoiceCondition>;
// Runs the scoring test once for each of the two conditions, so the writing and the choice game
// are held to the same rules.
TYPED_TEST_SUITE(DifficultReadScoringTest, Conditions);

TYPED_TEST(DifficultReadScoringTest, AStageScoresTwentyOrTenWithHelpAndTheBonusOnlyWhenAllRightUnhelped)
{
    // Each condition accepts its own games alone and throws for the others, so the game type has
    // to follow the type under test.
    const Type type = std::is_same_v<TypeParam, WriteCondition> ? Type::VarietyKanji : Type::VarietyKanjiChoice;
    // A right answer scores 20 and counts 1 towards the clear count, a helped one 10 and 0.5. Four
    // right with one helped give 3 * 20 + 10 = 70 and 3.5. Five right with one helped lose the
    // bonus and have a clear count of 4.5, yet clear the stage: what counts for clearing is five
    // right answers.
    const struct {
        const char* name;
        int right, helped;
        int score, bonus;
        float clear;
        bool cleared;
    } cases[] = {{"all right", 5, 0, 100, 100, 5.0f, true}, {"one helped", 5, 1, 90, 0, 4.5f, true},
        {"four right, one helped", 4, 1, 70, 0, 3.5f, false}, {"none", 0, 0, 0, 0, 0.0f, false}};
    for (const auto& c : cases) {
        TypeParam condition;
        // Stage 3 makes the cleared stage number tell the outcomes apart: 3 when this stage is
        // cleared, otherwise 2, the stage before it.
        condition.currentStageNo = 3;
        condition.readQuestionMaxCount = TypeParam::QuestionsPerStage;
        condition.SetResultStartInit(type, TypeParam::QuestionsPerStage);
        // The first c.right questions are answered right and the first c.helped use the hint. As
        // helped is never above right in the table, a helped question here is also a right one.
        for (int i = 0; i < TypeParam::QuestionsPerStage; ++i)
            PlayQuestion(condition, i < c.right, i < c.helped);
        condition.FinishStage();
        const KanjiGameResultRecordData& record = condition.resultRecordData();
        EXPECT_EQ(record.ScoreValue(), c.score) << c.name;
        EXPECT_EQ(record.BonusScoreValue(), c.bonus) << c.name;
        EXPECT_FLOAT_EQ(record.StageClearCount(), c.clear) << c.name;
        EXPECT_EQ(record.IsStageCleared(), c.cleared) << c.name;
        EXPECT_EQ(record.ClearStageNo(), c.cleared ? 3 : 2) << c.name;
        EXPECT_EQ(record.TotalScoreValue(), c.score + c.bonus) << c.name;
    }
}

TEST(DifficultReadConditionTest, ResultTypesAcceptOnlyTheirOwnGames)
{
    EXPECT_EQ(WriteCondition::GetResultDataType(Type::DifficultReadKanji),
        KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultTypeDiffcultReadKanji);
    EXPECT_EQ(ChoiceCondition::GetResultDataType(Type::DifficultReadStationChoice),
        KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultTypeDiffcultReadStationChoice);
    // The write and choice versions of a game are separate types; passing one to the other's
    // condition throws rather than giving a default result type.
    EXPECT_THROW(WriteCondition::GetResultDataType(Type::DifficultReadKanjiChoice), InvalidOperationException);
    EXPECT_THROW(ChoiceCondition::GetResultDataType(Type::VarietyKanji), InvalidOperationException);
}

TEST(DifficultReadConditionTest, TheChoiceTimeCountedIsTheTimersUsedTime)
{
    ChoiceCondition condition;
    condition.SetResultStartInit(Type::DifficultReadKanjiChoice, 5);
    condition.StartQuestion();
    // Stands in for the screen's timer. The answer below comes 100 after the start, so counting
    // the clock instead of the timer would give a very different total.
    condition.questionPassTime = 7.5f;
    condition.RightedAnswer(condition.startQuestionTime + 100);
    condition.StartQuestion();
    // Starting a question resets the timer's time; otherwise the 7.5 of the first question would
    // be counted again in the second.
    EXPECT_FLOAT_EQ(condition.questionPassTime, 0);
    condition.questionPassTime = 2;
    condition.WatchedAnswer();
    // 7.5 from the right answer plus 2 from the one that was shown: giving up counts as play time
    // too.
    EXPECT_FLOAT_EQ(condition.resultRecordData().PlayTime(), 9.5f);
    ASSERT_EQ(condition.answerHistoryList.Count(), 2);
    EXPECT_TRUE(condition.answerHistoryList[0].isRightAnswer);
    EXPECT_FALSE(condition.answerHistoryList[1].isRightAnswer);
}

TEST(DifficultReadQuestionDrawTest, DrawsOnlyUnaskedQuestionsThatFitAndFailsWhenNoneIsLeft)
{
    const List<std::shared_ptr<ReadQuestion>> questions {Question(u"[(難):{むずかしい}]"), Question(u"[(駅):{えき}]"),
        Question(u"[(駅):{えき}]"), Question(u"[(長万部):{おしゃまんべにいくとき}]")};
    ChoiceCondition condition;
    // An entry is the question's text, its index and whether it was answered right. The text is
    // what rules out the twin at index 2.
    condition.answerHistoryList.Add({questions[1]->Question(), 1, true});
    // Index 2 has the text of an asked one; index 3 needs 11 chips.
    for (int n = 0; n < 20; ++n) {
        // Drawn 20 times because the pick is random; a single draw could hit index 0 by luck. The
        // draw sets the current question but adds nothing to the history, or the second round
        // would have no question left.
        DifficultReadQuestionDraw::DrawQuestion(questions, condition, ChoiceCondition::ChipCount);
        EXPECT_EQ(condition.currentIndex, 0);
    }
    condition.answerHistoryList.Add({condition.currentQuestion, condition.currentIndex, true});
    EXPECT_THROW(DifficultReadQuestionDraw::DrawQuestion(questions, condition, ChoiceCondition::ChipCount),
        ArgumentException) << "nothing left that fits on the chips";
    // Without a chip count the length of the reading does not matter, so the 11-character question
    // may now come.
    DifficultReadQuestionDraw::DrawQuestion(questions, condition);
    EXPECT_EQ(condition.currentIndex, 3);
    condition.answerHistoryList.Add({condition.currentQuestion, condition.currentIndex, true});
    // All four texts are in the history by now, so this draw fails on the asked questions alone,
    // with no length limit involved.
    EXPECT_THROW(DifficultReadQuestionDraw::DrawQuestion(questions, condition), ArgumentException);
}

TEST(DifficultReadQuestionDrawTest, ChipsCarryEachReadingKanaOnceAndDistinctDummiesOfItsScript)
{
    // The cases are a reading that repeats one kana, one with small kana, one in katakana, which
    // must get katakana dummies, and one of ten characters that takes up all the chips and leaves
    // no room for dummies. first and last are the inclusive ends of the script's range.
    const struct {
        const char16_t* question;
        char16_t first, last;
        std::array<char16_t, 3> excluded;
    } cases[] = {{u"[(三):{みみみ}]", u'\u3041', u'\u3093', DifficultReadQuestionDraw::ExcludedHiragana},
        {u"[(倶知安):{くっちゃん}]", u'\u3041', u'\u3093', DifficultReadQuestionDraw::ExcludedHiragana},
        {u"[(煙草):{タバコ}]", u'\u30A1', u'\u30F3', DifficultReadQuestionDraw::ExcludedKatakana},
        {u"[(十):{とおとおとおとおとお}]", u'\u3041', u'\u3093', DifficultReadQuestionDraw::ExcludedHiragana}};
    for (const auto& c : cases) {
        // Positions and dummies are random, so many deals are checked; one deal could miss a rare
        // repeat.
        for (int trial = 0; trial < 30; ++trial) {
            auto question = Question(c.question);
            ChoiceCondition condition;
            DifficultReadQuestionDraw::DealChips(*question, condition);
            const List<std::u16string>& reading = question->YomiCharas();
            // Fatal, because the loop below indexes the position list by the length of the
            // reading.
            ASSERT_EQ(condition.rightAnswerChoiceIndexList.Count(), reading.Count());
            std::set<int> answerPositions;
            std::set<char16_t> readingKana;
            for (int i = 0; i < reading.Count(); ++i) {
                // Entry i is the chip that holds the i-th character of the reading, so the list
                // gives the order in which the chips have to be tapped.
                const int position = condition.rightAnswerChoiceIndexList[i];
                answerPositions.insert(position);
                readingKana.insert(reading[i][0]);
                EXPECT_EQ(condition.choiceKanaList[static_cast<std::size_t>(position)], reading[i][0]);
            }
            // A set drops repeated positions, so equal sizes mean no chip is used twice: みみみ needs
            // three chips, each showing み.
            EXPECT_EQ(static_cast<int>(answerPositions.size()), reading.Count()) << "one chip per character";
            std::set<char16_t> dummies;
            for (int position = 0; position < ChoiceCondition::ChipCount; ++position) {
                // Chips outside the answer positions are the dummies: for みみみ, 7 of the 10.
                if (answerPositions.count(position))
                    continue;
                const char16_t dummy = condition.choiceKanaList[static_cast<std::size_t>(position)];
                EXPECT_GE(dummy, c.first);
                EXPECT_LE(dummy, c.last);
                // A dummy equal to a kana of the reading would give the player a second chip that
                // looks right but is not in the answer list.
                EXPECT_EQ(readingKana.count(dummy), 0u);
                EXPECT_EQ(std::count(c.excluded.begin(), c.excluded.end(), dummy), 0);
                // insert reports false in second when the kana is already there, so two equal
                // dummies fail here.
                EXPECT_TRUE(dummies.insert(dummy).second) << "dummies differ";
            }
        }
    }
}

TEST(DifficultReadConditionTest, TheChoicePlayStateKeepsItsFieldsInTheSaveOrder)
{
    ChoiceCondition condition;
    condition.currentStageNo = 4;
    condition.currentQuestion = u"[(駅):{えき}]";
    // Set at position 3 rather than at the start, so that the check after loading also shows that
    // the array keeps its positions.
    condition.choiceKanaList[3] = u'え';
    condition.rightAnswerChoiceIndexList.Add(3);
    condition.answerHistoryList.Add({u"q", 9, true});
    condition.currenState = WriteQuestionScreen::State::WatchedAnswer;
    const auto back =
        MessagePackSerializer::Unpack<std::shared_ptr<ChoiceCondition>>(MessagePackSerializer::Pack(condition));
    EXPECT_EQ(back->currentStageNo, 4);
    EXPECT_EQ(back->choiceKanaList[3], u'え');
    EXPECT_EQ(back->answerHistoryList[0].index, 9);
    EXPECT_EQ(back->currenState, WriteQuestionScreen::State::WatchedAnswer);
    std::vector<std::string> names;
    MessagePackSerializer::ForEachSerialisedField<ChoiceCondition>(
        [&](const auto& field) { names.emplace_back(field.name); });
    // Fatal, so that the fixed positions below are not read from a shorter list. A field added or
    // removed fails here first, and one moved across position 4 or 10 fails the checks that
    // follow.
    ASSERT_EQ(names.size(), 40u);
    EXPECT_EQ(names[4], "choiceKanaList");
    EXPECT_EQ(names[10], "sceneType");
    EXPECT_EQ(names.back(), "currentUseHint");
}

} // namespace
} // namespace game::test
