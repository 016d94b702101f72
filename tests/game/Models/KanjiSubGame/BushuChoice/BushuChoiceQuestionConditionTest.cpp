// The radical-name quiz's play state: the stage table, the scoring of right answers, shown answers and
// stage ends, the bounded question and choice draw on a tiny data set, and the suspend file.
#include "Framework/ArgumentException.h"
#include "Framework/GameRandom.h"
#include "Framework/Storage/File/MessagePackSerializer.h"
#include "Models/KanjiSubGame/BushuChoice/BushuChoiceQuestionDraw.h"
#include "Models/KanjiSubGame/BushuChoice/BushuChoiceQuestionStageData.h"

#include <gtest/gtest.h>

#include <set>

namespace game::test {
namespace {

using Condition = BushuChoiceQuestionCondition;

// The level is (stage - 1) / 3 + 1 in whole numbers, capped at 9: stage 24 gives 8 and stage 25
// gives 9, while stage 30 would give 10 but stays at 9. The rows take both sides of such borders.
TEST(BushuChoiceQuestionStageDataTest, ThreeStagesALevelAndTheLastSixAtLevelNine)
{
    const struct {
        int stage, level;
    } rows[] = {{1, 1}, {3, 1}, {4, 2}, {12, 4}, {22, 8}, {24, 8}, {25, 9}, {30, 9}};
    for (const auto& row : rows) {
        EXPECT_EQ(BushuChoiceQuestionStageData::Stage(row.stage).Level(), row.level) << "stage " << row.stage;
        EXPECT_EQ(BushuChoiceQuestionStageData::Stage(row.stage).StageNo(), row.stage);
        EXPECT_FLOAT_EQ(BushuChoiceQuestionStageData::Stage(row.stage).TimeLimit(), 20.0f);
    }
    EXPECT_EQ(BushuChoiceQuestionStageData::StageList().size(), 30u);
}

class BushuChoiceScoringTest : public ::testing::Test {
protected:
    BushuChoiceScoringTest() { condition.SetResultStartInit(Condition::QuestionsPerStage); }

    // One question: a miss first when missed, then right at the gauge's bonus rate (or shown when rate < 0).
    void Question(bool missed, int rate, float seconds = 3)
    {
        // The order matters to the record: the question is started, its outcome settled, and only
        // then is the answer added to the stage's list.
        condition.StartQuestion();
        // Set by hand in place of a running timer; this is the time that ends up in the record's
        // play time.
        condition.questionPassTime = seconds;
        if (missed)
            condition.UseHint();
        if (rate >= 0)
            condition.RightedAnswer(rate);
        else
            condition.WatchedAnswer();
        condition.AddQuestionAnswerList();
    }

    KanjiGameResultRecordData& Record() { return condition.resultRecordData(); }

    Condition condition;
};

// The base is 20 points, or 10 after a miss, and the bonus is the base times the gauge rate: a
// missed question at rate 2 scores 10 with a bonus of 20. A miss also halves the clear point from
// 1 to 0.5.
TEST_F(BushuChoiceScoringTest, ARightAnswerScoresTwentyOrTenAfterAMissWithTheGaugeBonus)
{
    const struct {
        bool missed;
        int rate, score, bonus;
        float clear;
    } cases[] = {{false, 2, 20, 40, 1.0f}, {false, 1, 20, 20, 1.0f}, {false, 0, 20, 0, 1.0f}, {true, 2, 10, 20, 0.5f},
        {true, 1, 10, 10, 0.5f}, {true, 0, 10, 0, 0.5f}};
    for (const auto& c : cases) {
        // A new condition for each case, because score, bonus and clear points add up within one.
        Condition fresh;
        fresh.SetResultStartInit(5);
        fresh.StartQuestion();
        if (c.missed)
            fresh.UseHint();
        fresh.RightedAnswer(c.rate);
        EXPECT_EQ(fresh.resultRecordData().ScoreValue(), c.score);
        EXPECT_EQ(fresh.resultRecordData().BonusScoreValue(), c.bonus);
        EXPECT_FLOAT_EQ(fresh.resultRecordData().StageClearCount(), c.clear);
    }
}

// The 20 passed here reaches the play time in full, while score and right count stay at zero. The
// question still gets an entry in the answer list, marked as not right.
TEST_F(BushuChoiceScoringTest, AShownAnswerAddsItsTimeAndNothingElse)
{
    Question(false, -1, 20);
    EXPECT_FLOAT_EQ(Record().PlayTime(), 20);
    EXPECT_EQ(Record().ScoreValue(), 0);
    EXPECT_EQ(condition.rightedCount, 0);
    EXPECT_FALSE(condition.questionAnswers[0].isRightAnswer);
}

TEST_F(BushuChoiceScoringTest, AStageIsClearedAtFourClearPoints)
{
    const struct {
        std::vector<std::pair<bool, int>> answers; // missed, rate (-1 shown)
        bool cleared, perfect;
    } cases[] = {
        {{{false, 2}, {false, 2}, {false, 2}, {false, 2}, {false, 2}}, true, true},
        {{{false, 2}, {false, 2}, {false, 2}, {false, 2}, {false, -1}}, true, false},
        {{{false, 2}, {false, 2}, {false, 2}, {true, 2}, {true, 2}}, true, false},
        {{{false, 2}, {false, 2}, {false, 2}, {true, 2}, {false, -1}}, false, false},
    };
    for (const auto& c : cases) {
        Condition fresh;
        fresh.SetResultStartInit(5);
        fresh.questionMaxCount = 5;
        // A stage other than the first, so the cleared number can be told apart: 7 when this stage
        // is cleared, otherwise 6, the one before it.
        fresh.currentStageNo = 7;
        for (const auto& [missed, rate] : c.answers) {
            fresh.StartQuestion();
            if (missed)
                fresh.UseHint();
            rate >= 0 ? fresh.RightedAnswer(rate) : fresh.WatchedAnswer();
            fresh.AddQuestionAnswerList();
        }
        EXPECT_EQ(fresh.IsPerfectStage(), c.perfect);
        fresh.SetFinishQuestionAnswerRecord();
        EXPECT_EQ(fresh.resultRecordData().IsStageCleared(), c.cleared);
        EXPECT_EQ(fresh.resultRecordData().ClearStageNo(), c.cleared ? 7 : 6);
    }
}

// The answer list and the two counters belong to a stage and start again from zero. The history
// belongs to the run, so its single entry must still be there at stage 2.
TEST_F(BushuChoiceScoringTest, TheNextStageEmptiesTheStageButKeepsTheHistory)
{
    // Level and index are set by hand since no draw takes place here; AddQuestionHistory files the
    // current question from the condition.
    condition.currentLevel = 2;
    condition.currentIndex = 4;
    condition.AddQuestionHistory();
    Question(false, 2);
    condition.SetResultNextStage();
    EXPECT_EQ(condition.currentStageNo, 2);
    EXPECT_EQ(condition.questioningCount, 0);
    EXPECT_EQ(condition.rightedCount, 0);
    EXPECT_EQ(condition.questionAnswers.Count(), 0);
    EXPECT_EQ(condition.questionHistorys.Count(), 1);
}

class BushuChoiceDrawTest : public ::testing::Test {
protected:
    // Indexes 0 to 2 form the first group and 3 to 5 the second. Two questions must not be drawn:
    // 会, although its radical is listed below, and 字, which has none listed. That leaves two
    // askable questions in each group.
    BushuChoiceDrawTest()
    {
        // Two groups of three: 海 池 会 | 林 森 字(no radical listed).
        for (const char16_t* kanji : {u"海", u"池", u"会", u"林", u"森", u"字"}) {
            auto question = std::make_shared<WriteQuestion>();
            question->SetQuestion(u"[(" + std::u16string(kanji) + u"):{かんじ}]を書く。");
            questions.Add(question);
        }
        radicals.Add(Radical(u"氵_さんずい", {u"海", u"池"}));
        radicals.Add(Radical(u"木_きへん", {u"林", u"森"}));
        radicals.Add(Radical(u"𠆢_ひとやね", {u"会"}));
        // No question uses 味; this entry brings the list to four radicals, just enough for the
        // four choices the tests ask for.
        radicals.Add(Radical(u"口_くちへん", {u"味"}));
        condition.currentLevel = 1;
    }
    // Clears the static generator so that a fixed sequence does not carry over into later tests.
    ~BushuChoiceDrawTest() override { GameRandom::SetGenerator(nullptr); }

    // The name joins the radical and its reading with an underscore; on a button 木_きへん becomes
    // (木)きへん.
    static BushuNameKanjiData Radical(std::u16string name, std::initializer_list<const char16_t*> kanji)
    {
        BushuNameKanjiData data;
        data.bushuName = std::move(name);
        for (const char16_t* k : kanji)
            data.bushuKanjiList.Add(k);
        return data;
    }

    List<std::shared_ptr<WriteQuestion>> questions;
    List<BushuNameKanjiData> radicals;
    Condition condition;
};

// Nothing between the calls files the question, so SettingQuestionData itself must remember which
// groups were asked. After two draws both are used up and the third has to throw. No generator is
// fixed, so this must hold for whatever is drawn.
TEST_F(BushuChoiceDrawTest, EachGroupIsAskedOnceThenTheDrawRaisesInsteadOfLooping)
{
    std::set<int> groups;
    for (int i = 0; i < 2; ++i) {
        BushuChoiceQuestionDraw::SettingQuestionData(condition, questions, radicals, 4);
        EXPECT_NE(condition.currentQuestion->KanjiString(), u"会");
        EXPECT_NE(condition.currentQuestion->KanjiString(), u"字");
        // Dividing by the group size gives the group: index 1 falls in group 0 and index 4 in
        // group 1. Had both draws hit the same group, the set would hold one number.
        groups.insert(condition.currentIndex / 3);
    }
    EXPECT_EQ(groups, (std::set<int> {0, 1}));
    EXPECT_THROW(BushuChoiceQuestionDraw::SettingQuestionData(condition, questions, radicals, 4), ArgumentException);
}

TEST_F(BushuChoiceDrawTest, TheChoicesAreDistinctWithTheRightRadicalAtItsButton)
{
    // Picks the last candidate each time, the upper bound being exclusive; the test guards against
    // a range so narrow that max - 1 would fall to min or below. The question is therefore 森 and
    // the right button the last of four, index 3.
    GameRandom::SetGenerator([](int min, int max) { return max - 1 > min ? max - 1 : min; });
    BushuChoiceQuestionDraw::SettingQuestionData(condition, questions, radicals, 4);
    ASSERT_EQ(condition.choicedStringList.Count(), 4);
    EXPECT_EQ(condition.rightAnswerChoiceIndex, 3);
    EXPECT_EQ(condition.choicedStringList[3], u"(木)きへん"); // 森, the last askable question
    // A set drops repeats, so four entries left means no radical is offered twice.
    std::set<std::u16string> captions(condition.choicedStringList.begin(), condition.choicedStringList.end());
    EXPECT_EQ(captions.size(), 4u);
}

// Only four radicals are listed, so a fifth distinct choice cannot be found and the draw has to
// throw.
TEST_F(BushuChoiceDrawTest, FewerRadicalsThanChoicesIsTheArgumentError)
{
    EXPECT_THROW(BushuChoiceQuestionDraw::SettingQuestionData(condition, questions, radicals, 5), ArgumentException);
}

TEST(BushuChoiceSuspendFileTest, KeepsTheRunAndTheCurrentQuestion)
{
    auto condition = std::make_shared<Condition>();
    condition->SetResultStartInit(5);
    condition->currentQuestion->SetQuestion(u"[(海):{うみ}]へ行く。");
    // Added before AddQuestionAnswerList below, because the answer entry takes its viewBushuName
    // from this caption.
    condition->choicedStringList.Add(u"(氵)さんずい");
    condition->currentState = Condition::State::WatchedAnswer;
    condition->questionHistorys.Add({3, 7});
    condition->AddQuestionAnswerList();
    // Everything checked below is read from the unpacked copy, so a field left out of the
    // serialisation would show up with its default value.
    const auto back = MessagePackSerializer::Unpack<std::shared_ptr<Condition>>(MessagePackSerializer::Pack(condition));
    EXPECT_EQ(back->currentQuestion->KanjiString(), u"海");
    EXPECT_EQ(back->currentState, Condition::State::WatchedAnswer);
    EXPECT_EQ(back->questionHistorys[0].Index(), 7);
    EXPECT_EQ(back->questionAnswers[0].viewBushuName, u"(氵)さんずい");
    std::vector<std::string> names;
    // Collects the field names in the order they are serialised. The total and the names at the
    // start, at index 14 and at the end pin that order, so adding, removing or moving a field can
    // no longer go unnoticed.
    MessagePackSerializer::ForEachSerialisedField<Condition>([&](const auto& field) { names.emplace_back(field.name); });
    ASSERT_EQ(names.size(), 23u);
    EXPECT_EQ(names.front(), "questionResultData");
    EXPECT_EQ(names[14], "currentState");
    EXPECT_EQ(names.back(), "isRightedAnswer");
}

} // namespace
} // namespace game::test
