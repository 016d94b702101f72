/*
 * Links the question list to the play state: it takes in checked questions, sets up a stage and
 * copies one question at a time into questionCondition. Questions must be present before a run's
 * first stage init, because the shuffle stores positions in that list. SetNewQuestionData then
 * draws from those shuffled positions, so it needs that init or a play state that already holds
 * them. Between scenes the play state travels through memory storage under one key.
 */
#include "Models/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteModeDataManager.h"

#include "Framework/ArgumentOutOfRangeException.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"

namespace game {
namespace {
const Key& ConditionKey() { return Keys::BushuKanjiWrite::BUSHU_KANJI_WRITE_QUESTION_RESULT_DATA; }
} // namespace

void BushuKanjiWriteModeDataManager::LoadQuestion()
{
    bushuKanjiWriteQuestionDataList = BushuKanjiWriteQuestionDataLists::Load();
}

void BushuKanjiWriteModeDataManager::SetQuestionDataList(List<BushuKanjiWriteQuestionDataList> questions)
{
    // Checked before the move, so a refused list throws and leaves the earlier questions in place.
    BushuKanjiWriteQuestionDataLists::Validate(questions);
    bushuKanjiWriteQuestionDataList = std::move(questions);
}

void BushuKanjiWriteModeDataManager::BushuKanjiWriteQuestionModeStageStartInit(
    std::int32_t startStageNo, bool isStageFirstInit)
{
    BushuKanjiWriteCondition& condition = *questionCondition;
    condition.SetCurrentQuestionNo(0);
    condition.SetCurrentStageNo(startStageNo);
    // Must precede the init calls below, which create as many result entries as this number.
    condition.SetAllQuestionNum(BushuKanjiWriteStage::QuestionsPerStage);
    SetBushuKanjiWriteQuestionData(startStageNo, 0);
    if (isStageFirstInit) {
        condition.ModeResultDataStageInit();
        // Has to come after ModeResultDataStageInit, which would otherwise empty the lists just
        // shuffled.
        condition.QuestionNumberListShuffleInit(bushuKanjiWriteQuestionDataList);
        questionResultListData->kanjiGameStartInit(
            KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultBushuKanjiWrite, condition.AllQuestionNum());
    } else {
        condition.ModeResultDataNextStageInit();
    }
}

void BushuKanjiWriteModeDataManager::SetBushuKanjiWriteQuestionData(std::int32_t stageNo, std::int32_t)
{
    // Both lookups take the stage index from 0: index 3 gives level index 3 / 2 = 1 and four
    // cells.
    questionCondition->SetCurrentAnswerLevel(BushuKanjiWriteStage::AnswerLevelIndexAtStageIndex(stageNo));
    questionCondition->SetAnswerMojiNum(BushuKanjiWriteStage::BushuKanjiWriteQuestionAnswerNumAtStageIndex(stageNo));
}

void BushuKanjiWriteModeDataManager::SetNewQuestionData()
{
    BushuKanjiWriteCondition& condition = *questionCondition;
    // Drawing moves the level's pick-up index on, so each call uses up a question even if the
    // result is not played.
    const std::int32_t number = condition.GetQuestionDataCurrentNumberAtAnswerLevel(condition.CurrentAnswerLevel());
    const BushuKanjiWriteQuestionDataList& question = GetBushuQuestionData(number);
    condition.SetQuestionDataNumber(number);
    condition.SetQuestionString(question.bushuName);
    condition.SetQuestionAnswerKanjiList(question.bushuKanjiList);
    // Relies on the cell count set at stage start; the cells of the previous question are dropped
    // here.
    condition.InitAnswerInfoList(condition.AnswerMojiNum());
}

const BushuKanjiWriteQuestionDataList& BushuKanjiWriteModeDataManager::GetBushuQuestionData(std::int32_t dataNumber) const
{
    // The number is a position in the loaded list, so a stored number only fits the same questions
    // in the same order.
    if (dataNumber < 0 || dataNumber >= bushuKanjiWriteQuestionDataList.Count())
        throw ArgumentOutOfRangeException("radical writing question " + std::to_string(dataNumber));
    return bushuKanjiWriteQuestionDataList[dataNumber];
}

void BushuKanjiWriteModeDataManager::SaveQuestionConditionData() const { SaveQuestionConditionData(questionCondition); }

void BushuKanjiWriteModeDataManager::SaveQuestionConditionData(const std::shared_ptr<BushuKanjiWriteCondition>& conditionData)
{
    ApplicationMemoryStorageManager::Instance().Save(ConditionKey(), conditionData);
}

void BushuKanjiWriteModeDataManager::LoadQuestionConditionData()
{
    // Taking the state out empties the key, so another load needs a new save first.
    questionCondition = ApplicationMemoryStorageManager::Instance()
                            .PopLoad<std::shared_ptr<BushuKanjiWriteCondition>>(ConditionKey())
                            .GetOrException();
}

} // namespace game
