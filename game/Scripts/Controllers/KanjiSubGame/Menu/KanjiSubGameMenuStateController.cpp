/*
 * Loads the sub-game menu scene and handles its ways out to the ranking and title screens.
 * LoadRoutine prepares the list, gives the same totals record to the memory storage and the panel,
 * and sets the ranking button before it reports loading finished. IsRankingAvailable decides both
 * how that button looks and whether a press is obeyed. MenuJumpNetworkDisableAction serves the
 * list, which calls it when the network check refuses a game.
 */
#include "Controllers/KanjiSubGame/Menu/KanjiSubGameMenuStateController.h"

#include "Controllers/Commons/UI/Popup/SimplePopupWindow.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/KanjiSubGame/Menu/KanjiGameMenuController.h"
#include "Core/GameObject.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Scene/SceneManager.h"
#include "Services/KanjiSubGame/KanjiGamePlayRecordService.h"
#include "UI/Button.h"
#include "UI/CanvasScaler.h"
#include "UI/Screen.h"
#include "Utility/NetworkCheckUtility.h"

namespace game {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using Transition = SceneTransitionManager::TransitionType::Type;
} // namespace

bool KanjiSubGameMenuStateController::IsRankingAvailable()
{
    return engine::SceneManager::IsRegistered(Scenes::Name(Scenes::Type::KanjiGameRanking));
}

engine::Routine KanjiSubGameMenuStateController::LoadRoutine()
{
    menuViewController->Initialize();
    auto totals = ApplicationComponentManager::Instance().Get<KanjiGamePlayRecordService>()->LoadGameTotalRecord();
    ApplicationMemoryStorageManager::Instance().Save(Keys::KanjiGameCommon::TOTAL_PLAY_RECORD, totals);
    menuViewController->setTotalPlayRecordData(totals);
    ShowRankingButton();
    LogScreenMetrics();
    SetFinishLoading(true);
    // Nothing is awaited; co_return is what makes this function a coroutine, as its Routine return
    // type needs.
    co_return;
}

void KanjiSubGameMenuStateController::ShowRankingButton()
{
    const bool available = IsRankingAvailable();
    if (rankingButton)
        rankingButton->SetInteractable(available);
    if (rankingComingBadge)
        rankingComingBadge->SetActive(!available);
}

void KanjiSubGameMenuStateController::LogScreenMetrics() const
{
    if (!mainCanvasScaler)
        return;
    const float referenceWidth = mainCanvasScaler->referenceResolution().x;
    const auto width = static_cast<float>(engine::Screen::width());
    // The width test avoids a division by zero. A 1080 reference on a 720 wide screen logs scale
    // 1.5, and 320 dpi logs density 2.
    GameLog::Log(u"[KanjiSubGameMenuStateController] reference {0} screen {1}x{2} scale {3} dpi {4} density {5}",
        referenceWidth, width, engine::Screen::height(), width > 0 ? referenceWidth / width : 0.0f,
        engine::Screen::dpi(), engine::Screen::dpi() / 160);
}

void KanjiSubGameMenuStateController::OnEndLoading()
{
    if (sceneOperatingInstructionController)
        sceneOperatingInstructionController->InitilizeOpen();
    if (UserDataManager::Instance().IsAdShow()) {
        GameLog::Log(u"@@@NET 広告表示中 => ネットワークチェック");
        // The result is not used here; the call is made for the check itself while ads are on.
        NetworkCheckUtility::CheckNetworkAvailable();
    }
}

void KanjiSubGameMenuStateController::OnClickMoveToRankingViewButton()
{
    // Tested again although ShowRankingButton switches the button off: rankingButton may be unset,
    // and an unregistered scene must not be loaded.
    if (!IsRankingAvailable()) {
        GameLog::Log(u"[KanjiSubGameMenuStateController] ranking screen not in this build");
        return;
    }
    // KanjiGameMenuController::Initialize reads this back, so a return from the ranking finds the
    // list where it was left.
    menuViewController->SaveCurrentMenuScrollPosition();
    ApplicationMemoryStorageManager::Instance().Save(Keys::KanjiGameCommon::RANKING_VIEW_BROWSE_MODE, true);
    SceneTransitionManager::Instance().LoadAsyncAdditive(Scenes::Type::KanjiGameRanking, Transition::Right);
}

void KanjiSubGameMenuStateController::OnClickReturnTitleButton()
{
    SceneTransitionManager::Instance().LoadAsyncAdditive(Scenes::Type::Title, Transition::Left);
}

void KanjiSubGameMenuStateController::MenuJumpNetworkDisableAction()
{
    networkCheckPopup = OpenNetworkCheckPopup();
}

} // namespace game
