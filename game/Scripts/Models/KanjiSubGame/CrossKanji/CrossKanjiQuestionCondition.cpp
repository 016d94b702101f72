/*
 * Mirrors the in-play data into a separate copy that can be saved. ModeResultDataStageInit builds
 * the entries that the later mirrors fill in, so it has to run before SetQuestionInfo and
 * SetQuestionAnswerInfo; ModeResultDataStartInit copies the level lists independently of it. The
 * in-play side leads: each mirror overwrites the record here with the in-play one. Entry lookups
 * outside the list give null and the mirrors then skip the entry, while a bad level index throws.
 */
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiQuestionCondition.h"

#include "Framework/ArgumentException.h"
#include "Framework/GameLog.h"

#include <string>

namespace game {
namespace {
// Every field of the record but its data type.
void CopyRecord(const KanjiGameResultRecordData& from, KanjiGameResultRecordData& to)
{
    // The assignment overwrites the type along with the rest, so it is read before and put back
    // after.
    const KANJI_GAME_RESULT_DATA_TYPE kept = to.DataType();
    to = from;
    to.SetDataType(kept);
}
} // namespace

void CrossKanjiQuestionCondition::CopyStageNumbers(const CrossKanjiModeResultData& resultData)
{
    currentQuestionNo = resultData.currentQuestionNo;
    currentAnswerLevel = resultData.currentAnswerLevel;
    allQuestionNum = resultData.allQuestionNum;
    answerPhase = resultData.answerPhase;
    questionPassTime = resultData.questionPassTime;
    quizAllStageNum = resultData.quizAllStageNum;
    quizStageNo = resultData.quizStageNo;
    quizDummySelectionNum = resultData.quizDummySelectionNum;
}

void CrossKanjiQuestionCondition::ModeResultDataStageInit(const CrossKanjiModeResultData& resultData)
{
    // This comes first because it sets allQuestionNum, the bound of the loop below.
    CopyStageNumbers(resultData);
    gameResultRecordData->kanjiGameStageStartInit();
    for (std::int32_t i = 0; i < allQuestionNum; ++i) {
        auto entry = std::make_shared<CrossKanjiResultQuestionData>();
        entry->dataType = KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultTypeCrossKanji;
        entry->questionStringsInit();
        gameQuestionResultList.Add(std::move(entry));
    }
}

void CrossKanjiQuestionCondition::ModeResultDataStartInit(const CrossKanjiModeResultData& resultData)
{
    questionLevelKanjiList.Clear();
    questionLevelKanjiIndexList.Clear();
    for (std::int32_t level = 0; level < CrossKanjiModeResultData::LevelNum; ++level) {
        questionLevelKanjiList.Add(resultData.shuffledQuestionKanjiList(level));
        const auto& indexes = resultData.getShuffledQuestionKanjiIndexList();
        // The in-play index list may be shorter than the level count, and a missing index reads as
        // 0: a list of 3, 1 is stored as 3, 1, 0, 0.
        questionLevelKanjiIndexList.Add(level < indexes.Count() ? indexes[level] : 0);
    }
}

void CrossKanjiQuestionCondition::SetQuestionInfo(const CrossKanjiModeResultData& resultData)
{
    questionKanjiList.Clear();
    for (const auto& kanji : resultData.questionKanjiList)
        questionKanjiList.Add(kanji);
    // The new currentQuestionNo must be in place before the entry lookup below, or the copy would
    // go into the previous question's entry.
    CopyStageNumbers(resultData);
    CopyRecord(resultData.Record(), *gameResultRecordData);
    // With no entry here the body is skipped, so resultData.Entry, which throws for a missing one,
    // is not called.
    if (const Entry entry = GetCrossKanjiResultQuestionData(currentQuestionNo))
        entry->CopyQuestionFrom(resultData.Entry(currentQuestionNo), false);
}

// answerType goes only to the log. The stored outcome is read from the in-play entry, so that
// entry and the in-play record must be up to date before this call.
void CrossKanjiQuestionCondition::SetQuestionAnswerInfo(
    const CrossKanjiModeResultData& resultData, std::int32_t questionNo, CrossKanjiAnswerType answerType)
{
    GameLog::Log(u"十字漢字 解答記録 問題:{0} 種別:{1}", questionNo, static_cast<int>(answerType));
    currentQuestionNo = questionNo;
    resultData.Record().SetDataType(KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultTypeCrossKanji);
    const CrossKanjiResultQuestionData& played = resultData.Entry(questionNo);
    if (const Entry entry = GetCrossKanjiResultQuestionData(questionNo)) {
        entry->setQuestionAnswerType(played.AnswerType());
        entry->SetSelectedAnswerIndex_1(played.SelectedAnswerIndex_1());
        entry->SetSelectedAnswerIndex_2(played.SelectedAnswerIndex_2());
    }
    // The whole record at once (points, bonus, clear points, correct count, time), so that a suspend
    // right after an answer stores a consistent stage.
    CopyRecord(resultData.Record(), *gameResultRecordData);
}

void CrossKanjiQuestionCondition::SetSelectionButtonDisableList(const List<std::int32_t>& indexList)
{
    selectionButtonDisableIndexList.Clear();
    for (std::int32_t index : indexList)
        selectionButtonDisableIndexList.Add(index);
}

// The time goes to the record even when the current question has no entry. The next mirror
// replaces the record with the in-play one, so the time stays in the record's sum only if the
// in-play record has counted it as well.
void CrossKanjiQuestionCondition::RecordPlayTime(float time)
{
    if (const Entry entry = GetCrossKanjiResultQuestionData(currentQuestionNo))
        entry->SetAnswerTime(entry->AnswerTime() + time);
    gameResultRecordData->addPlayTime(time);
}

std::int32_t CrossKanjiQuestionCondition::GetShuffledLevelKanjiListDataNum(std::int32_t levelIndex) const
{
    return GetShuffledLevelKanjiListData(levelIndex).Count();
}

const List<std::u16string>& CrossKanjiQuestionCondition::GetShuffledLevelKanjiListData(std::int32_t levelIndex) const
{
    // The bound is the list's real length rather than LevelNum, because the list is empty until
    // ModeResultDataStartInit or a load fills it; until then every index throws.
    if (levelIndex < 0 || levelIndex >= questionLevelKanjiList.Count())
        throw ArgumentException("cross-kanji saved level out of range: " + std::to_string(levelIndex));
    return questionLevelKanjiList[levelIndex];
}

CrossKanjiQuestionCondition::Entry CrossKanjiQuestionCondition::GetCrossKanjiResultQuestionData(std::int32_t questionNo) const
{
    if (questionNo < 0 || questionNo >= gameQuestionResultList.Count())
        return nullptr;
    return gameQuestionResultList[questionNo];
}

// Swaps the shared pointer in the slot, so the list then shares srcData with any other holder. An
// index outside the list logs a warning and changes nothing, unlike the overload without an index,
// which appends.
void CrossKanjiQuestionCondition::ReplaceCrossKanjiResultQuestionData(Entry srcData, std::int32_t listIndex)
{
    if (listIndex < 0 || listIndex >= gameQuestionResultList.Count()) {
        GameLog::Warning(u"十字漢字 結果の置き換え先がありません:{0}", listIndex);
        return;
    }
    gameQuestionResultList.Set(listIndex, std::move(srcData));
}

} // namespace game
