/*
 * Builds the menu entry for the idiom fill-in game and holds its fresh start and its resume. The
 * entry's lambdas reach the stored file through the transaction service, while play states are
 * built or adjusted here and handed to SaveQuestionConditionData. In both routines LoadQuestion
 * runs before the play state is worked on.
 */
#include "Services/KanjiSubGame/FourCharacterIdiomKanjiStart.h"

#include "Managers/Component/ApplicationComponentManager.h"
#include "Models/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiModeDataManager.h"
#include "Services/KanjiSubGame/FourCharacterIdiomKanjiQuestionTransactionService.h"

namespace game {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;
using Condition = FourCharacterIdiomKanjiCondition;

std::shared_ptr<FourCharacterIdiomKanjiQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<FourCharacterIdiomKanjiQuestionTransactionService>();
}
} // namespace

KanjiGameStartEntry FourCharacterIdiomKanjiStart::StartFourCharacterIdiomKanjiMode()
{
    KanjiGameStartEntry entry;
    entry.scene = Scene::FourCharacterIdiomKanjiQuestion;
    entry.suspendFileKey = FourCharacterIdiomKanjiQuestionConditions::FileNameText;
    entry.selectedTypeWrite = KanjiGameStartEntry::SelectedTypeWrite::AfterPlayStateStored;
    entry.start = [] {
        // The old resume file goes first, so the new run does not leave an earlier play state
        // behind to be resumed.
        Service()->DeleteCondition();
        FourCharacterIdiomKanjiGameModeInitialStart();
    };
    entry.deleteSuspended = [] { Service()->DeleteCondition(); };
    entry.loadSuspended = []() -> std::optional<KanjiGameStartEntry::Suspended> {
        const auto loaded = Service()->LoadCondition();
        // An undefined result and a defined null both mean there is nothing to resume; past this
        // test the condition can be dereferenced.
        if (!loaded.IsDefined() || !loaded.Get())
            return std::nullopt;
        const std::shared_ptr<Condition> condition = loaded.Get();
        // The lambda's copy of the pointer keeps the condition alive until the resume; the scene
        // argument is ignored in favour of the condition's own sceneType.
        return KanjiGameStartEntry::Suspended {
            condition->sceneType, [condition](Scene) { FourCharacterIdiomKanjiGameResumeStart(condition); }};
    };
    return entry;
}

void FourCharacterIdiomKanjiStart::FourCharacterIdiomKanjiGameModeInitialStart()
{
    FourCharacterIdiomKanjiModeDataManager manager;
    manager.LoadQuestion();
    manager.KanjiQuestionModeStageStartInit(0, true);
    manager.SaveQuestionConditionData();
}

void FourCharacterIdiomKanjiStart::FourCharacterIdiomKanjiGameResumeStart(const std::shared_ptr<Condition>& condition)
{
    FourCharacterIdiomKanjiModeDataManager manager;
    manager.LoadQuestion();
    // A next stage suspended before its first idiom was put starts as the result screen handed it on.
    const bool begun = condition->CurrentQuestionNo() < condition->GetFourIdiomKanjiQuestionResultDataNum() &&
        !condition->GetFourIdiomKanjiQuestionResltData(condition->CurrentQuestionNo()).questionString.Value().empty();
    // With 10 rows, question number 10 fails the count test before a row is looked up, so the flag
    // is false; number 3 with a non-empty questionString gives true, unless the state was saved on
    // the result scene.
    condition->SetIsGameResumeMode(condition->sceneType != Scene::KanjiGameResult && begun);
    FourCharacterIdiomKanjiModeDataManager::SaveQuestionConditionData(condition);
}

} // namespace game
