/*
 * Runs the title menu from loading to leaving. LoadRoutine marks the start and sets the buttons
 * before it reports loading as finished; after a short delay the login check then either opens the
 * bonus popup or goes straight to the achievements. Most menu taps pass an availability test and a
 * network test before the slide, while dictation takes the network test alone and the debug
 * screens take neither. References to opened popups are kept so that later calls can reach them.
 */
#include "Controllers/Title/TittleSceneStateController.h"

#include "Core/Application.h"
#include "Ad/AdExchangeInterstitial.h"
#include "Ad/AdExchangeRewardVideo.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Popup/SimplePopupWindow.h"
#include "Controllers/Overlay/OverlayLoadingIndicatorController.h"
#include "Controllers/Overlay/OverlayUIManagerFunctions.h"
#include "Controllers/Title/LoginBonusPopupWindow.h"
#include "Core/GameObject.h"
#include "Framework/GameLog.h"
#include "Managers/GameManager.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/LoginBonus/LoginRewardFiveDays.h"
#include "Plugins/VersionPlugin.h"
#include "Scene/SceneManager.h"
#include "UI/Button.h"
#include "Utility/AnalyticsUtility.h"
#include "Utility/NetworkCheckUtility.h"

namespace game {
namespace {
using Transition = SceneTransitionManager::TransitionType::Type;
constexpr float LoginCheckDelay = 0.25f;
} // namespace

bool TittleSceneStateController::IsAvailable(SceneType scene)
{
    // A screen counts as available once its name is registered, so registering one enables its
    // button with no change here.
    return engine::SceneManager::IsRegistered(SceneTransitionManager::Scenes::Name(scene));
}

engine::Routine TittleSceneStateController::LoadRoutine()
{
    if (debugButtons)
        debugButtons->SetActive(false);
    // Comes before the login check, which compares the playing days held in the user record.
    UserDataManager::Instance().MarkStarted();
    if (debugBuildDate)
        debugBuildDate->SetActive(false);
    ShowSceneButtons();
    // Set last, when the buttons already have their final state.
    SetFinishLoading(true);
    co_return;
}

void TittleSceneStateController::ShowSceneButtons()
{
    for (const SceneButton& entry : sceneButtons) {
        // One value drives both parts, so a button is either usable or badged, not both.
        const bool available = IsAvailable(entry.scene);
        if (entry.button)
            entry.button->SetInteractable(available);
        if (entry.comingBadge)
            entry.comingBadge->SetActive(!available);
    }
}

void TittleSceneStateController::OnEndLoading()
{
    // The check runs 0.25 seconds after loading ends, not within this call.
    WaitAction(LoginCheckDelay, [this] { LoginRewardCheck(); });
    if (UserDataManager::Instance().IsAdShow()) {
        GameLog::Log(u"@@@NET 広告表示中 => ネットワークチェック");
        // The answer is not used here, so a lost connection does not hold back the login check.
        NetworkCheckUtility::CheckNetworkAvailable();
    }
}

void TittleSceneStateController::LoginRewardCheck()
{
    UserDataManager& manager = UserDataManager::Instance();
    const auto record = manager.UserData();
    // The bonus is due whenever the two counts differ: 8 playing days with 7 already rewarded
    // opens the popup, 8 and 8 does not. Without a bonus the achievements are checked at once;
    // otherwise they wait until the popup closes.
    if (!record || record->PlayingDays() == record->LoginRewardGotPlayingDays()) {
        manager.CheckAchievement(nullptr, 0);
        return;
    }
    isLoginBonusPopupVisible = true;
    const LoginRewardFiveDays::Day today = LoginRewardFiveDays::DayOf(record->PlayingDays());
    OverlayPopupContainer& popups = OverlayUIManager::Instance().F().Popup();
    LoginBonusPopupWindow* popup =
        popups.Open<LoginBonusPopupWindow>(loginBonusPopupTemplate, OverlayPopupContainer::NormalLayer);
    loginBonusPopup = popup;
    // OK only closes the popup; the clean-up hangs on the close event, so it does not depend on
    // which control closed it.
    popup->OnOkEvent.Add(*this, [popup] { popup->Close(); });
    popup->OnCloseEvent.Add(*this, [this] { OnLoginBonusClosed(); });
    // This call also credits the reward, so the player has it before pressing OK.
    popup->SetGetLoginRewardFiveDays(*today.block, record->PlayingDays());
}

void TittleSceneStateController::OnLoginBonusClosed()
{
    isLoginBonusPopupVisible = false;
    // The reference is dropped before the achievements are checked, so that step already sees the
    // popup as gone.
    loginBonusPopup = nullptr;
    UserDataManager::Instance().CheckAchievement(nullptr, 0);
}

// Has a side effect: a negative answer also opens the network popup, so callers just return.
bool TittleSceneStateController::NetworkAllows()
{
    if (NetworkCheckUtility::CheckNetworkAvailable())
        return true;
    OpenNetworkCheckPopup();
    return false;
}

void TittleSceneStateController::OpenNetworkCheckPopup()
{
    networkCheckPopup = SceneStateController::OpenNetworkCheckPopup();
}

void TittleSceneStateController::SlideIfAllowed(SceneType scene)
{
    // Tested before the network, so a screen that is not registered writes a log line and opens no
    // network popup.
    if (!IsAvailable(scene)) {
        GameLog::Log(u"[Title] screen not in this build: {0}", static_cast<int>(scene));
        return;
    }
    if (NetworkAllows())
        SlideRight(scene);
}

void TittleSceneStateController::SlideRight(SceneType scene)
{
    SceneTransitionManager::Instance().LoadAsyncAdditive(scene, Transition::Right);
}

void TittleSceneStateController::OnClickDictationQuestionButton()
{
    if (!NetworkAllows())
        return;
    SceneTransitionManager::Instance().LoadAsyncAdditive(SceneType::DictationQuestionMenu, Transition::Right);
    // Reported only after the network test has passed and the transition was requested; a refused
    // tap is not counted.
    AnalyticsUtility::ReportFirstClickDictationQuestion();
}

void TittleSceneStateController::OnClickInfomationButton()
{
    const std::u16string text =
        u"Quorrin2\nバージョン " + VersionPlugin::GetBundleVersion() + u"\n\n遊んでいただき、ありがとうございます。";
    // Kept so that CloseInformationPopupWindow can close it later.
    informationPopup = OverlayUIManager::Instance().F().Popup().OpenSimple(u"Information", text);
}

void TittleSceneStateController::CloseInformationPopupWindow()
{
    if (!informationPopup)
        return;
    informationPopup->Close();
    // Cleared so that a second call returns at the test above.
    informationPopup = nullptr;
}

void TittleSceneStateController::OnClickDebugWevViewButton()
{
    OverlayUIManager::Instance().F().Popup().OpenLocalWebView(u"操作説明", "pop_01.html", "");
}

void TittleSceneStateController::OnClickDebugAdInterstitialButton() { AdExchangeInterstitial::Instance().Show(); }

void TittleSceneStateController::OnClickDebugAdRewardVideoButton()
{
    AdExchangeRewardVideo& video = AdExchangeRewardVideo::Instance();
    // The handler removes itself first, so it serves one showing. Coins are paid only when
    // isReward is set, with the amount the ad reports.
    video.OnAdClosedAfterHandler = [](bool isReward, int rewardNum) {
        AdExchangeRewardVideo::Instance().OnAdClosedAfterHandler = nullptr;
        if (isReward)
            UserDataManager::Instance().ShowGetCoinPopup(rewardNum, u"", true, nullptr);
    };
    video.UserOptToWatchAd();
}

void TittleSceneStateController::OnClickDebugIndicatorButton()
{
    OverlayLoadingIndicatorController& indicator = OverlayUIManager::Instance().F().Indicator();
    // Flipped before the test, so the first tap shows the indicator and the second hides it.
    isDebugIndicator = !isDebugIndicator;
    if (isDebugIndicator)
        indicator.Show();
    else
        indicator.Hide();
}

void TittleSceneStateController::OnClickBackKey()
{
    // The manager may not exist; if it does, it is terminated before the application is asked to
    // quit.
    if (auto* manager = GameManager::LastInstance())
        manager->Terminate();
    engine::Application::Quit();
}

} // namespace game
