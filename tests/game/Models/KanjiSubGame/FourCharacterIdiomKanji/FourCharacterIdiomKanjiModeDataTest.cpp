// The data side of the idiom fill-in game: the stage table, the per-level question orders with their
// cursors, the wrong-choice pool and draw, the blanks' bookkeeping, and the stage set-up.
#include <gtest/gtest.h>

#include "Framework/ArgumentException.h"
#include "Framework/InvalidOperationException.h"
#include "Models/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiModeDataManager.h"
#include "Resources/Resources.h"
#include "Text/Utf.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

namespace game::test {
namespace {
using Condition = FourCharacterIdiomKanjiCondition;
using Status = FourKanjiAnswerStatus;

// Stages and questions in the rows are 1-based, as a player counts them, while the manager takes
// zero-based indexes for both. The row for stage 16, question 5 is therefore read as (15, 4).
TEST(FourIdiomKanjiStageDataManager, TableRowsAsTheStagesNeedThem)
{
    const FourIdiomKanjiStageDataManager stages;
    EXPECT_EQ(stages.GetAllStageNum(), 30);
    // The samples sit on both sides of the steps in the table: the choices go from 5 to 10 between
    // stages 15 and 16, and the seconds from 30 to 20 between stages 25 and 26.
    const struct {
        int stage, question, level, blanks, choices, seconds;
    } rows[] = {{1, 5, 1, 2, 5, 30}, {1, 1, 1, 1, 5, 30}, {15, 2, 2, 1, 5, 30}, {15, 3, 3, 2, 5, 30},
        {15, 5, 3, 2, 5, 30}, {16, 1, 3, 1, 10, 30}, {16, 5, 3, 3, 10, 30}, {22, 4, 4, 2, 10, 30},
        {25, 5, 4, 3, 10, 30}, {26, 1, 4, 4, 10, 20}, {29, 3, 4, 3, 10, 20}, {30, 5, 4, 4, 10, 20}};
    for (const auto& r : rows) {
        const auto& row = stages.GetFourIdiomKanjiQuestionDataClass(r.stage - 1, r.question - 1);
        EXPECT_EQ(row.answerLevel, r.level) << r.stage << "-" << r.question;
        EXPECT_EQ(row.answerMojiNum, r.blanks) << r.stage << "-" << r.question;
        EXPECT_EQ(row.answerSelectionNum, r.choices) << r.stage << "-" << r.question;
        EXPECT_EQ(row.answerLimitTime, r.seconds) << r.stage << "-" << r.question;
    }
    // Here stage is already zero-based, so index 14 (stage 15) is the last with five choices and
    // index 15 the first with ten.
    for (int stage = 0; stage < 30; ++stage)
        EXPECT_EQ(stages.GetFourIdiomKanjiQuestionDataClass(stage, 0).answerSelectionNum, stage < 15 ? 5 : 10);
    // Index 30 is one past the last of the 30 stages and must be refused rather than read.
    EXPECT_THROW(stages.GetFourIdiomKanjiQuestionDataClass(30, 0), ArgumentException);
}

// One engine draws every level's order: the four orders are independent, each a permutation of its
// 100 fixed indexes, and a level's cursor wraps after 100 without a new shuffle.
TEST(FourCharacterIdiomKanjiCondition, EachLevelIsItsOwnShuffleOfItsHundredIndexes)
{
    Condition condition;
    condition.QuestionNumberListShuffleInit();
    ASSERT_EQ(condition.AnswerLevelQuestionNumberList().Count(), 4);
    std::vector<std::vector<int>> offsets;
    for (int level = 0; level < 4; ++level) {
        const auto& numbers = condition.AnswerLevelQuestionNumberList()[level];
        std::vector<int> sorted(numbers.begin(), numbers.end());
        std::sort(sorted.begin(), sorted.end());
        // Once sorted, a level's list must equal its own range without gaps or repeats; level 2,
        // for example, has to come out as 200 to 299.
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(sorted[static_cast<std::size_t>(i)], 100 * level + i);
        std::vector<int> offset;
        // Taking off the level's base makes the four orders comparable. Without it they would
        // differ through their ranges alone and the next check would prove nothing.
        for (int n : numbers)
            offset.push_back(n - 100 * level);
        offsets.push_back(offset);
    }
    // A set merges equal orders, so four entries remain only if no two levels were shuffled alike.
    EXPECT_EQ(std::set<std::vector<int>>(offsets.begin(), offsets.end()).size(), 4u);

    // This draw and the 99 in the loop use up the level's 100 indexes, so the 101st must return
    // the first index again.
    const int first = condition.GetQuestionDataCurrentNumberAtAnswerLevel(2);
    for (int i = 1; i < 100; ++i)
        condition.GetQuestionDataCurrentNumberAtAnswerLevel(2);
    EXPECT_EQ(condition.GetQuestionDataCurrentNumberAtAnswerLevel(2), first);
    // The cursor is 1, not 0, because the draw after the wrap has already moved it on. Level 0 was
    // never drawn from and stays at 0.
    EXPECT_EQ(condition.AnswerLevelQuestionIndexList()[2], 1);
    EXPECT_EQ(condition.AnswerLevelQuestionIndexList()[0], 0);
}

TEST(FourCharacterIdiomKanjiCondition, BlanksTrackTheFirstOpenOneAndTheirCompletion)
{
    Condition condition;
    condition.AddQuestionAnswerInfoList(u"一", 0);
    condition.AddQuestionAnswerInfoList(u"二", 2);
    condition.AddQuestionAnswerInfoList(u"一", 3);
    // dataIndex counts the order of adding, so the third blank has 2 although it was added with 3
    // as its second argument.
    EXPECT_EQ(condition.GetQuestionAnswerInfoClass(2).dataIndex, 2);
    EXPECT_EQ(condition.GetQuestionAnswerMinimumPositionIndex(), 0);
    condition.SetQuestionAnswerStatus(0, Status::enStatusCorrect);
    // A wrong entry still counts as filled: with blank 0 correct and blank 1 incorrect, the first
    // open one is blank 2. The result is an index into the blanks, not the number they were added
    // with.
    condition.SetQuestionAnswerStatus(1, Status::enStatusIncorrect);
    EXPECT_EQ(condition.GetQuestionAnswerMinimumPositionIndex(), 2);
    EXPECT_FALSE(condition.CheckAllAnswerPositionCompleted());
    condition.SetQuestionAnswerStatus(2, Status::enStatusCorrect);
    // -1 means that no blank is open any more.
    EXPECT_EQ(condition.GetQuestionAnswerMinimumPositionIndex(), -1);
    EXPECT_TRUE(condition.CheckAllAnswerPositionCompleted());
    // Completed and correct are separate questions: every blank is filled here, but blank 1 is
    // wrong.
    EXPECT_FALSE(condition.CheckAllAnswerPositionCorrect());
    // The clear reopens just the incorrect blank. Blank 0 stays correct, so the first open index
    // is 1.
    condition.QuestionAnswerInfoAnswerStatusIncorrectClear();
    EXPECT_EQ(condition.GetQuestionAnswerMinimumPositionIndex(), 1);
    // The answers come back in the order of adding, and the repeated kanji is kept twice.
    const auto answers = condition.GetQuestionAnswerStringListData();
    EXPECT_EQ(std::vector<std::u16string>(answers.begin(), answers.end()),
        (std::vector<std::u16string> {u"一", u"二", u"一"}));
}

TEST(FourCharacterIdiomKanjiModeDataManager, WrongChoicesAreDistinctPoolKanjiThatAreNoAnswer)
{
    // The pool is one string view in which each kanji takes one UTF-16 unit, so its size is the
    // number of kanji.
    const auto pool = FourCharacterIdiomKanjiModeDataManager::selectionDummyKanjiStrings;
    ASSERT_EQ(pool.size(), 500u);
    EXPECT_EQ(pool.substr(0, 10), u"吹宝月温私方早秋暗告");
    // The answers are the pool's own first three kanji, so a draw that forgot to leave them out
    // could really return one. They also leave at most 497 candidates of the 500, which makes the
    // 498 asked for at the end impossible.
    const List<std::u16string> answers {u"吹", u"宝", u"月"};
    // These are the counts left by five choices less one answer, ten less four and ten less one.
    for (int n : {4, 6, 9}) {
        const auto picked = FourCharacterIdiomKanjiModeDataManager::PickupAnswerSelectionDummyKanjiStrings(n, answers);
        ASSERT_EQ(picked.Count(), n);
        std::set<std::u16string> distinct(picked.begin(), picked.end());
        EXPECT_EQ(distinct.size(), static_cast<std::size_t>(n));
        for (const auto& kanji : picked) {
            EXPECT_FALSE(answers.Contains(kanji)) << engine::ToUtf8(kanji);
            EXPECT_NE(pool.find(kanji), std::u16string_view::npos);
        }
    }
    // Zero and negative counts give an empty list, not an error.
    EXPECT_EQ(FourCharacterIdiomKanjiModeDataManager::PickupAnswerSelectionDummyKanjiStrings(0, answers).Count(), 0);
    EXPECT_EQ(FourCharacterIdiomKanjiModeDataManager::PickupAnswerSelectionDummyKanjiStrings(-1, answers).Count(), 0);
    // A pool too small for the draw ends in the argument error, never a hang.
    EXPECT_THROW(FourCharacterIdiomKanjiModeDataManager::PickupAnswerSelectionDummyKanjiStrings(498, answers),
        ArgumentException);
}

TEST(FourCharacterIdiomKanjiModeDataManager, NewRunAndNextStageSetUpThePlayState)
{
    engine::Resources::Reset();
    FourCharacterIdiomKanjiModeDataManager manager;
    manager.LoadQuestion();
    ASSERT_GE(manager.QuestionDataList().Count(), 400);
    manager.KanjiQuestionModeStageStartInit(0, true);
    // The reference is kept across the second set-up, so the later checks rely on the manager
    // reusing the same condition object.
    Condition& condition = *manager.GetFourCharacterIdiomKanjiConditionClass();
    EXPECT_EQ(condition.AllQuestionNum(), 5);
    EXPECT_EQ(condition.AnswerSelectionNum(), 5);
    EXPECT_FLOAT_EQ(condition.AnswerLimitTime(), 30);
    ASSERT_EQ(condition.GetFourIdiomKanjiQuestionResultDataNum(), 5);
    EXPECT_EQ(condition.GetFourIdiomKanjiQuestionResltData(4).dataType,
        KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultFourCharacterIdiomKanji);
    EXPECT_EQ(manager.GetQuestionGameResultRecordDataClass()->kanjiGameResultDataNum(), 5);

    // One draw moves the level 0 cursor to 1, so that carrying it over can be told from starting
    // again at 0.
    condition.GetQuestionDataCurrentNumberAtAnswerLevel(0);
    auto& record = condition.GetKanjiGameResultRecordDataClass();
    // The three values differ in what must become of them: the total and the cleared stage survive
    // the next stage, while the stage's own score goes back to 0.
    record.SetTotalScoreValue(120);
    record.SetScoreValue(80);
    record.SetClearStageNo(1);
    // Index 15 is stage 16 and false continues the run. Its first question is level 3 in the
    // table, held here as the zero-based 2.
    manager.KanjiQuestionModeStageStartInit(15, false);
    EXPECT_EQ(condition.QuizStageNo(), 15);
    EXPECT_EQ(condition.CurrentAnswerLevel(), 2) << "stage 16 is level 3";
    EXPECT_EQ(condition.AnswerSelectionNum(), 10);
    EXPECT_EQ(condition.AnswerLevelQuestionIndexList()[0], 1) << "the cursors carry over";
    EXPECT_EQ(record.TotalScoreValue(), 120);
    EXPECT_EQ(record.ClearStageNo(), 1);
    EXPECT_EQ(record.ScoreValue(), 0);
}

// The four levels need 400 idioms: a shorter list fails at load, naming what it holds.
TEST(FourCharacterIdiomKanjiModeDataManager, AListTooShortForTheLevelsFailsAtLoad)
{
    // The root is shared by the whole test program, so the shipped one is remembered and put back
    // at the end.
    const std::filesystem::path shipped = engine::Resources::root();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "idiom_fill_short_list";
    std::filesystem::create_directories(folder / "Json");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the load reads it.
    std::ofstream(folder / "Json" / "json_yoji_jukugo.json")
        << R"({"fourCharacterIdioms":[{"GlobalIndex":0,"ReadString":"a","MeanString":"b","QuestionText":"一石二鳥"}]})";
    engine::Resources::Reset();
    engine::Resources::SetRoot(folder);
    FourCharacterIdiomKanjiModeDataManager manager;
    // The message is checked as well as the type, hence the try block. ADD_FAILURE does not leave
    // the test, so the clean-up below still runs.
    try {
        manager.LoadQuestion();
        ADD_FAILURE() << "a list of one idiom loaded";
    } catch (const InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("holds 1 idioms"), std::string::npos) << error.what();
    }
    engine::Resources::Reset();
    engine::Resources::SetRoot(shipped);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace game::test
