// Writing kanji from a radical, its data and play state: the stage table, the shipped questions and
// the checks that refuse a faulty file, the per-level pick-up across stages, the cells (write,
// clear, shown answers, hint) and the suspend file with every field.
#include "Framework/ArgumentException.h"
#include "Framework/GameRandom.h"
#include "Models/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteModeDataManager.h"
#include "Services/KanjiSubGame/BushuKanjiWriteQuestionTransactionService.h"
#include "game/Data/File/SaveFolderFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace game::test {
namespace {
using Status = BushuKanjiAnswerStatus;
using Stage = BushuKanjiWriteStage;

// The level given here counts from 1, whereas the level indexes used by the stage table and the
// shuffled lists count from 0.
BushuKanjiWriteQuestionDataList Question(int level, std::u16string name, List<std::u16string> kanji)
{
    BushuKanjiWriteQuestionDataList question;
    question.answerLevel = level;
    question.bushuName = std::move(name);
    question.bushuKanjiList = std::move(kanji);
    return question;
}

// Five kanji for every level, one question each, and extra level-2 questions.
List<BushuKanjiWriteQuestionDataList> SmallData(int levelTwoQuestions = 1)
{
    List<BushuKanjiWriteQuestionDataList> data;
    // With the default argument each level has one question at index level - 1, which the tests
    // below rely on when they change entries 1 and 4. Extra level-2 questions sit next to the
    // first, from index 1 on.
    for (int level = 1; level <= 5; ++level)
        for (int n = 0; n < (level == 2 ? levelTwoQuestions : 1); ++n)
            data.Add(Question(level, u"r" + std::u16string(1, static_cast<char16_t>(u'0' + level)),
                {u"甲", u"乙", u"丙", u"丁", u"戊"}));
    return data;
}

// Prepares a condition without a manager: the accepted kanji first, then the given number of empty
// cells, with the first cell as the current one.
BushuKanjiWriteCondition ConditionWithCells(std::initializer_list<const char16_t*> accepted, int cells)
{
    BushuKanjiWriteCondition condition;
    List<std::u16string> kanji;
    for (const char16_t* k : accepted)
        kanji.Add(k);
    condition.SetQuestionAnswerKanjiList(kanji);
    condition.InitAnswerInfoList(cells);
    return condition;
}

// Reads the row from left to right, so that one comparison covers the status of every cell.
std::vector<Status> Statuses(const BushuKanjiWriteCondition& condition)
{
    std::vector<Status> statuses;
    for (const auto& cell : condition.questionAnswerInfoListData())
        statuses.push_back(cell->AnswerStatus());
    return statuses;
}

// Stage and level indexes both count from 0, and the level is the stage index divided by two. The
// cell count does not step with the level: stages 2 and 3 share level index 1 but have three and
// four cells.
TEST(BushuKanjiWriteStageTest, TwoStagesALevelWithThreeToFiveCells)
{
    const int levels[] {0, 0, 1, 1, 2, 2, 3, 3, 4, 4};
    const int cells[] {3, 3, 3, 4, 4, 4, 5, 5, 5, 5};
    for (int s = 0; s < Stage::cBushuKanjiWriteStageMax; ++s) {
        EXPECT_EQ(Stage::AnswerLevelIndexAtStageIndex(s), levels[s]) << s;
        EXPECT_EQ(Stage::BushuKanjiWriteQuestionAnswerNumAtStageIndex(s), cells[s]) << s;
    }
    // The larger of the level's two stages counts, here 4 from stage 3. A question can appear in
    // either stage, so it needs kanji for the larger one.
    EXPECT_EQ(Stage::MaxAnswerNumAtLevelIndex(1), 4);
    EXPECT_EQ(Stage::MaxAnswerNumAtLevelIndex(4), 5);
}

TEST(BushuKanjiWriteQuestionDataTest, TheShippedQuestionsLoadWithEveryLevelFilled)
{
    const auto questions = BushuKanjiWriteQuestionDataLists::Load();
    ASSERT_GT(questions.Count(), 0);
    std::set<int> levels;
    for (const auto& question : questions) {
        levels.insert(question.answerLevel);
        EXPECT_FALSE(question.bushuName.empty());
        // The cells use each kanji once, so a repeat would make the list look longer than it is:
        // five entries with one repeated could fill only four cells.
        std::set<std::u16string> distinct(question.bushuKanjiList.begin(), question.bushuKanjiList.end());
        EXPECT_EQ(static_cast<int>(distinct.size()), question.bushuKanjiList.Count()) << "no kanji twice";
    }
    EXPECT_EQ(levels, (std::set<int> {1, 2, 3, 4, 5}));
}

// Each of the three lists has one fault and is otherwise the valid small data, so each must be
// refused for that fault alone.
TEST(BushuKanjiWriteQuestionDataTest, AFileThatWouldIndexAnEmptyLevelOrRunOutOfKanjiIsRefused)
{
    auto emptyLevel = SmallData();
    emptyLevel.RemoveAt(4); // no level-5 question
    auto fewKanji = SmallData();
    // The entry is copied, shortened and set back. Three kanji would do for the level's first
    // stage but not for its second.
    auto shortQuestion = fewKanji[1];
    shortQuestion.bushuKanjiList = {u"甲", u"乙", u"丙"}; // level 2 has a stage of four cells
    fewKanji.Set(1, shortQuestion);
    auto badLevel = SmallData();
    // Five kanji are enough for any stage, which leaves the level, outside 1 to 5, as the only
    // fault.
    badLevel.Add(Question(6, u"r6", {u"甲", u"乙", u"丙", u"丁", u"戊"}));
    for (const auto& data : {emptyLevel, fewKanji, badLevel})
        EXPECT_THROW(BushuKanjiWriteQuestionDataLists::Validate(data), ArgumentException);
    // The control: the unchanged data passes, so the refusals above come from the changes made to
    // it.
    EXPECT_NO_THROW(BushuKanjiWriteQuestionDataLists::Validate(SmallData()));
}

// Two stages of five questions draw on four level-2 questions. Stage 2 asks dealt 0, 1, 2, 3 and 0
// again; stage 3 goes on with dealt 1 instead of starting over, so the pick-up position must
// belong to the run and not to the stage.
TEST(BushuKanjiWriteConditionTest, ALevelsListIsDealtRoundAcrossItsTwoStagesAndTotalsCarryOver)
{
    GameRandom::SetGenerator([](int min, int) { return min; });
    BushuKanjiWriteModeDataManager manager;
    manager.SetQuestionDataList(SmallData(4));
    // The flag true starts a new run. The call for stage 3 passes false, which has to keep the
    // dealt order, the pick-up position and the totals.
    manager.BushuKanjiWriteQuestionModeStageStartInit(2, true);
    // Fetched once and used for both stages: the manager goes on working on this same object, as
    // the change from three to four cells seen through it shows.
    const auto condition = manager.GetBushuKanjiWriteConditionClass();
    const List<std::int32_t> dealt = condition->GetShuffledQuestionNumberList(1);
    ASSERT_EQ(dealt.Count(), 4);
    std::vector<int> asked;
    for (int stage = 2; stage <= 3; ++stage) {
        if (stage == 3) {
            // Stands in for the result of stage 2. The totals of 70 and 12.5 must survive the next
            // init, while the stage score of 40 must drop to 0.
            condition->GetKanjiGameResultRecordDataClass()->SetTotalScoreValue(70);
            condition->GetKanjiGameResultRecordDataClass()->SetTotalPlayTime(12.5f);
            condition->GetKanjiGameResultRecordDataClass()->SetScoreValue(40);
            manager.BushuKanjiWriteQuestionModeStageStartInit(stage, false);
        }
        EXPECT_EQ(condition->AnswerMojiNum(), stage == 2 ? 3 : 4);
        for (int q = 0; q < Stage::QuestionsPerStage; ++q) {
            manager.SetNewQuestionData();
            asked.push_back(condition->QuestionDataNumber());
        }
    }
    const std::vector<int> expected {dealt[0], dealt[1], dealt[2], dealt[3], dealt[0], dealt[1], dealt[2], dealt[3],
        dealt[0], dealt[1]};
    EXPECT_EQ(asked, expected);
    const auto& record = *condition->GetKanjiGameResultRecordDataClass();
    EXPECT_EQ(record.TotalScoreValue(), 70);
    EXPECT_FLOAT_EQ(record.TotalPlayTime(), 12.5f);
    EXPECT_EQ(record.ScoreValue(), 0);
    // Five and not ten after ten questions, since the result list is laid out anew for each stage.
    EXPECT_EQ(condition->GetBushuKanjiWriteQuestionResultDataNum(), 5);
    GameRandom::SetGenerator(nullptr);
}

TEST(BushuKanjiWriteConditionTest, CellsTakeWritingsClearsAndShownAnswersByTheirStatus)
{
    auto condition = ConditionWithCells({u"海", u"池", u"港", u"湖", u"波"}, 4);
    // Files 港 as used. SetAnswerInfoData only fills the cell, so this separate call is what keeps
    // the kanji from being shown again later.
    condition.AddQuestionAnswerInputList(u"港");
    condition.SetAnswerInfoData(0, u"港", true);
    // Despite its name this is more than a question: it moves the current position to the next
    // cell and returns whether there was one. Clears and hints act on that position.
    ASSERT_TRUE(condition.IsNextAnswerPosition());
    condition.SetAnswerInfoData(1, u"木", false);
    // A wrong writing is stored with its colour tag, so text to be compared has to go through
    // GetAnswerStringWithoutTag.
    EXPECT_EQ(condition.questionAnswerInfoListData()[1]->InfoString(), u"<color=red>木</color>");
    EXPECT_EQ(condition.questionAnswerInfoListData()[1]->GetAnswerStringWithoutTag(), u"木");
    condition.ClearCurrentAnswerPosition();
    EXPECT_EQ(condition.questionAnswerInfoListData()[1]->InfoString(), u"〇");

    // The answers shown pass the written cell by and use each kanji once.
    condition.SetQuestionAnswerDisp();
    EXPECT_EQ(Statuses(condition),
        (std::vector<Status> {Status::enBushuKanjiAnswerCorrect, Status::enBushuKanjiAnswerPass,
            Status::enBushuKanjiAnswerPass, Status::enBushuKanjiAnswerPass}));
    // Of the five accepted kanji 港 is already used, so cells 1 to 3 receive 海, 池 and 湖 in list
    // order, and 波 is left over.
    EXPECT_EQ(condition.questionAnswerInfoListData()[1]->GetAnswerStringWithoutTag(), u"海");
    EXPECT_EQ(condition.questionAnswerInfoListData()[3]->GetAnswerStringWithoutTag(), u"湖");

    // Written over a shown answer: 4 when right, 5 when wrong; a clear there lays the answers out again.
    condition.AddQuestionAnswerInputList(u"湖");
    condition.SetAnswerInfoData(1, u"湖", true);
    // With 港 and 湖 both used, the second layout leaves cells 0 and 1 alone and puts 海 and 池 into
    // cells 2 and 3.
    condition.SetQuestionAnswerDisp();
    ASSERT_TRUE(condition.IsNextAnswerPosition());
    condition.SetAnswerInfoData(2, u"木", false);
    EXPECT_EQ(Statuses(condition),
        (std::vector<Status> {Status::enBushuKanjiAnswerCorrect, Status::enBushuKanjiAnswerPassCorrect,
            Status::enBushuKanjiAnswerPassIncorrect, Status::enBushuKanjiAnswerPass}));
    // Cell 2 held a shown answer before the wrong writing, so the clear brings 海 back in red
    // instead of the empty circle that cell 1 got earlier.
    condition.ClearCurrentAnswerPosition();
    EXPECT_EQ(condition.questionAnswerInfoListData()[2]->InfoString(), u"<color=red>海</color>");
    EXPECT_EQ(condition.questionAnswerInfoListData()[3]->InfoString(), u"<color=red>池</color>");
    EXPECT_EQ(condition.GetAnswerNormalCorrectNum(), 1) << "a cell written over a shown answer is not counted";
}

// 海 is used by the first cell, so the hints give 池 and then 港. The hint marks its kanji as used
// itself, as nothing else files them between the two calls. Unlike a shown answer it appears
// without the red tag.
TEST(BushuKanjiWriteConditionTest, TheHintTakesTheFirstUnusedKanjiUntilNoneIsLeft)
{
    auto condition = ConditionWithCells({u"海", u"池", u"港"}, 3);
    condition.AddQuestionAnswerInputList(u"海");
    condition.SetAnswerInfoData(0, u"海", true);
    ASSERT_TRUE(condition.IsNextAnswerPosition());
    ASSERT_TRUE(condition.SetQuestionHintDisp());
    EXPECT_EQ(condition.questionAnswerInfoListData()[1]->InfoString(), u"池");
    EXPECT_EQ(condition.questionAnswerInfoListData()[1]->AnswerStatus(), Status::enBushuKanjiAnswerHint);
    condition.ClearCurrentAnswerPosition();
    EXPECT_EQ(condition.questionAnswerInfoListData()[1]->InfoString(), u"池") << "a hint survives a clear";
    ASSERT_TRUE(condition.IsNextAnswerPosition());
    ASSERT_TRUE(condition.SetQuestionHintDisp());
    EXPECT_FALSE(condition.SetQuestionHintDisp()) << "every accepted kanji used";
    // At the last cell the move is refused and the position stays at 2, so it cannot run past the
    // three cells.
    EXPECT_FALSE(condition.IsNextAnswerPosition());
    EXPECT_EQ(condition.AnswerPosition(), 2);
}

class BushuKanjiWriteFileTest : public SaveFolderFixture {};

TEST_F(BushuKanjiWriteFileTest, TheSuspendFileKeepsTheQuestionTheListsAndTheEntries)
{
    BushuKanjiWriteModeDataManager manager;
    manager.SetQuestionDataList(SmallData(3));
    // Stage 3 uses level index 1 and has four cells; three level-2 questions give that level a
    // shuffled list worth comparing after the load.
    manager.BushuKanjiWriteQuestionModeStageStartInit(3, true);
    manager.SetNewQuestionData();
    const auto condition = manager.GetBushuKanjiWriteConditionClass();
    condition->SetAnswerInfoData(0, u"乙", true);
    condition->AddQuestionAnswerInputList(u"乙");
    (void)condition->IsNextAnswerPosition();
    // Copies the cells into the first result entry, which lets the last check follow the writing
    // through the nested lists as well.
    condition->BushuKanjiWriteResultDataList()[0]->SetAnswerInfoList(condition->questionAnswerInfoListData());
    condition->BushuKanjiWriteResultDataList()[0]->answerType = BushuKanjiWriteAnswerType::eHintCorrect;
    condition->GetKanjiGameResultRecordDataClass()->SetTotalScoreValue(90);

    BushuKanjiWriteQuestionTransactionService service;
    // The scene is saved along with the condition and comes back in its sceneType.
    service.SaveCondition(condition, SceneTransitionManager::Scenes::Type::BushuNameWriteQuestion);
    const auto loaded = service.LoadCondition();
    // The result is optional; the assertion ends the test here when nothing was loaded, before Get
    // is used.
    ASSERT_TRUE(loaded.IsDefined());
    const BushuKanjiWriteCondition& back = *loaded.Get();
    EXPECT_EQ(back.sceneType, SceneTransitionManager::Scenes::Type::BushuNameWriteQuestion);
    EXPECT_EQ(back.CurrentStageNo(), 3);
    EXPECT_EQ(back.AnswerMojiNum(), 4);
    EXPECT_EQ(back.QuestionDataNumber(), condition->QuestionDataNumber());
    // One step was taken before saving, so the entry goes on at cell 1, which also carries the
    // underline checked below.
    EXPECT_EQ(back.AnswerPosition(), 1);
    EXPECT_TRUE(back.IsExistQuestionAnswerKanjiList(u"乙"));
    EXPECT_EQ(back.GetQuestionCorrectKanjiList().Count(), 5);
    ASSERT_EQ(back.questionAnswerInfoListData().Count(), 4);
    EXPECT_EQ(back.questionAnswerInfoListData()[0]->AnswerStatus(), Status::enBushuKanjiAnswerCorrect);
    EXPECT_TRUE(back.questionAnswerInfoListData()[1]->IsUnderLineVisible());
    // Every level is compared, not just the one in play, because the later stages of the resumed
    // run deal from the other lists.
    for (int level = 0; level < 5; ++level)
        EXPECT_EQ(back.GetShuffledQuestionNumberList(level).ToArray(),
            condition->GetShuffledQuestionNumberList(level).ToArray()) << level;
    EXPECT_EQ(back.PickupIndexList().ToArray(), condition->PickupIndexList().ToArray());
    EXPECT_EQ(back.GetKanjiGameResultRecordDataClass()->TotalScoreValue(), 90);
    // Only one question was asked, yet five entries come back: the list is laid out for the whole
    // stage when it starts.
    ASSERT_EQ(back.GetBushuKanjiWriteQuestionResultDataNum(), 5);
    EXPECT_EQ(back.BushuKanjiWriteResultDataList()[0]->answerType, BushuKanjiWriteAnswerType::eHintCorrect);
    EXPECT_EQ(back.BushuKanjiWriteResultDataList()[0]->GetQuestionAnswerInfoDataList()[0]->InfoString(), u"乙");
}

} // namespace
} // namespace game::test
