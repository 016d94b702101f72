#include "Controllers/KanjiSubGame/BushuKanjiWrite/BushuNameWriteQuestionSceneStateController.h"

#include "Commons/Enums.h"
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Utility/AnalyticsUtility.h"
#include "Utility/NetworkCheckUtility.h"

namespace game {

engine::Routine BushuNameWriteQuestionSceneStateController::LoadRoutine()
{
    questionViewController->Initialize();
    SetFinishLoading(true);
    co_return;
}

void BushuNameWriteQuestionSceneStateController::OnEndLoading()
{
    questionViewController->EndLoadingFunc();
    if (sceneOperatingInstructionController)
        sceneOperatingInstructionController->InitilizeOpen();
    questionViewController->BushuNameWriteQuestionFirstStarted();
    if (UserDataManager::Instance().IsAdShow())
        NetworkCheckUtility::CheckNetworkAvailable();
}

void BushuNameWriteQuestionSceneStateController::OnClickReturnButton()
{
    ConfirmPopupWindow* popup = OverlayUIManager::Instance().F().Popup().OpenConfirm(
        u"確認", u"問題を終了してメニューへ\n戻ります。よろしいですか？", true, true);
    questionEndConfirmPopup = popup;
    if (!popup)
        return;
    popup->OnOkEvent.Add(*this, [this] {
        using Scene = SceneTransitionManager::Scenes::Type;
        const auto& condition = *questionViewController->QuestionCondition();
        AnalyticsUtility::ReportLevelQuitForKanjiGame(static_cast<int>(Scene::BushuNameWriteQuestion),
            static_cast<int>(Enums::KanjiGameType::BushuKanjiWrite), condition.CurrentStageNo(),
            condition.CurrentQuestionNo(), -1);
        SceneTransitionManager::Instance().LoadAsyncAdditive(
            Scene::KanjiGameTopMenu, SceneTransitionManager::TransitionType::Type::Left);
    });
}

} // namespace game
