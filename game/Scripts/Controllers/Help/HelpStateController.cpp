#include "Controllers/Help/HelpStateController.h"

#include "Controllers/Help/HelpUIController.h"
#include "Framework/GameLog.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Routines/Wait.h"
#include "Utility/NetworkCheckUtility.h"

namespace game {

engine::Routine HelpStateController::LoadRoutine()
{
    SetFinishLoading(true);
    co_return;
}

void HelpStateController::OnEndLoading()
{
    showWebViewRoutine = StartRoutine(ShowWebViewRoutine());
    if (UserDataManager::Instance().IsAdShow()) {
        GameLog::Log(u"@@@NET 広告表示中 => ネットワークチェック");
        NetworkCheckUtility::CheckNetworkAvailable();
    }
}

// The view takes its place from the laid-out screen, so it waits until the slide has ended.
engine::Routine HelpStateController::ShowWebViewRoutine()
{
    co_await engine::Wait::While([] { return SceneTransitionManager::Instance().IsTransition(); });
    uiController->InitWebView();
    uiController->ShowWebView("");
}

// Leaving before the view was shown stops it from appearing during the slide back.
void HelpStateController::OnClickReturnButton()
{
    StopRoutine(showWebViewRoutine);
    uiController->HideWebView();
    SceneTransitionManager::Instance().LoadAsyncAdditive(
        SceneTransitionManager::Scenes::Type::Title, SceneTransitionManager::TransitionType::Type::Left);
}

} // namespace game
