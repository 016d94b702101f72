/*
 * Holds the changing state of a run: it resets and advances the question and stage counters and
 * passes the matching result resets on to questionResultListData. A run begins with
 * crossKanjiResultStartInit and moves on with setCrossKanjiResultNextStage. The level lists and
 * their pick-up indexes run in parallel, both addressed by a zero-based level that is checked
 * before use.
 */
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiModeResultData.h"

#include "Framework/ArgumentException.h"

#include <string>

namespace game {
namespace {
constexpr auto CrossKanjiType = KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultTypeCrossKanji;

void CheckLevel(std::int32_t levelIndex)
{
    if (levelIndex < 0 || levelIndex >= CrossKanjiModeResultData::LevelNum)
        throw ArgumentException("cross-kanji level index out of range: " + std::to_string(levelIndex));
}
} // namespace

// quizStageNo, the level lists and the pick-up indexes keep their values here; only the question
// numbers, the answer level, the stage kanji and the result model start over.
void CrossKanjiModeResultData::crossKanjiResultStartInit(std::int32_t questionNum)
{
    currentQuestionNo = 0;
    currentAnswerLevel = 0;
    allQuestionNum = questionNum;
    questionKanjiList.Clear();
    SetResultStartInit(questionNum);
}

void CrossKanjiModeResultData::SetResultStartInit(std::int32_t questionNum)
{
    questionResultListData->kanjiGameStartInit(CrossKanjiType, questionNum);
}

void CrossKanjiModeResultData::setCrossKanjiResultNextStage()
{
    currentQuestionNo = 0;
    ++quizStageNo;
    questionKanjiList.Clear();
    questionResultListData->KanjiGameNextStageStartInit(CrossKanjiType);
}

// The cast gives null both for a null entry and for one of another result type, so either case
// ends in the same exception.
CrossKanjiResultQuestionData& CrossKanjiModeResultData::Entry(std::int32_t questionNo) const
{
    auto entry = std::dynamic_pointer_cast<CrossKanjiResultQuestionData>(questionResultListData->getGameResultData(questionNo));
    if (!entry)
        throw ArgumentException("cross-kanji result entry out of range: " + std::to_string(questionNo));
    return *entry;
}

void CrossKanjiModeResultData::initAnswerLevelShuffledKanjiList()
{
    questionLevelKanjiList.Clear();
    questionLevelKanjiIndexList.Clear();
    for (std::int32_t level = 0; level < LevelNum; ++level) {
        questionLevelKanjiList.Add(List<std::u16string>());
        questionLevelKanjiIndexList.Add(0);
    }
}

void CrossKanjiModeResultData::setAnswerLevelShuffledQuestionKanjiList(
    std::int32_t level, const List<std::u16string>& kanjiList)
{
    CheckLevel(level);
    // Set replaces an existing slot, which the member initialiser and
    // initAnswerLevelShuffledKanjiList provide for each level.
    questionLevelKanjiList.Set(level, kanjiList);
}

const List<std::u16string>& CrossKanjiModeResultData::shuffledQuestionKanjiList(std::int32_t levelIndex) const
{
    CheckLevel(levelIndex);
    return questionLevelKanjiList[levelIndex];
}

void CrossKanjiModeResultData::replaceShuffledQuestionKanjiIndex(std::int32_t levelIndex, std::int32_t kanjiIndex)
{
    CheckLevel(levelIndex);
    // The index list starts out empty, so it is padded to give Set a slot: level 2 with index 5 on
    // an empty list yields 0, 0, 5, 0.
    while (questionLevelKanjiIndexList.Count() < LevelNum)
        questionLevelKanjiIndexList.Add(0);
    questionLevelKanjiIndexList.Set(levelIndex, kanjiIndex);
}

void CrossKanjiModeResultData::ClearShuffledQuestionKanjiIndex()
{
    questionLevelKanjiIndexList.Clear();
    for (std::int32_t level = 0; level < LevelNum; ++level)
        questionLevelKanjiIndexList.Add(0);
}

void CrossKanjiModeResultData::SetSelectionDisableButtonIndexList(const List<std::int32_t>& indexList)
{
    // The clear runs before the copy, so indexList must not be this same list, or nothing would be
    // left to copy.
    selectionDisableButtonIndexList.Clear();
    for (std::int32_t index : indexList)
        selectionDisableButtonIndexList.Add(index);
}

} // namespace game
