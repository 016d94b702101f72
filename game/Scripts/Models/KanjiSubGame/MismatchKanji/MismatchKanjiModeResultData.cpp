/*
 * Drives the in-play state of the puzzle through a run, its stages and its questions. A run start
 * resets the position and the result model, a stage start prepares the stage's entries, and
 * CurrentQuestionInfoInit then fills the current entry with a pair of kanji and clears the
 * counters. The pair is found in two steps: the level's pick-up index selects a place in that
 * level's shuffled order, and the number there selects the pair.
 */
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiModeResultData.h"

#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionDataManager.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiStageData.h"

namespace game {

namespace {
constexpr auto ResultType = KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultTypeMismatch;
}

void MismatchKanjiModeResultData::MismatchKanjiResultStartInit(std::int32_t questionNum)
{
    currentQuestionNo = 0;
    currentAnswerLevel = 0;
    allQuestionNum = questionNum;
    SetResultStartInit(questionNum);
}

// Kept apart from the run start because restoring a saved game needs the result model started
// without the question number and level going back to 0.
void MismatchKanjiModeResultData::SetResultStartInit(std::int32_t questionNum)
{
    questionResultListData->kanjiGameStartInit(ResultType, questionNum);
}

void MismatchKanjiModeResultData::SetShuffledQuestionCorrectKanjiList(
    const List<List<std::int32_t>>& lists, std::int32_t levelCount)
{
    questionKanjiNumberList.Clear();
    for (std::int32_t level = 0; level < levelCount && level < lists.Count(); ++level) {
        questionKanjiNumberList.Add(lists[level]);
        questionKanjiIndexList.Add(0);
    }
}

void MismatchKanjiModeResultData::CurrentQuestionStartInit(const MismatchKanjiQuestionDataManager&, bool isResumeStart)
{
    // A resumed stage keeps its restored entries; starting the stage again would clear them.
    if (isResumeStart)
        return;
    quizCorrectKanjiNum = MismatchKanjiQuestionDataManager::mismatchKanjiQuizModeStageDataCorrectKanjiNum(quizStageNo);
    questionResultListData->KanjiGameNextStageStartInit(ResultType);
}

void MismatchKanjiModeResultData::CurrentQuestionInfoInit(
    const MismatchKanjiQuestionDataManager& manager, std::int32_t answerLevel)
{
    using Set = MismatchKanjiQuestionDataListType;
    // The level needs a non-empty shuffled order and a pick-up index before this call, and the
    // current question needs an entry, since the pointer is used unchecked.
    const std::int32_t number = questionKanjiNumberList[answerLevel][questionKanjiIndexList[answerLevel]];
    const std::shared_ptr<MismatchKanjiResultQuestionData> entry = CurrentEntry();
    entry->mismatchKanjiQuestionCorrectString = manager.Kanji(Set::enMismatchQuestionListTypeCorrectKanji, answerLevel, number);
    entry->mismatchKanjiQuestionFakeString = manager.Kanji(Set::enMismatchQuestionListTypeFakeKanji, answerLevel, number);
    entry->questionKanjiNum = GridKanjiNum;
    // The number of targets grows with the question: question 0 has one and question 4 has five.
    entry->correctKanjiNum = currentQuestionNo + 1;
    entry->selectedAnswerNum = 0;
    entry->answerTime = 0;
    questionKanjiNum = GridKanjiNum;
    answerKanjiNum = quizCorrectKanjiNum = currentQuestionNo + 1;
    selectedAnswerCount = 0;
    questionPassTime = 0;
    answerKanjiCount = 0;
}

void MismatchKanjiModeResultData::setNextCurrentQuestionNo()
{
    // The index that moves is that of currentAnswerLevel, so switch levels only after this call,
    // or the finished level would offer the same pair again.
    ++currentQuestionNo;
    SetNextQuestionKanjiListIndex();
}

void MismatchKanjiModeResultData::SetNextQuestionKanjiListIndex()
{
    const std::int32_t next = questionKanjiIndexList[currentAnswerLevel] + 1;
    // With three pairs the index runs 0, 1, 2 and then 0 again, so pairs repeat only after the
    // whole level has been used.
    questionKanjiIndexList.Set(currentAnswerLevel, next == questionKanjiNumberList[currentAnswerLevel].Count() ? 0 : next);
}

void MismatchKanjiModeResultData::setMismatchKanjiResultNextStage()
{
    // The pick-up indexes are left alone, so the new stage carries on through the shuffled orders.
    currentQuestionNo = 0;
    ++quizStageNo;
}

bool MismatchKanjiModeResultData::setQuestionCorrectResult(bool isAnswerDisp)
{
    // Expects selectedAnswerCount to include the latest find already. With three targets, the
    // first two finds raise answerKanjiCount and the third returns true without raising it,
    // leaving it at 2.
    const bool complete = selectedAnswerCount == answerKanjiNum;
    if (!complete && !isAnswerDisp)
        ++answerKanjiCount;
    return complete;
}

std::shared_ptr<MismatchKanjiResultQuestionData> MismatchKanjiModeResultData::Entry(std::int32_t questionNo) const
{
    // The cast gives null when the entry is absent or belongs to another game's type, so callers
    // have to check.
    return std::dynamic_pointer_cast<MismatchKanjiResultQuestionData>(questionResultListData->getGameResultData(questionNo));
}

std::u16string MismatchKanjiModeResultData::currentQuestionCorrectString() const
{
    const auto entry = CurrentEntry();
    return entry ? entry->mismatchKanjiQuestionCorrectString.Value() : std::u16string();
}

std::u16string MismatchKanjiModeResultData::currentQuestionFakeString() const
{
    const auto entry = CurrentEntry();
    return entry ? entry->mismatchKanjiQuestionFakeString.Value() : std::u16string();
}

} // namespace game
