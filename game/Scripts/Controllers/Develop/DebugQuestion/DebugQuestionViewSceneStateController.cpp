/*
 * Starts the viewer on the question kind chosen in the developer menu, and returns to that menu
 * with a leftward transition.
 */
#include "Controllers/Develop/DebugQuestion/DebugQuestionViewSceneStateController.h"

#include "Controllers/Develop/DebugQuestion/DebugQuestionViewController.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"

namespace game {

engine::Routine DebugQuestionViewSceneStateController::LoadRoutine()
{
    // With no stored choice the index is 0, which means the write questions.
    dbgQuestionMenuSelectedIndex = ApplicationMemoryStorageManager::Instance()
                                       .PopLoad<int>(Keys::QuestionDebug::DEBUG_QUESTION_TOP_MENU_SELECTED)
                                       .GetOrElse(0);
    isWriteModeQuestion = dbgQuestionMenuSelectedIndex == 0;
    // Loads the level files and shows the first question before the scene reports that it is
    // loaded.
    dbgQuestionViewController->Initialize(dbgQuestionMenuSelectedIndex);
    SetFinishLoading(true);
    co_return;
}

void DebugQuestionViewSceneStateController::OnClickReturnButton()
{
    SceneTransitionManager::Instance().LoadAsyncAdditive(
        SceneTransitionManager::Scenes::Type::DebugQuestionTopMenu, SceneTransitionManager::TransitionType::Type::Left);
}

} // namespace game
