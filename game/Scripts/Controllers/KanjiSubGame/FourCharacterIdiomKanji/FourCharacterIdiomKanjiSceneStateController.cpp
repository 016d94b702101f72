/*
 * Ties the idiom question screen to the life of its scene: the question is set up during loading,
 * and the steps that need the finished slide-in wait for OnEndLoading. The return button only
 * opens a confirmation; the scene is left from its OK handler.
 */
#include "Controllers/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiSceneStateController.h"

#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiQuestionViewController.h"
#include "Controllers/Overlay/OverlayUIManagerFunctions.h"
#include "Framework/GameLog.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Services/KanjiSubGame/FourCharacterIdiomKanjiQuestionTransactionService.h"
#include "UI/Text.h"
#include "Utility/NetworkCheckUtility.h"

namespace game {

engine::Routine FourCharacterIdiomKanjiSceneStateController::LoadRoutine()
{
    questionViewController->Initialize();
    if (leftButtonText)
        leftButtonText->SetText(u"終了");
    // Loading is reported as finished only after Initialize has returned, so the slide-in starts
    // with the question in place. The routine never suspends; co_return is there to make it a
    // coroutine.
    SetFinishLoading(true);
    co_return;
}

void FourCharacterIdiomKanjiSceneStateController::OnEndLoading()
{
    questionViewController->ViewDidLayout();
    if (sceneOperatingInstructionController)
        sceneOperatingInstructionController->InitilizeOpen();
    questionViewController->FourIdiomKanjiQuestionFirstStarted();
    // The network is checked only for players who are shown ads.
    if (UserDataManager::Instance().IsAdShow()) {
        GameLog::Log(u"@@@NET 広告表示中 => ネットワークチェック");
        NetworkCheckUtility::CheckNetworkAvailable();
    }
    // This stays last because a stage that was already finished before a suspend leaves for the
    // result screen from here.
    questionViewController->OnEndLoading();
}

void FourCharacterIdiomKanjiSceneStateController::OnClickReturnButton()
{
    ConfirmPopupWindow* popup = OverlayUIManager::Instance().F().Popup().OpenConfirm(
        u"確認", u"問題を終了してメニューへ\n戻ります。よろしいですか？", true, true);
    questionEndConfirmPopup = popup;
    if (!popup)
        return;
    // The suspended play state is deleted before the menu is loaded, so the abandoned stage can't
    // be resumed later. Cancelling reaches none of this and the question simply goes on.
    popup->OnOkEvent.Add(*this, [this] {
        questionViewController->SetAnalysticsReport();
        if (questionViewController->transactionService)
            questionViewController->transactionService->DeleteCondition();
        SceneTransitionManager::Instance().LoadAsyncAdditive(SceneTransitionManager::Scenes::Type::KanjiGameTopMenu,
            SceneTransitionManager::TransitionType::Type::Left);
    });
}

} // namespace game
