/*
 * Builds the menu entry for this game and the two ways into it, a new run and a resumed one.
 * Filling the entry loads nothing: the files and questions are touched when the menu runs its
 * callbacks. Both ways load the questions through a local manager and end by saving a play state,
 * which is how the run reaches the game.
 */
#include "Services/KanjiSubGame/BushuKanjiWriteStart.h"

#include "Managers/Component/ApplicationComponentManager.h"
#include "Models/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteModeDataManager.h"
#include "Services/KanjiSubGame/BushuKanjiWriteQuestionTransactionService.h"

namespace game {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;

std::shared_ptr<BushuKanjiWriteQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<BushuKanjiWriteQuestionTransactionService>();
}
} // namespace

KanjiGameStartEntry BushuKanjiWriteStart::StartBushuKanjiWriteQuestion()
{
    KanjiGameStartEntry entry;
    entry.scene = Scene::BushuNameWriteQuestion;
    entry.suspendFileKey = BushuKanjiWriteQuestionConditions::FileNameText;
    entry.selectedTypeWrite = KanjiGameStartEntry::SelectedTypeWrite::AfterPlayStateStored;
    entry.start = [] { BushuKanjiWriteQuestionModeInitialStart(); };
    entry.deleteSuspended = [] { Service()->DeleteCondition(); };
    entry.loadSuspended = []() -> std::optional<KanjiGameStartEntry::Suspended> {
        const auto loaded = Service()->LoadCondition();
        // An undefined option and a defined one holding null both count as nothing suspended,
        // because sceneType is read through the pointer just below.
        if (!loaded.IsDefined() || !loaded.Get())
            return std::nullopt;
        const std::shared_ptr<BushuKanjiWriteCondition> condition = loaded.Get();
        // The callback holds its own shared pointer, so the loaded play state lives until the menu
        // resumes it.
        return KanjiGameStartEntry::Suspended {condition->sceneType, [condition](Scene resumeScene) {
                                                   BushuKanjiWriteQuestionResumeStart(
                                                       condition, resumeScene == Scene::KanjiGameResult);
                                               }};
    };
    return entry;
}

void BushuKanjiWriteStart::BushuKanjiWriteQuestionModeInitialStart()
{
    BushuKanjiWriteModeDataManager manager;
    manager.LoadQuestion();
    // Stage 0 is set up after the questions are loaded and before the state is saved; saving
    // earlier would store a run without its first stage.
    manager.BushuKanjiWriteQuestionModeStageStartInit(0, true);
    manager.SaveQuestionConditionData();
}

void BushuKanjiWriteStart::BushuKanjiWriteQuestionResumeStart(
    const std::shared_ptr<BushuKanjiWriteCondition>& condition, bool isResultResume)
{
    BushuKanjiWriteModeDataManager manager;
    manager.LoadQuestion();
    // Set before the save so that the stored state carries it. A run paused on KanjiGameResult
    // arrives with isResultResume true and gets false here; one paused in another scene gets true.
    condition->SetIsGameResumeMode(!isResultResume);
    BushuKanjiWriteModeDataManager::SaveQuestionConditionData(condition);
}

} // namespace game
