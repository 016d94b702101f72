/*
 * Keeps the books of a run: the stage's result entries, a shuffled question order per answer level
 * and the cells of the current question. ModeResultDataStageInit empties the shuffled lists, so
 * QuestionNumberListShuffleInit has to follow it before a question can be drawn.
 * InitAnswerInfoList rebuilds the cells, and answerPosition selects the one being written. Hints
 * and reveals both pick from correctKanjiList and skip what answerKanjiList already holds.
 */
#include "Models/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteCondition.h"

#include "Framework/ArgumentOutOfRangeException.h"
#include "Framework/Extensions/ListExtensions.h"
#include "Time/Time.h"

namespace game {
namespace {
using Status = BushuKanjiAnswerStatus;
} // namespace

// Sizes the list by allQuestionNum, so that value must be set before either stage init; each slot
// gets an object of its own.
void BushuKanjiWriteCondition::RefillResultEntries()
{
    gameQuestionResultList.Clear();
    for (std::int32_t i = 0; i < allQuestionNum; ++i) {
        auto entry = std::make_shared<ResultEntry>();
        entry->dataType = KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultBushuKanjiWrite;
        gameQuestionResultList.Add(std::move(entry));
    }
}

void BushuKanjiWriteCondition::ModeResultDataStageInit()
{
    gameResultRecordData->kanjiGameStageStartInit();
    RefillResultEntries();
    bushuKanjiQuestionShuffledNumberList = {};
    bushuKanjiQuestionPickupIndexList = {};
}

void BushuKanjiWriteCondition::ModeResultDataNextStageInit()
{
    // The shuffled lists and pick-up indexes are left alone here. If stage index 0 drew five
    // questions of a level that has more, stage index 1 carries on at pick-up index 5.
    gameResultRecordData->kanjiGameNextStageInit();
    RefillResultEntries();
}

void BushuKanjiWriteCondition::QuestionNumberListShuffleInit(const List<BushuKanjiWriteQuestionDataList>& dataList)
{
    bushuKanjiQuestionShuffledNumberList.Clear();
    bushuKanjiQuestionPickupIndexList.Clear();
    List<List<std::int32_t>> lists;
    for (std::int32_t level = 0; level < BushuKanjiWriteQuestionDataLists::LevelCount; ++level) {
        lists.Add({});
        bushuKanjiQuestionPickupIndexList.Add(0);
    }
    for (std::int32_t i = 0; i < dataList.Count(); ++i) {
        // Levels count from 1 in the data and from 0 here, so level 3 lands in lists[2].
        const std::int32_t level = dataList[i].answerLevel - 1;
        if (level < 0 || level >= lists.Count())
            continue; // refused when the questions were loaded
        // This is a copy, so the added position would be lost without the Set that stores the list
        // back.
        List<std::int32_t> levelList = lists[level];
        levelList.Add(i);
        lists.Set(level, std::move(levelList));
    }
    for (std::int32_t level = 0; level < lists.Count(); ++level) {
        List<std::int32_t> levelList = lists[level];
        framework::ListExtensions::Shuffle(levelList);
        bushuKanjiQuestionShuffledNumberList.Add(std::move(levelList));
    }
}

std::int32_t BushuKanjiWriteCondition::GetQuestionDataCurrentNumberAtAnswerLevel(std::int32_t levelIndex)
{
    const List<std::int32_t>& levelList = GetShuffledQuestionNumberList(levelIndex);
    // A negative index has already thrown in GetShuffledQuestionNumberList, so only the upper
    // bound is tested here.
    if (levelList.Count() == 0 || levelIndex >= bushuKanjiQuestionPickupIndexList.Count())
        throw ArgumentOutOfRangeException("answer level " + std::to_string(levelIndex + 1) + " has no question");
    std::int32_t pickup = bushuKanjiQuestionPickupIndexList[levelIndex];
    // An index that does not fit the list restarts at 0 instead of reading outside it.
    if (pickup < 0 || pickup >= levelList.Count())
        pickup = 0;
    const std::int32_t number = levelList[pickup];
    // With three questions the index runs 0, 1, 2, 0: questions come round again in the same
    // order, without a new shuffle.
    bushuKanjiQuestionPickupIndexList.Set(levelIndex, pickup + 1 >= levelList.Count() ? 0 : pickup + 1);
    return number;
}

const List<std::int32_t>& BushuKanjiWriteCondition::GetShuffledQuestionNumberList(std::int32_t levelIndex) const
{
    if (levelIndex < 0 || levelIndex >= bushuKanjiQuestionShuffledNumberList.Count())
        throw ArgumentOutOfRangeException("levelIndex");
    return bushuKanjiQuestionShuffledNumberList[levelIndex];
}

void BushuKanjiWriteCondition::InitAnswerInfoList(std::int32_t answerNum)
{
    answerInfoList.Clear();
    for (std::int32_t i = 0; i < answerNum; ++i)
        answerInfoList.Add(std::make_shared<Info>(i));
    answerPosition = 0;
    if (answerInfoList.Count() > 0)
        answerInfoList[0]->ChangeAnswerStringUnderLineVisible(true);
}

// The list keeps ownership, so the pointer must not be held across InitAnswerInfoList. It is null
// when answerPosition fits no cell, as with an empty list.
BushuKanjiWriteAnswerInfo* BushuKanjiWriteCondition::CurrentCell() const
{
    if (answerPosition < 0 || answerPosition >= answerInfoList.Count())
        return nullptr;
    return answerInfoList[answerPosition].get();
}

// Writes to the position passed in, not to answerPosition, and leaves recording the kanji in
// answerKanjiList to the caller.
void BushuKanjiWriteCondition::SetAnswerInfoData(std::int32_t position, const std::u16string& inputString, bool isCorrect)
{
    if (position < 0 || position >= answerInfoList.Count())
        throw ArgumentOutOfRangeException("answerPosition");
    Info& cell = *answerInfoList[position];
    // Read before any setter runs, because the setters replace the status it is taken from.
    const bool afterPass = cell.IsAfterPass();
    if (isCorrect) {
        if (afterPass)
            cell.SetAnswerPostPassCorrectString(inputString);
        else
            cell.SetAnswerCorrectString(inputString);
    } else if (afterPass) {
        cell.SetAnswerPostPassIncorrectString(inputString);
    } else {
        cell.SetAnswerIncorrectString(inputString);
    }
}

bool BushuKanjiWriteCondition::IsNextAnswerPosition()
{
    // On the last cell nothing moves and its underline stays on: with three cells, position 2
    // returns false.
    if (answerPosition + 1 >= answerInfoList.Count())
        return false;
    answerInfoList[answerPosition]->ChangeAnswerStringUnderLineVisible(false);
    ++answerPosition;
    answerInfoList[answerPosition]->ChangeAnswerStringUnderLineVisible(true);
    return true;
}

void BushuKanjiWriteCondition::ClearCurrentAnswerPosition()
{
    Info* cell = CurrentCell();
    if (!cell || cell->IsSettled())
        return;
    // A revealed cell does not go blank. The reveal is run again, which rewrites the open cells as
    // a whole and not just this one.
    if (cell->IsAfterPass())
        SetQuestionAnswerDisp();
    else
        cell->ClearAnswerString();
}

void BushuKanjiWriteCondition::SetQuestionAnswerDisp()
{
    // Working on a copy reserves the shown kanji for this call only, so the player can still write
    // them. With A, B, C accepted, A used and the first cell settled, the other two cells show B
    // and C.
    List<std::u16string> used = answerKanjiList;
    for (const auto& cell : answerInfoList) {
        if (cell->IsSettled())
            continue;
        const std::int32_t free = correctKanjiList.FindIndex([&used](const std::u16string& k) { return !used.Contains(k); });
        // When the accepted kanji run out, the cell keeps its present text and status.
        if (free < 0)
            continue;
        used.Add(correctKanjiList[free]);
        cell->SetAnswerPassString(correctKanjiList[free]);
    }
}

bool BushuKanjiWriteCondition::SetQuestionHintDisp()
{
    Info* cell = CurrentCell();
    const std::int32_t free =
        correctKanjiList.FindIndex([this](const std::u16string& k) { return !answerKanjiList.Contains(k); });
    if (!cell || free < 0)
        return false;
    // Unlike a reveal, a hint is recorded as used, so later hints and reveals skip this kanji.
    answerKanjiList.Add(correctKanjiList[free]);
    cell->SetAnswerHintString(correctKanjiList[free]);
    return true;
}

std::int32_t BushuKanjiWriteCondition::GetAnswerNormalCorrectNum() const
{
    std::int32_t count = 0;
    // Hints and answers after a reveal are left out: Correct, Hint and PassCorrect together count
    // 1.
    for (const auto& cell : answerInfoList)
        count += cell->AnswerStatus() == Status::enBushuKanjiAnswerCorrect ? 1 : 0;
    return count;
}

std::shared_ptr<BushuKanjiWriteResultQuestionData> BushuKanjiWriteCondition::GetBushuKanjiWriteQuestionResultData(
    std::int32_t dataIndex) const
{
    if (dataIndex < 0 || dataIndex >= gameQuestionResultList.Count())
        return nullptr;
    return gameQuestionResultList[dataIndex];
}

// AddQuesntionAnswerTime subtracts this value from the time it is given, so its argument must come
// from the same clock.
void BushuKanjiWriteCondition::StartWriteQuestionAnswerTime() { startAnswerTime = engine::Time::time(); }

} // namespace game
