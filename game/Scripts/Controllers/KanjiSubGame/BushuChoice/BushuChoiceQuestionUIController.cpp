#include "Controllers/KanjiSubGame/BushuChoice/BushuChoiceQuestionUIController.h"

#include "Managers/Component/ApplicationComponentManager.h"
#include "Models/KanjiSubGame/BushuChoice/BushuChoiceQuestionDraw.h"
#include "Models/KanjiSubGame/BushuChoice/BushuChoiceQuestionStageData.h"
#include "Services/DictationQuestion/DictationQuestionTransactionService.h"
#include "Services/KanjiSubGame/BushuChoiceQuestionTransactionService.h"
#include "Services/QuestionResource.h"
#include "Utility/StringUtility.h"

namespace game {

void BushuChoiceQuestionUIController::InitializeQuiz()
{
    ApplicationComponentManager& services = ApplicationComponentManager::Instance();
    dqTransactionService = services.Get<DictationQuestionTransactionService>();
    transactionService = services.Get<BushuChoiceQuestionTransactionService>();
    LoadBushuList();
}

void BushuChoiceQuestionUIController::LoadBushuList()
{
    bushuNameKanjiDataList = QuestionResource::Load<BushuNameKanjiDatas>(BushuNameKanjiDatas::ResourcePath).bushuNameKanjiList;
}

void BushuChoiceQuestionUIController::LoadQuestion()
{
    condition->currentLevel = BushuChoiceQuestionStageData::Stage(condition->currentStageNo).Level();
    writeQuestionList = dqTransactionService->LoadWriteQuestion(condition->currentLevel);
}

void BushuChoiceQuestionUIController::SettingQuestionData()
{
    BushuChoiceQuestionDraw::SettingQuestionData(*condition, writeQuestionList, bushuNameKanjiDataList, choiceNum());
}

void BushuChoiceQuestionUIController::ShowQuestion()
{
    condition->currentSentence = condition->currentQuestion->KanjiSentence();
    UnderlineTarget(condition->currentQuestion->DefaultAnswer());
    ShowSentence(condition->currentSentence);
}

void BushuChoiceQuestionUIController::ResumeView()
{
    const std::u16string sentence = condition->currentSentence;
    SettingQuestionView();
    condition->currentSentence = sentence;
    const bool watched = condition->currentWatchAnswer || condition->currentState == State::WatchedAnswer;
    UnderlineTarget(watched ? condition->currentQuestion->KanjiString() : condition->currentQuestion->DefaultAnswer());
    ShowSentence(condition->currentSentence);
}

std::u16string BushuChoiceQuestionUIController::AnswerScentence()
{
    WriteQuestion& question = *condition->currentQuestion;
    return StringUtility::ReplaceAll(question.KanjiSentence(), question.DefaultAnswer(), question.KanjiString());
}

void BushuChoiceQuestionUIController::SaveCondition() { transactionService->SaveCondition(condition); }
void BushuChoiceQuestionUIController::DeleteCondition() { transactionService->DeleteCondition(); }
void BushuChoiceQuestionUIController::DeleteContinueCondition() { transactionService->DeleteContinueCondition(); }

} // namespace game
