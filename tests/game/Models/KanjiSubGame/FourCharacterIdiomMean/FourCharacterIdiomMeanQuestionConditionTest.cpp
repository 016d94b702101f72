// The idiom-from-meaning quiz's play state: the stage table, the bounded idiom and choice draw on a
// tiny list, the halving, the scoring and stage end, and the suspend file with its idioms.
#include "Framework/ArgumentException.h"
#include "Framework/Storage/File/MessagePackSerializer.h"
#include "Models/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanQuestionDraw.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace game::test {
namespace {

using Condition = FourCharacterIdiomMeanQuestionCondition;
using Stages = FourCharacterIdiomMeanStageData;

// Stage takes the 1-based stage number itself, and Level counts from 0, so the five levels are 0
// to 4.
TEST(FourCharacterIdiomMeanStageTest, LevelChoicesAndSecondsOfEachStage)
{
    // The level does not simply rise with the stage: it falls from 2 at stage 6 to 0 at stage 7,
    // and from 4 at stage 20 to 2 at stage 21. Stage 16 has 20 seconds between neighbours with 30,
    // and eight choices begin at stage 21.
    const struct {
        int stage, level, choices;
        float seconds;
    } rows[] = {{1, 0, 6, 30}, {2, 0, 6, 30}, {3, 1, 6, 30}, {6, 2, 6, 30}, {7, 0, 6, 30}, {9, 3, 6, 30},
        {12, 1, 6, 30}, {14, 2, 6, 30}, {15, 3, 6, 30}, {16, 3, 6, 20}, {17, 4, 6, 30}, {20, 4, 6, 30},
        {21, 2, 8, 30}, {22, 2, 8, 30}, {23, 3, 8, 30}, {24, 3, 8, 30}, {25, 4, 8, 30}, {30, 4, 8, 30}};
    for (const auto& row : rows) {
        const FourCharacterIdiomMeanStage& stage = Stages::Stage(row.stage);
        EXPECT_EQ(stage.StageNo(), row.stage);
        EXPECT_EQ(stage.Level(), row.level) << "stage " << row.stage;
        EXPECT_EQ(stage.ChoiceNum(), row.choices) << "stage " << row.stage;
        EXPECT_FLOAT_EQ(stage.TimeLimit(), row.seconds) << "stage " << row.stage;
    }
    EXPECT_EQ(Stages::StageList().size(), 30u);
}

// Five levels of blockSize idioms (plus two past the last whole block, which no level reaches).
List<std::shared_ptr<FourCharacterIdiom>> Idioms(int blockSize)
{
    List<std::shared_ptr<FourCharacterIdiom>> idioms;
    // A blockSize of 9 makes 47 idioms, of which the levels reach 0 to 44. A blockSize of 0 still
    // makes two idioms, but its blocks are empty.
    for (int i = 0; i < blockSize * Stages::LevelTotal + 2; ++i) {
        auto idiom = std::make_shared<FourCharacterIdiom>();
        // The index equals the position in the list, which lets the tests compare it with the
        // condition's currentIndex.
        idiom->GlobalIndex = i;
        // The text has four characters like a real idiom, but its digit repeats every ten idioms,
        // so it does not identify one. The meaning below differs for each index.
        idiom->QuestionText = u"熟語" + std::u16string(1, static_cast<char16_t>(u'０' + i % 10)) + u"字";
        idiom->MeanString = u"意味[BR]" + std::u16string(1, static_cast<char16_t>(u'a' + i));
        idioms.Add(idiom);
    }
    return idioms;
}

TEST(FourCharacterIdiomMeanDrawTest, EveryIdiomOfTheLevelOnceWithDistinctChoicesOfItsBlockThenTheArgumentError)
{
    const auto idioms = Idioms(9);
    const FourCharacterIdiomMeanStage& stage = Stages::Stage(23); // level 3, eight choices: indexes 27-35
    Condition condition;
    std::set<int> asked;
    // Nine draws match the nine idioms of the block. No answer is recorded in between, so the draw
    // itself has to remember in the condition what it has asked.
    for (int i = 0; i < 9; ++i) {
        FourCharacterIdiomMeanQuestionDraw::SettingQuestionData(condition, idioms, stage);
        asked.insert(condition.currentIndex);
        // This compares pointers: the question is the list's own idiom, not a copy of it.
        EXPECT_EQ(condition.currentQuestion, idioms[condition.currentIndex]);
        const List<std::int32_t>& buttons = condition.choicedIndexList;
        // Eight buttons from a block of nine leave one idiom out each time. By the ninth draw the
        // other eight have all been asked, so idioms already asked must still be allowed as wrong
        // choices.
        ASSERT_EQ(buttons.Count(), 8);
        EXPECT_EQ(buttons[condition.rightAnswerChoiceIndex], condition.currentIndex);
        EXPECT_EQ(std::set<int>(buttons.begin(), buttons.end()).size(), 8u) << "no idiom twice";
        // Level 3 starts at 3 x 9 = 27 and ends before 36, and the wrong choices have to stay
        // inside that block too.
        for (int index : buttons) {
            EXPECT_GE(index, 27);
            EXPECT_LT(index, 36);
        }
    }
    EXPECT_EQ(asked.size(), 9u);
    // The tenth draw could still fill its buttons, but no idiom is left to ask.
    EXPECT_THROW(FourCharacterIdiomMeanQuestionDraw::SettingQuestionData(condition, idioms, stage), ArgumentException)
        << "the level is used up: an error, never an endless redraw";
}

TEST(FourCharacterIdiomMeanDrawTest, ABlockSmallerThanTheChoicesIsTheArgumentError)
{
    Condition condition;
    // Blocks of seven cannot fill the eight choices of stage 30, although none of their idioms has
    // been asked yet.
    EXPECT_THROW(
        FourCharacterIdiomMeanQuestionDraw::SettingQuestionData(condition, Idioms(7), Stages::Stage(30)), ArgumentException);
    // Two idioms over five levels give blocks of 0, the extreme case of the same rule.
    EXPECT_THROW(FourCharacterIdiomMeanQuestionDraw::SettingQuestionData(condition, Idioms(0), Stages::Stage(1)),
        ArgumentException);
}

TEST(FourCharacterIdiomMeanHalvingTest, HalfTheButtonsGoTheTappedOneFirstNeverTheRightOne)
{
    // A tapped value of -1 means that no button was tapped before the halving.
    const struct {
        int choices, tapped;
    } cases[] = {{6, -1}, {6, 0}, {6, 5}, {8, -1}, {8, 3}};
    for (const auto& c : cases) {
        for (int right = 0; right < c.choices; ++right) {
            // The tapped button must go and the right one must stay, so a case where they are the
            // same has no valid result.
            if (right == c.tapped)
                continue;
            Condition condition;
            condition.rightAnswerChoiceIndex = right;
            // The flag and the disabled list start with leftovers on purpose. If the halving only
            // added to the list, the count would be one too high and the right button would be
            // among the disabled ones.
            condition.isRightedAnswer = true;
            condition.choiceButtonDisableIndexList.Add(right);
            condition.SetDisableIndexForChoicesHalf(c.choices, c.tapped);
            const List<std::int32_t>& disabled = condition.choiceButtonDisableIndexList;
            // The tapped button is part of the half, not an extra: six choices lose three and
            // eight lose four, with or without a tap.
            ASSERT_EQ(disabled.Count(), c.choices / 2) << c.choices << " choices";
            EXPECT_EQ(std::set<int>(disabled.begin(), disabled.end()).size(), static_cast<std::size_t>(c.choices / 2));
            EXPECT_FALSE(disabled.Contains(right));
            if (c.tapped != -1) {
                // The tapped button takes the first place in the list, so its position can be
                // relied on.
                EXPECT_EQ(disabled[0], c.tapped);
            }
            EXPECT_TRUE(condition.currentUseHint);
            EXPECT_FALSE(condition.isRightedAnswer);
        }
    }
}

TEST(FourCharacterIdiomMeanScoringTest, PointsAndBonusByHintAndGaugeStage)
{
    // A right answer scores 20, or 10 with a hint, and the bonus is that score times the rate: 20
    // x 2 = 40, 10 x 1 = 10, and 0 at rate 0. A hint also halves the clear point to 0.5.
    const struct {
        bool hint;
        int rate, score, bonus;
        float clear;
    } cases[] = {{false, 2, 20, 40, 1}, {true, 1, 10, 10, 0.5f}, {false, 0, 20, 0, 1}, {true, 2, 10, 20, 0.5f}};
    for (const auto& c : cases) {
        Condition condition;
        condition.SetResultStartInit(Condition::QuestionsPerStage);
        condition.StartQuestion();
        // The halving is what marks the question as hinted, and it must come before RightedAnswer,
        // which scores by that mark.
        if (c.hint)
            condition.SetDisableIndexForChoicesHalf(6, -1);
        // The time is set by hand since no clock runs here; the answer adds it to the record's
        // play time.
        condition.questionPassTime = 3.5f;
        condition.RightedAnswer(c.rate);
        const KanjiGameResultRecordData& record = condition.resultRecordData();
        EXPECT_EQ(record.ScoreValue(), c.score);
        EXPECT_EQ(record.BonusScoreValue(), c.bonus);
        EXPECT_FLOAT_EQ(record.StageClearCount(), c.clear);
        EXPECT_FLOAT_EQ(record.PlayTime(), 3.5f);
        EXPECT_EQ(condition.rightedCount, 1);
    }
}

// A stage of five questions at stageNo, each answered right or shown as given; returns the closed record.
KanjiGameResultRecordData PlayStage(Condition& condition, const std::vector<bool>& rightAnswers, int stageNo)
{
    condition.currentStageNo = stageNo;
    for (bool right : rightAnswers) {
        condition.StartQuestion();
        if (right)
            condition.RightedAnswer(0);
        else
            condition.WatchedAnswer();
        // Each answer is added to the list after it has been given, shown ones included, so the
        // stage ends with one entry per question.
        condition.AddQuestionAnswerList();
    }
    // This closes the record: the stage's clear state and cleared stage number are read only after
    // it.
    condition.SetFinishQuestionAnswerRecord();
    return condition.resultRecordData();
}

TEST(FourCharacterIdiomMeanStageEndTest, ClearedAtFourClearPointsAndTheClearedStageNumber)
{
    // Each unhinted right answer is worth one clear point. Four reach the limit, so stage 3
    // becomes the cleared stage; three do not, and the number stays at the stage before, 2.
    const struct {
        std::vector<bool> rights;
        bool cleared;
        int clearStageNo;
    } cases[] = {{{true, true, true, true, false}, true, 3}, {{true, true, true, false, false}, false, 2}};
    for (const auto& c : cases) {
        Condition condition;
        condition.questionMaxCount = 5;
        condition.SetResultStartInit(5);
        const KanjiGameResultRecordData record = PlayStage(condition, c.rights, 3);
        EXPECT_EQ(record.IsStageCleared(), c.cleared);
        EXPECT_EQ(record.ClearStageNo(), c.clearStageNo);
        EXPECT_EQ(condition.questionAnswers.Count(), 5);
    }
}

TEST(FourCharacterIdiomMeanStageEndTest, APerfectStageNeedsFiveRightAnswersWithoutAHint)
{
    // -1 matches no question, so that run has no hint. With 2 the third question is hinted: the
    // clear points are 4 + 0.5 = 4.5, enough to clear the stage but not to make it perfect.
    for (const int hinted : {-1, 2}) {
        Condition condition;
        condition.questionMaxCount = 5;
        for (int i = 0; i < 5; ++i) {
            condition.StartQuestion();
            if (i == hinted)
                condition.SetDisableIndexForChoicesHalf(6, -1);
            condition.RightedAnswer(0);
            condition.AddQuestionAnswerList();
        }
        EXPECT_EQ(condition.IsPerfectStage(), hinted == -1);
    }
}

TEST(FourCharacterIdiomMeanSuspendFileTest, KeepsTheRunWithItsIdiomsAsMapsOfTheirFourFields)
{
    const auto idioms = Idioms(9);
    auto condition = std::make_shared<Condition>();
    condition->SetResultStartInit(5);
    FourCharacterIdiomMeanQuestionDraw::SettingQuestionData(*condition, idioms, Stages::Stage(1));
    condition->StartQuestion();
    // The halving comes before the answer is added, so that the entry in the history carries the
    // hint as well. It also disables three of the six buttons, the count checked after loading.
    condition->SetDisableIndexForChoicesHalf(6, -1);
    condition->currentGameState = Condition::GameState::AnswerHalfEntry;
    condition->AddQuestionAnswerList();
    // Unpacking builds new objects, so the idioms are compared field by field and not by pointer.
    const auto back = MessagePackSerializer::Unpack<std::shared_ptr<Condition>>(MessagePackSerializer::Pack(condition));
    EXPECT_EQ(back->currentQuestion->QuestionText, condition->currentQuestion->QuestionText);
    EXPECT_EQ(back->currentQuestion->MeanString, condition->currentQuestion->MeanString);
    EXPECT_EQ(back->currentQuestion->GlobalIndex, condition->currentIndex);
    EXPECT_EQ(back->questionAnswers[0].fourCharacterIdiom->QuestionText, condition->currentQuestion->QuestionText);
    EXPECT_EQ(back->questionAnswers[0].Index(), condition->currentIndex);
    EXPECT_TRUE(back->questionAnswers[0].IsUseHint());
    EXPECT_EQ(back->choicedIndexList.Count(), 6);
    EXPECT_EQ(back->choiceButtonDisableIndexList.Count(), 3);
    EXPECT_EQ(back->currentGameState, Condition::GameState::AnswerHalfEntry);

    std::vector<std::string> idiomFields;
    // The vectors are compared in order, so renaming, adding or moving an idiom field fails here.
    MessagePackSerializer::ForEachSerialisedField<FourCharacterIdiom>(
        [&](const auto& field) { idiomFields.emplace_back(field.name); });
    EXPECT_EQ(idiomFields, (std::vector<std::string> {"GlobalIndex", "ReadString", "MeanString", "QuestionText"}));
    std::vector<std::string> names;
    MessagePackSerializer::ForEachSerialisedField<Condition>([&](const auto& field) { names.emplace_back(field.name); });
    // The count is asserted first because the fixed positions are read next. A field put in before
    // currentGameState would shift every later name.
    ASSERT_EQ(names.size(), 19u);
    EXPECT_EQ(names[11], "currentGameState");
    EXPECT_EQ(names[12], "currentQuestion");
    EXPECT_EQ(names.back(), "isRightedAnswer");
}

} // namespace
} // namespace game::test
