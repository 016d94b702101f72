/*
 * Loads the achievements screen in one pass and leads back to the title. LoadRoutine fills the UI
 * and then reports the loading as finished; OnEndLoading starts the operating instructions, if
 * assigned, and checks the network only while ads are shown.
 */
#include "Controllers/Chronology/ChronologyStateController.h"

#include "Controllers/Chronology/ChronologyUIController.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Framework/GameLog.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Utility/NetworkCheckUtility.h"

namespace game {

engine::Routine ChronologyStateController::LoadRoutine()
{
    uiController->Initialize();
    uiController->SetInformation();
    uiController->InitializeList();
    SetFinishLoading(true);
    // No step here waits, so this co_return is what makes the function a coroutine.
    co_return;
}

void ChronologyStateController::OnEndLoading()
{
    if (sceneOperatingInstructionController)
        sceneOperatingInstructionController->InitilizeOpen();
    if (UserDataManager::Instance().IsAdShow()) {
        GameLog::Log(u"@@@NET 広告表示中 => ネットワークチェック");
        NetworkCheckUtility::CheckNetworkAvailable();
    }
}

void ChronologyStateController::OnClickReturnButton()
{
    SceneTransitionManager::Instance().LoadAsyncAdditive(
        SceneTransitionManager::Scenes::Type::Title, SceneTransitionManager::TransitionType::Type::Left);
}

} // namespace game
