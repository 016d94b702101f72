/*
 * Hands the odd-one-out scene's loading steps on to its view: the question is built in
 * LoadRoutine, the timer is stopped in OnReady, and OnEndLoading starts play or the pending
 * result.
 */
#include "Controllers/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionSceneStateController.h"

#include "Framework/GameLog.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Utility/NetworkCheckUtility.h"

namespace game {

engine::Routine MismatchKanjiQuestionSceneStateController::LoadRoutine()
{
    questionViewController->Initialize();
    SetFinishLoading(true);
    co_return;
}

void MismatchKanjiQuestionSceneStateController::OnReady()
{
    isQuestionStarted = false;
    questionViewController->StopAnswerTimer();
}

void MismatchKanjiQuestionSceneStateController::OnEndLoading()
{
    if (sceneOperatingInstructionController)
        sceneOperatingInstructionController->InitilizeOpen();
    questionViewController->MismatchKanjiQuestionFirstStarted();
    // The network is checked only while this user is shown ads.
    if (UserDataManager::Instance().IsAdShow()) {
        GameLog::Log(u"@@@NET 広告表示中 => ネットワークチェック");
        NetworkCheckUtility::CheckNetworkAvailable();
    }
}

} // namespace game
