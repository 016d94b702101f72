// The antonym pairing quiz's play state: the bounded pair draw on a tiny list, the cell orders, the
// judgement of a connection, the scoring, the result row, the shipped pair file and the suspend file.
#include "Framework/ArgumentException.h"
#include "Framework/Storage/File/MessagePackSerializer.h"
#include "Models/KanjiSubGame/Antonym/AntonymQuestionDraw.h"
#include "Resources/Resources.h"
#include "Services/QuestionResource.h"

#include <gtest/gtest.h>

#include <set>

namespace game::test {
namespace {

using Condition = AntonymQuestionCondition;
using Judge = Condition::JudgeState;

// Leaves the reading unset, as the tests that use these pairs do not look at it.
AntonymQuestionData Pair(const char16_t* word, const char16_t* antonym)
{
    AntonymQuestionData pair;
    pair.questionKanji = word;
    pair.antonymKanji = antonym;
    return pair;
}

// Six pairs are exactly two questions of three, so a third draw has nothing left. The first pair
// names its type so that the type of the whole braced list can be deduced.
List<AntonymQuestionData> SixPairs()
{
    List<AntonymQuestionData> pairs;
    for (const auto& [word, antonym] : {std::pair {u"上昇", u"下降"}, {u"寒冷", u"温暖"}, {u"増加", u"減少"},
             {u"拡大", u"縮小"}, {u"出発", u"到着"}, {u"長所", u"短所"}})
        pairs.Add(Pair(word, antonym));
    return pairs;
}

// Left cells show pairs 0, 1, 2; right cells show pairs 2, 0, 1.
Condition Asked()
{
    Condition condition;
    condition.SetResultStartInit(Condition::QuestionsPerStage);
    const List<AntonymQuestionData> pairs = SixPairs();
    for (int i = 0; i < 3; ++i)
        condition.currentQuestions.Add(pairs[i]);
    condition.leftCellCurrentQuestionIndexs = {0, 1, 2};
    condition.rightCellCurrentQuestionIndexs = {2, 0, 1};
    // The question starts after its pairs and cells are in place. This is also the first count of
    // questioningCount.
    condition.StartQuestion();
    return condition;
}

TEST(AntonymDrawTest, EveryPairOnceInTheRunThenTheArgumentError)
{
    const List<AntonymQuestionData> pairs = SixPairs();
    Condition condition;
    std::set<std::u16string> asked;
    for (int question = 0; question < 2; ++question) {
        AntonymQuestionDraw::SettingQuestionData(condition, pairs);
        ASSERT_EQ(condition.currentQuestions.Count(), 3);
        for (const auto& pair : condition.currentQuestions)
            asked.insert(pair.questionKanji);
        // Each side must hold 0, 1 and 2 once in whatever order, so every pair shown has one cell
        // on the left and one on the right.
        for (const auto* cells : {&condition.leftCellCurrentQuestionIndexs, &condition.rightCellCurrentQuestionIndexs})
            EXPECT_EQ(std::set<int>(cells->begin(), cells->end()), (std::set<int> {0, 1, 2}));
    }
    // Two draws of three give six different words only if no pair came twice.
    EXPECT_EQ(asked.size(), 6u);
    condition.SetResultNextStage();
    EXPECT_EQ(condition.questionedIndexList.Count(), 6) << "kept across stages";
    // All six indices are used up and the next stage does not clear them, so the draw throws
    // instead of repeating a pair.
    EXPECT_THROW(AntonymQuestionDraw::SettingQuestionData(condition, pairs), ArgumentException);
}

// The right cells show pairs 2, 0, 1, so the correct partners are 0 with 1, 1 with 2 and 2 with 0.
// One correct line is neither all correct nor wrong, because lines without a judgement count for
// neither. In the third case, left 1 meets right 0, which shows pair 2, so that line is wrong.
TEST(AntonymConnectTest, AConnectionJudgesBothItsLinesByThePairShown)
{
    const struct {
        std::vector<std::pair<int, int>> lines;
        bool allRight, someWrong;
    } cases[] = {{{{0, 1}}, false, false}, {{{0, 1}, {1, 2}, {2, 0}}, true, false}, {{{0, 1}, {1, 0}}, false, true},
        {{{2, 2}}, false, true}};
    for (const auto& c : cases) {
        // Every case starts from a new question, as judgements would otherwise carry over from the
        // last one.
        Condition condition = Asked();
        for (const auto& [left, right] : c.lines) {
            const bool isRight = condition.RightCellOf(left) == right;
            EXPECT_EQ(condition.Connect(left, right), isRight);
            const Judge judge = isRight ? Judge::Correct : Judge::Incorrect;
            EXPECT_EQ(condition.judgeStateLines[static_cast<std::size_t>(left)], judge);
            EXPECT_EQ(condition.judgeStateRightLines[static_cast<std::size_t>(right)], judge);
        }
        EXPECT_EQ(condition.isAllCorrectAnswer(), c.allRight);
        EXPECT_EQ(condition.isExistsIncorrectAnswer(), c.someWrong);
    }
}

// Connect marks a left and a right line, and both sides must be back to NoJudge. The count is 2
// because Asked() has already started the question once.
TEST(AntonymConnectTest, ANewQuestionClearsTheJudgementsAndTheOutcome)
{
    Condition condition = Asked();
    condition.Connect(0, 1);
    condition.isRightedAnswer = true;
    condition.StartQuestion();
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(condition.judgeStateLines[i], Judge::NoJudge);
        EXPECT_EQ(condition.judgeStateRightLines[i], Judge::NoJudge);
    }
    EXPECT_FALSE(condition.isRightedAnswer);
    EXPECT_EQ(condition.questioningCount, 2);
}

// The score is 20 whatever the rate, and the bonus is 20 times the rate, so rate 2 gives 40 and
// rate 0 gives nothing. The pass time of the question is added to the play time.
TEST(AntonymScoringTest, TwentyAndTwentyTimesTheRateNeverHalved)
{
    for (const auto& [rate, bonus] : {std::pair {2, 40}, {1, 20}, {0, 0}}) {
        Condition condition = Asked();
        condition.questionPassTime = 2.0f;
        condition.RightedAnswer(rate);
        const KanjiGameResultRecordData& record = condition.resultRecordData();
        EXPECT_EQ(record.ScoreValue(), 20);
        EXPECT_EQ(record.BonusScoreValue(), bonus);
        EXPECT_FLOAT_EQ(record.StageClearCount(), 1.0f);
        EXPECT_FLOAT_EQ(record.PlayTime(), 2.0f);
    }
    Condition condition = Asked();
    condition.questionMaxCount = 5;
    condition.rightedCount = 4;
    // Four right answers out of five are not enough; a perfect stage needs the two counts to be
    // equal.
    EXPECT_FALSE(condition.IsPerfectStage());
    condition.rightedCount = 5;
    EXPECT_TRUE(condition.IsPerfectStage());
}

TEST(AntonymResultRowTest, TheThreePairsOfTheQuestion)
{
    Condition condition = Asked();
    // The outcome is set before the row is added, because the row takes it over at that moment.
    condition.isRightedAnswer = true;
    condition.AddQuestionAnswerList();
    EXPECT_EQ(condition.questionAnswers[0].resultString, u"上昇⇔下降,寒冷⇔温暖,増加⇔減少");
    EXPECT_TRUE(condition.questionAnswers[0].IsRightAnswer());
}

// Twenty stages of five questions ask 300 pairs; no left word twice, so a pair is linked by it alone.
TEST(AntonymQuestionsTest, TheShippedFileFeedsAWholeRun)
{
    engine::Resources::Reset();
    const List<AntonymQuestionData> pairs =
        QuestionResource::Load<AntonymQuestions>(AntonymQuestions::ResourcePath).antonymQuestion;
    // 20 stages of 5 questions with 3 pairs each need 300 pairs, since none is asked twice in a
    // run.
    EXPECT_GE(pairs.Count(), AntonymQuestionStageDataList::StageMax * 5 * 3);
    std::set<std::u16string> words;
    for (const auto& pair : pairs) {
        // The insert reports false for a word already seen, and the message then names the
        // repeated word.
        EXPECT_TRUE(words.insert(pair.questionKanji).second) << engine::ToUtf8(pair.questionKanji);
        EXPECT_FALSE(pair.antonymKanji.empty());
        EXPECT_FALSE(pair.questionRead.empty());
    }
    Condition condition;
    // One condition goes through all 100 draws, so a shortage of pairs would end the test with the
    // draw's exception.
    for (int question = 0; question < AntonymQuestionStageDataList::StageMax * 5; ++question)
        AntonymQuestionDraw::SettingQuestionData(condition, pairs);
    EXPECT_EQ(AntonymQuestionStageDataList::Stage(20).answerLimitTime, 30);
    EXPECT_EQ(AntonymQuestionStageDataList::Stage(20).answerSelectionNum, 6);
}

TEST(AntonymSuspendFileTest, KeepsTheCellsAndJudgementsInTheirFieldOrder)
{
    auto condition = std::make_shared<Condition>(Asked());
    // Right cell 1 shows pair 0, so this is a correct connection, and it leaves a judgement on
    // each side for the file to keep.
    condition->Connect(0, 1);
    condition->currentGameState = Condition::State::WatchedAnswer;
    condition->currentUseHint = true; // not part of the file
    const auto back = MessagePackSerializer::Unpack<std::shared_ptr<Condition>>(MessagePackSerializer::Pack(condition));
    EXPECT_EQ(back->currentQuestions[2].antonymKanji, u"減少");
    EXPECT_EQ(back->rightCellCurrentQuestionIndexs, (Condition::CellIndexes {2, 0, 1}));
    EXPECT_EQ(back->judgeStateLines[0], Judge::Correct);
    EXPECT_EQ(back->judgeStateRightLines[1], Judge::Correct);
    EXPECT_EQ(back->currentGameState, Condition::State::WatchedAnswer);
    // The hint flag was true before the save, so false shows that it was left out and came back at
    // its default.
    EXPECT_FALSE(back->currentUseHint);

    std::vector<std::string> names;
    MessagePackSerializer::ForEachSerialisedField<Condition>([&](const auto& field) { names.emplace_back(field.name); });
    // The positions below fix the order of the suspend file, so a new or moved member shows up
    // here first.
    ASSERT_EQ(names.size(), 21u);
    EXPECT_EQ(names[11], "leftCellCurrentQuestionIndexs");
    EXPECT_EQ(names[18], "judgeStateLines");
    EXPECT_EQ(names.back(), "isRightedAnswer");
}

} // namespace
} // namespace game::test
