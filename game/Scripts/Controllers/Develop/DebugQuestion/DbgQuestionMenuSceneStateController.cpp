/*
 * Sets the puzzle buttons' state before the scene reports that it is loaded, and leaves for the
 * title with a leftward transition.
 */
#include "Controllers/Develop/DebugQuestion/DbgQuestionMenuSceneStateController.h"

#include "Controllers/Develop/DebugQuestion/DbgQuestionMenuViewController.h"
#include "Managers/SceneTransitionManager.h"

namespace game {

engine::Routine DbgQuestionMenuSceneStateController::LoadRoutine()
{
    if (dbgMenuViewController)
        dbgMenuViewController->ShowCrossKanjiAvailability();
    // Reached with or without a view controller, so a missing reference does not hold up the load.
    SetFinishLoading(true);
    co_return;
}

void DbgQuestionMenuSceneStateController::OnClickReturnButton()
{
    SceneTransitionManager::Instance().LoadAsyncAdditive(
        SceneTransitionManager::Scenes::Type::Title, SceneTransitionManager::TransitionType::Type::Left);
}

} // namespace game
