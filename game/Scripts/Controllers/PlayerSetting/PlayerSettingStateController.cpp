/*
 * Runs the settings scene around its controls: loading is reported finished at once, the
 * instruction page and the network check follow when loading ends, and the return button slides
 * left to the title.
 */
#include "Controllers/PlayerSetting/PlayerSettingStateController.h"

#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Framework/GameLog.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Utility/NetworkCheckUtility.h"

namespace game {

engine::Routine PlayerSettingStateController::LoadRoutine()
{
    SetFinishLoading(true);
    co_return;
}

void PlayerSettingStateController::OnEndLoading()
{
    if (sceneOperatingInstructionController)
        sceneOperatingInstructionController->InitilizeOpen();
    // The network is checked only while ads are shown; otherwise this screen opens without the
    // check.
    if (UserDataManager::Instance().IsAdShow()) {
        GameLog::Log(u"@@@NET 広告表示中 => ネットワークチェック");
        NetworkCheckUtility::CheckNetworkAvailable();
    }
}

void PlayerSettingStateController::OnClickReturnButton()
{
    using Transition = SceneTransitionManager::TransitionType::Type;
    SceneTransitionManager::Instance().LoadAsyncAdditive(SceneTransitionManager::Scenes::Type::Title, Transition::Left);
}

} // namespace game
