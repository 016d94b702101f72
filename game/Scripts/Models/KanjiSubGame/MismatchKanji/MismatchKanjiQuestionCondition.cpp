/*
 * Copies the puzzle's state between the in-play object and its savable mirror, in both directions.
 * The two load methods fill the mirror in full, and the smaller setters then refresh parts of it
 * as questions are set up and answered. RestoreModeResultData goes the other way and builds a new
 * in-play object. Entries and the result record are copied by value into objects the mirror
 * already holds, so later play does not alter saved state until a setter runs.
 */
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionCondition.h"

#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiModeResultData.h"

namespace game {

namespace {

constexpr auto ResultType = KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultTypeMismatch;

// The scalar fields that both forms keep under the same names.
template <class From, class To>
void CopyScalars(const From& from, To& to)
{
    // Saving and restoring both pass through this list, so a scalar omitted here is lost in both
    // directions. isGameResumeMode is left out because the restore takes it from its argument.
    to.currentQuestionNo = from.currentQuestionNo;
    to.currentAnswerLevel = from.currentAnswerLevel;
    to.allQuestionNum = from.allQuestionNum;
    to.answerPhase = from.answerPhase;
    to.questionKanjiNum = from.questionKanjiNum;
    to.answerKanjiNum = from.answerKanjiNum;
    to.answerKanjiCount = from.answerKanjiCount;
    to.selectedAnswerCount = from.selectedAnswerCount;
    to.questionPassTime = from.questionPassTime;
    to.isQuestionTimerStopped = from.isQuestionTimerStopped;
    to.quizAllStageNum = from.quizAllStageNum;
    to.quizStageNo = from.quizStageNo;
    to.quizCorrectKanjiNum = from.quizCorrectKanjiNum;
    to.isNextStageEnabled = from.isNextStageEnabled;
    to.isAllStageClear = from.isAllStageClear;
}

// The pick-up indexes travel with the cells, so each save that calls this also records how far
// every level's shuffled order has been used.
template <class From, class To>
void CopyCells(const From& from, To& to)
{
    to.selectionTypeList = from.selectionTypeList;
    to.selectionStatusList = from.selectionStatusList;
    to.questionKanjiIndexList = from.questionKanjiIndexList;
}

} // namespace

void CopyMismatchKanjiEntry(const MismatchKanjiResultQuestionData& from, MismatchKanjiResultQuestionData& to)
{
    to.mismatchKanjiQuestionCorrectString = from.mismatchKanjiQuestionCorrectString;
    to.mismatchKanjiQuestionFakeString = from.mismatchKanjiQuestionFakeString;
    to.questionKanjiNum = from.questionKanjiNum;
    to.correctKanjiNum = from.correctKanjiNum;
    to.selectedAnswerNum = from.selectedAnswerNum;
    to.SetCorrectKanjiIndexList(from.correctKanjiIndexList);
    to.SetCorrectKanjiStatusList(from.correctKanjiStatusList);
    to.answerType = from.answerType;
    to.answerTime = from.answerTime;
}

void MismatchKanjiQuestionCondition::ModeResultDataStageInit(const MismatchKanjiModeResultData& data)
{
    CopyScalars(data, *this);
    *gameResultRecordData = *data.Record();
    // The list is rebuilt with one entry for each question. A question without a source still gets
    // a blank entry, which keeps list positions equal to question numbers.
    gameQuestionResultList.Clear();
    for (std::int32_t i = 0; i < data.allQuestionNum; ++i) {
        auto entry = std::make_shared<MismatchKanjiResultQuestionData>();
        entry->dataType = ResultType;
        if (const auto source = data.Entry(i))
            CopyMismatchKanjiEntry(*source, *entry);
        gameQuestionResultList.Add(entry);
    }
    CopyCells(data, *this);
}

// Has to run before SetQuestionInfo, which replaces a level's order only if the mirror already has
// a place for that level.
void MismatchKanjiQuestionCondition::ModeResultDataStartInit(const MismatchKanjiModeResultData& data)
{
    questionKanjiNumberList = data.questionKanjiNumberList;
    questionKanjiIndexList = data.questionKanjiIndexList;
}

void MismatchKanjiQuestionCondition::SetQuestionInfo(const MismatchKanjiModeResultData& data)
{
    // Only the current level's order is refreshed; the other levels keep what was stored at load.
    if (data.currentAnswerLevel < questionKanjiNumberList.Count())
        questionKanjiNumberList.Set(data.currentAnswerLevel, data.questionKanjiNumberList[data.currentAnswerLevel]);
    CopyScalars(data, *this);
    *gameResultRecordData = *data.Record();
    // Writes into the existing entry instead of replacing it, so a pointer handed out earlier by
    // GetMismatchKanjiResultQuestionData sees the new values. A question number beyond the list is
    // skipped.
    if (const auto source = data.CurrentEntry(); source && data.currentQuestionNo < gameQuestionResultList.Count())
        CopyMismatchKanjiEntry(*source, *gameQuestionResultList[data.currentQuestionNo]);
    CopyCells(data, *this);
}

// Updates just the two counters, leaving the cells and the entry as last saved.
void MismatchKanjiQuestionCondition::SetQuestionAnswerSelectInfo(const MismatchKanjiModeResultData& data, bool)
{
    answerKanjiCount = data.answerKanjiCount;
    selectedAnswerCount = data.selectedAnswerCount;
}

void MismatchKanjiQuestionCondition::SaveQuestionSelectionStatusList(const MismatchKanjiModeResultData& data)
{
    selectionStatusList = data.selectionStatusList;
}

// Does not copy every scalar: besides the question number, only the phase and the two answer
// counters are taken. The pass time and stage fields keep their last saved values.
void MismatchKanjiQuestionCondition::SetQuestionAnswerInfo(
    const MismatchKanjiModeResultData& data, std::int32_t questionNo, MismatchKanjiAnswerType)
{
    currentQuestionNo = questionNo;
    if (const auto source = data.Entry(questionNo); source && questionNo < gameQuestionResultList.Count())
        CopyMismatchKanjiEntry(*source, *gameQuestionResultList[questionNo]);
    *gameResultRecordData = *data.Record();
    answerPhase = data.answerPhase;
    SetQuestionAnswerSelectInfo(data, true);
    CopyCells(data, *this);
}

// The order of steps matters, because the start calls reset parts that the later copies fill in
// from the saved state.
std::shared_ptr<MismatchKanjiModeResultData> MismatchKanjiQuestionCondition::RestoreModeResultData(bool isResume) const
{
    auto data = std::make_shared<MismatchKanjiModeResultData>();
    data->isGameResumeMode = isResume;
    CopyScalars(*this, *data);
    // Starts the result model only; MismatchKanjiResultStartInit would also put the question
    // number and level just copied back to 0. It comes before the record and entries are written,
    // since they live in that model.
    data->SetResultStartInit(allQuestionNum);
    data->SetShuffledQuestionCorrectKanjiList(questionKanjiNumberList, questionKanjiNumberList.Count());
    // Must follow the shuffled orders: setting those adds zero pick-up indexes, which this copy
    // replaces with the saved ones.
    CopyCells(*this, *data);
    *data->Record() = *gameResultRecordData;
    // Bounded by both counts, so a saved list shorter than the stage leaves the remaining entries
    // in their start state.
    for (std::int32_t i = 0; i < allQuestionNum && i < gameQuestionResultList.Count(); ++i)
        if (const auto entry = data->Entry(i); entry && gameQuestionResultList[i])
            CopyMismatchKanjiEntry(*gameQuestionResultList[i], *entry);
    return data;
}

MismatchKanjiQuestionCondition::Entry MismatchKanjiQuestionCondition::GetMismatchKanjiResultQuestionData(
    std::int32_t questionNo) const
{
    // Any number outside the list yields null, including every number while the list is still
    // empty.
    if (questionNo < 0 || questionNo >= gameQuestionResultList.Count())
        return nullptr;
    return gameQuestionResultList[questionNo];
}

} // namespace game
