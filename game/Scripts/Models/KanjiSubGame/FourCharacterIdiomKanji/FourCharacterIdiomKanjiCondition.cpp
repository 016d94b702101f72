/*
 * Holds the play state of the idiom game: the blanks with their answers and statuses, the choices,
 * the result entries and a shuffled question order per level. The blanks and choices have to be
 * added before they can be addressed by index, and the level lists must be filled before a
 * question number is taken. Lookups by index go through one checked helper that throws
 * ArgumentOutOfRangeException.
 */
#include "Models/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiCondition.h"

#include "Framework/ArgumentOutOfRangeException.h"
#include "Framework/Extensions/ListExtensions.h"

namespace game {
namespace {
using Status = FourKanjiAnswerStatus;

// Rejects negative and past-the-end indices alike, so the -1 from
// GetQuestionAnswerMinimumPositionIndex throws here instead of reading outside the list.
template <class T>
const T& At(const List<T>& list, std::int32_t index, const char* what)
{
    if (index < 0 || index >= list.Count())
        throw ArgumentOutOfRangeException(what);
    return list[index];
}
} // namespace

// Entries are new objects, not reset ones, so a pointer kept from before still shows the old
// stage. allQuestionNum must already be set; at 0 the list stays empty.
void FourCharacterIdiomKanjiCondition::ReplaceResultEntries()
{
    gameQuestionResultList.Clear();
    for (std::int32_t i = 0; i < allQuestionNum; ++i) {
        auto entry = std::make_shared<ResultEntry>();
        entry->dataType = KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultFourCharacterIdiomKanji;
        entry->questionStringsInit();
        gameQuestionResultList.Add(std::move(entry));
    }
}

void FourCharacterIdiomKanjiCondition::ModeResultDataStageInit()
{
    gameResultRecordData->kanjiGameStageStartInit();
    ReplaceResultEntries();
}

// Differs from the stage start only in the record's call; the question entries are discarded in
// both.
void FourCharacterIdiomKanjiCondition::ModeResultDataNextStageInit()
{
    gameResultRecordData->kanjiGameNextStageInit();
    ReplaceResultEntries();
}

// The method is const, yet the entry it returns can be changed, because constness covers the list
// and not the shared objects.
FourCharacterIdiomKanjiResultQuestionData& FourCharacterIdiomKanjiCondition::GetFourIdiomKanjiQuestionResltData(
    std::int32_t index) const
{
    return *At(gameQuestionResultList, index, "question result entry");
}

void FourCharacterIdiomKanjiCondition::AddQuestionAnswerInfoList(
    const std::u16string& correctString, std::int32_t answerPosition)
{
    // The count before adding is the new entry's own list index: the third blank gets 2.
    answerInfoList.Add(std::make_shared<FourIdiomKanjiAnswerInfo>(answerInfoList.Count(), answerPosition, correctString));
}

void FourCharacterIdiomKanjiCondition::SetQuestionAnswerStatus(std::int32_t listIndex, Status status)
{
    GetQuestionAnswerInfoClass(listIndex).answerStatus = status;
}

// Reopens only the wrong blanks, so right answers stay in place for the next try.
void FourCharacterIdiomKanjiCondition::QuestionAnswerInfoAnswerStatusIncorrectClear()
{
    for (const auto& info : answerInfoList)
        if (info->answerStatus == Status::enStatusIncorrect)
            info->answerStatus = Status::enStatusNoAnswer;
}

void FourCharacterIdiomKanjiCondition::QuestionAnswerInfoAnswerStatusAllClear()
{
    for (const auto& info : answerInfoList)
        info->answerStatus = Status::enStatusNoAnswer;
}

FourIdiomKanjiAnswerInfo& FourCharacterIdiomKanjiCondition::GetQuestionAnswerInfoClass(std::int32_t listIndex) const
{
    return *At(answerInfoList, listIndex, "answer info");
}

const std::u16string& FourCharacterIdiomKanjiCondition::GetQuestionAnswerStringAtListIndex(std::int32_t listIndex) const
{
    return GetQuestionAnswerInfoClass(listIndex).correctString;
}

List<std::u16string> FourCharacterIdiomKanjiCondition::GetQuestionAnswerStringListData() const
{
    List<std::u16string> answers;
    for (const auto& info : answerInfoList)
        answers.Add(info->correctString);
    return answers;
}

std::int32_t FourCharacterIdiomKanjiCondition::GetQuestionAnswerPositionNumber(std::int32_t listIndex) const
{
    return GetQuestionAnswerInfoClass(listIndex).answerPosition;
}

// Returns the list index of the first open blank, not its answerPosition, or -1 when none is open.
// With statuses correct, no answer, no answer it gives 1.
std::int32_t FourCharacterIdiomKanjiCondition::GetQuestionAnswerMinimumPositionIndex() const
{
    for (const auto& info : answerInfoList)
        if (info->answerStatus == Status::enStatusNoAnswer)
            return info->dataIndex;
    return -1;
}

// A wrong answer still counts as filled in: correct plus incorrect is completed here but fails
// CheckAllAnswerPositionCorrect. With no blanks both checks return true.
bool FourCharacterIdiomKanjiCondition::CheckAllAnswerPositionCompleted() const
{
    for (const auto& info : answerInfoList)
        if (info->answerStatus == Status::enStatusNoAnswer)
            return false;
    return true;
}

bool FourCharacterIdiomKanjiCondition::CheckAllAnswerPositionCorrect() const
{
    for (const auto& info : answerInfoList)
        if (info->answerStatus != Status::enStatusCorrect)
            return false;
    return true;
}

const std::u16string& FourCharacterIdiomKanjiCondition::GetQuestionSelectionStringAtListIndex(std::int32_t listIndex) const
{
    return At(questionSelectionStrings, listIndex, "choice");
}

// Rebuilds the choices with indices from 0, dropping earlier texts and links to blanks; the texts
// must be set again afterwards.
void FourCharacterIdiomKanjiCondition::ClearQuestionSelectionInfoList(std::int32_t selectionNum)
{
    selectionInfoList.Clear();
    for (std::int32_t i = 0; i < selectionNum; ++i)
        selectionInfoList.Add(std::make_shared<FourIdiomKanjiSelectionInfo>(i));
}

void FourCharacterIdiomKanjiCondition::SetQuestionSelectionInfoSelectionString(
    std::int32_t listIndex, const std::u16string& text)
{
    At(selectionInfoList, listIndex, "choice info")->selectionString = text;
}

// Writes only the choice's side of the link. answerIndex is stored unchecked, and the blank's
// status is set separately.
void FourCharacterIdiomKanjiCondition::SetQuestionAnswerSelectionInfo(
    std::int32_t selectionIndex, std::int32_t answerIndex, std::int32_t answerNumber)
{
    const SelectionInfo& info = At(selectionInfoList, selectionIndex, "choice info");
    info->answerInfoListIndex = answerIndex;
    info->answerPosition = answerNumber;
}

// One engine serves every level's shuffle, so the four orders are independent draws.
void FourCharacterIdiomKanjiCondition::QuestionNumberListShuffleInit()
{
    answerLevelQuestionNumberList.Clear();
    answerLevelQuestionIndexList.Clear();
    // Each level owns a consecutive block of numbers: with 10 questions per level, level 2 would
    // shuffle 20 to 29. The number list and the cursor are added together so that both share the
    // level's index.
    for (std::int32_t level = 0; level < cQuestionLevelNum; ++level) {
        List<std::int32_t> numbers;
        for (std::int32_t i = 0; i < cLevelQuestionNum; ++i)
            numbers.Add(cLevelQuestionNum * level + i);
        framework::ListExtensions::Shuffle(numbers);
        answerLevelQuestionNumberList.Add(std::move(numbers));
        answerLevelQuestionIndexList.Add(0);
    }
}

std::int32_t FourCharacterIdiomKanjiCondition::GetQuestionDataCurrentNumberAtAnswerLevel(std::int32_t levelIndex)
{
    const List<std::int32_t>& numbers = At(answerLevelQuestionNumberList, levelIndex, "question level");
    const std::int32_t cursor = At(answerLevelQuestionIndexList, levelIndex, "question level");
    const std::int32_t number = At(numbers, cursor, "question level cursor");
    // The cursor wraps after the last number: in a list of 3 it goes 0, 1, 2, 0. The same order
    // then repeats, as nothing is reshuffled here.
    answerLevelQuestionIndexList.Set(levelIndex, cursor + 1 >= numbers.Count() ? 0 : cursor + 1);
    return number;
}

} // namespace game
