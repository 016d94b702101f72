/*
 * Brings up the cross kanji question scene and handles leaving it. LoadRoutine reads the debug
 * flag, hands it to the question view and sets the button captions; OnEndLoading then runs the
 * view's first start before its own end-of-loading step. The return button uses the same flag to
 * choose its way out.
 */
#include "Controllers/KanjiSubGame/CrossKanji/CrossKanjiQuestionSceneStateController.h"

#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Framework/GameLog.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Utility/NetworkCheckUtility.h"

namespace game {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;
using Transition = SceneTransitionManager::TransitionType::Type;
} // namespace

engine::Routine CrossKanjiQuestionSceneStateController::LoadRoutine()
{
    // A flag that was not stored counts as false, which gives the normal game.
    isDebugDispModeOn = ApplicationMemoryStorageManager::Instance()
                            .PopLoad<bool>(Keys::QuestionDebug::DEBUG_CROSS_KANJI_QUESTION_DEBUG_MODE)
                            .GetOrElse(false);
    // Set before Initialize, so that the view already has the flag while it sets itself up.
    crossQuestionViewController->isDebugDispOn = isDebugDispModeOn;
    crossQuestionViewController->Initialize();
    if (leftButtonText)
        leftButtonText->SetText(isDebugDispModeOn ? u"戻る" : u"終了");
    // Outside debug mode the right button keeps the caption it has in the layout.
    if (isDebugDispModeOn && rightButtonText)
        rightButtonText->SetText(u"更新");
    SetFinishLoading(true);
    co_return;
}

void CrossKanjiQuestionSceneStateController::OnEndLoading()
{
    if (sceneOperatingInstructionController)
        sceneOperatingInstructionController->InitilizeOpen();
    crossQuestionViewController->CrossKanjiQuestionFirstStarted();
    if (UserDataManager::Instance().IsAdShow()) {
        GameLog::Log(u"@@@NET 広告表示中 => ネットワークチェック");
        NetworkCheckUtility::CheckNetworkAvailable();
    }
    crossQuestionViewController->OnEndLoading();
}

void CrossKanjiQuestionSceneStateController::OnClickReturnButton()
{
    // Debug mode leaves at once, with no confirmation and no quit report.
    if (isDebugDispModeOn) {
        SceneTransitionManager::Instance().LoadAsyncAdditive(Scene::DebugQuestionTopMenu, Transition::Left);
        return;
    }
    ConfirmPopupWindow* popup = OverlayUIManager::Instance().F().Popup().OpenConfirm(
        u"確認", u"問題を終了してメニューへ\n戻ります。よろしいですか？", true, true);
    questionEndConfirmPopup = popup;
    // Without a popup there is nothing to confirm, so the scene stays.
    if (!popup)
        return;
    // The quit is reported and the scene left only on OK; opening the popup alone changes nothing
    // in the question.
    popup->OnOkEvent.Add(*this, [this] {
        crossQuestionViewController->ReportLevelQuit();
        SceneTransitionManager::Instance().LoadAsyncAdditive(Scene::KanjiGameTopMenu, Transition::Left);
    });
}

} // namespace game
