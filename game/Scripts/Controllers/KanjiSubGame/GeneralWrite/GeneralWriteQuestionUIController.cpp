/*
 * Adapts the shared writing-stage screen to one game: it supplies the questions, the title and the
 * way back to the menu. Initialize has to come first, because the other steps use the service or
 * the play state.
 */
#include "Controllers/KanjiSubGame/GeneralWrite/GeneralWriteQuestionUIController.h"

#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "UI/Text.h"
#include "Utility/AnalyticsUtility.h"

namespace game {

void GeneralWriteQuestionUIController::Initialize(std::shared_ptr<GeneralWriteQuestionCondition> state)
{
    // Fetched before the shared setup runs, since the overrides that load, save and delete
    // dereference it.
    gwqTransactionService = ApplicationComponentManager::Instance().Get<GeneralWriteQuestionTransactionService>();
    InitializeWriting(Enums::KanjiGameType::GeneralWrite, std::move(state), FreeHand::RecgMode::KakitoriKanji);
}

void GeneralWriteQuestionUIController::LoadQuestion()
{
    writeQuestionList = gwqTransactionService->LoadWriteQuestion();
    playState->writeQuestionMaxCount = GeneralWriteQuestionCondition::QuestionsPerStage;
}

void GeneralWriteQuestionUIController::SettingQuestionIndex()
{
    // The draw is bounded by the list's size, so LoadQuestion must have filled the list already.
    playState->DrawQuestionIndex(writeQuestionList.Count());
}

void GeneralWriteQuestionUIController::SetTitle()
{
    // Stage 3, second question, gives "戦国武将書き取り3-2".
    if (titleText)
        titleText->SetText(std::u16string(GameName) +
            TextFormat::Format(u"{0}-{1}", playState->currentStageNo, playState->writeQuestioningCount));
}

void GeneralWriteQuestionUIController::ReturnMenu()
{
    gwqTransactionService->DeleteContinueCondition();
    SceneTransitionManager::Instance().LoadAsyncAdditive(Scenes::Type::KanjiGameTopMenu, Left);
    AnalyticsUtility::ReportLevelQuitForKanjiGame(static_cast<int>(Scene), static_cast<int>(kanjiGameType),
        playState->currentStageNo, playState->TotalQuestionCount(), -1);
}

} // namespace game
