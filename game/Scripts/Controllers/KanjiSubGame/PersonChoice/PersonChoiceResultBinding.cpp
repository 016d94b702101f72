/*
 * Connects the result screen to a finished person choice stage, with one binding for each game
 * type. Initialize takes the condition the question screen left in memory, and the later calls
 * read and change that one state, so it or LoadContinue has to run first. PrepareNextStage moves
 * the state on and returns it to memory for the question scene, while the transaction service
 * keeps the continue and suspend files by type.
 */
#include "Controllers/KanjiSubGame/PersonChoice/PersonChoiceResultBinding.h"

#include "Controllers/KanjiSubGame/PersonChoice/PersonChoiceQuestionUIController.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBindings.h"
#include "Controllers/KanjiSubGame/Result/ResultRowText.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/KanjiSubGame/PersonChoice/PersonChoiceQuestionCondition.h"
#include "Services/KanjiSubGame/PersonQuestionTransactionService.h"

namespace game {
namespace {
using Type = Enums::KanjiGameType;
std::shared_ptr<PersonQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<PersonQuestionTransactionService>();
}
} // namespace

void PersonChoiceResultBinding::Initialize(KanjiGameResultRows& rows, bool)
{
    state = ApplicationMemoryStorageManager::Instance()
                .PopLoad<std::shared_ptr<PersonChoiceQuestionCondition>>(Keys::PersonChoice::QUESTION_CONDITION)
                .GetOrException();
    AddWriteAnswerRows(rows, state->questionAnswers);
    // A right answer given after a wrong name has isUseHint set and drops from mark 0 to 1. Row i
    // is taken to be answer i, so rows has to be empty when Initialize is called.
    for (std::size_t i = 0; i < rows.marks.size(); ++i)
        if (rows.marks[i] == 0 && state->questionAnswers[static_cast<int>(i)]->isUseHint)
            rows.marks[i] = 1;
}

std::shared_ptr<KanjiGameResultRecordData> PersonChoiceResultBinding::Record() const
{
    return state->questionResultData->getGameResultRecordDataClass();
}

KanjiGameResultStage PersonChoiceResultBinding::Stage() const
{
    KanjiGameResultStage stage;
    // The stage number is shown as stored, without adding 1.
    stage.title = TextFormat::Format(
        u"<b>{0} ステージ{1}</b>", PersonChoiceQuestionUIController::GameName(type), state->currentStageNo);
    stage.allQuestionNum = state->questionMaxCount;
    stage.currentStageNo = state->currentStageNo;
    stage.stageCount = PersonChoiceQuestionCondition::StageCountOf(type);
    stage.isStageCleared = Record()->IsStageCleared();
    stage.stampIndex = Record()->stampImageIndex(true);
    return stage;
}

KanjiGameResultBinding::Scene PersonChoiceResultBinding::PrepareNextStage(bool)
{
    // Saved before SetResultNextStage, so the continue file is given the stage just played; in the
    // other order it would get the next one.
    Service()->SaveContinueCondition(type, state);
    state->SetResultNextStage(type);
    ApplicationMemoryStorageManager::Instance().Save(Keys::PersonChoice::QUESTION_CONDITION, state);
    return Scene::PersonChoiceQuestion;
}

void PersonChoiceResultBinding::LoadContinue(float runPlayTime)
{
    state = Service()->LoadChoiceContinueCondition(type).GetOrException();
    // Record() reads through state, so this has to follow the load. The running play time then
    // replaces the one that came with the file.
    Record()->SetTotalPlayTime(runPlayTime);
}

void PersonChoiceResultBinding::DeleteContinueData() { Service()->DeleteContinueCondition(type); }
void PersonChoiceResultBinding::SaveSuspend() { Service()->SaveCondition(type, state); }
void PersonChoiceResultBinding::DeleteSuspend() { Service()->DeleteCondition(type); }

void PersonChoiceResultBinding::Register()
{
    // The type is captured by value because the factory runs long after this loop has ended. Each
    // call of it makes a new binding with no state yet.
    for (Type type : {Type::PrimeMinisterChoice, Type::YokodunaChoice, Type::ShogunChoice})
        KanjiGameResultBindings::Register(type, [type] { return std::make_unique<PersonChoiceResultBinding>(type); });
}

} // namespace game
