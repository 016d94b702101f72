/*
 * Loads a rewarded video, shows it on request and reports the outcome to the screen.
 * UserOptToWatchAd starts a load if needed and hands over to ShowRoutine, which blocks touches
 * until the video can be shown or the time runs out. OnReward and HandleRewardedAdClosed record
 * the reward and the close in flags; the next Update takes them, clears them and passes the result
 * to OnAdClosedAfterHandler.
 */
#include "Ad/AdExchangeRewardVideo.h"

#include "Ad/FullScreenAdLoad.h"
#include "AdSettings.h"
#include "Ads/RewardedAd.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Overlay/ImageFadeController.h"
#include "Controllers/Overlay/OverlayLoadingIndicatorController.h"
#include "Log/Debug.h"
#include "Managers/OverlayUIManager.h"
#include "Routines/Wait.h"
#include "Time/WallClock.h"

namespace game {
namespace {

void Log(const std::string& line) { engine::Debug::Log("[AdExchangeRewardVideo] " + line); }

// Looked up afresh on each call. Null when there is no overlay manager or it has no functions to
// give, so callers must check.
OverlayUIManagerFunctions* Overlay()
{
    const OverlayUIManager* manager = OverlayUIManager::LastInstance();
    return manager ? manager->FOrNull() : nullptr;
}

// Blocks every touch and shows the loading indicator while on is true.
void SetWaiting(bool on)
{
    OverlayUIManagerFunctions* overlay = Overlay();
    if (!overlay)
        return;
    if (on) {
        overlay->Fade().BlockAlpha();
        overlay->Indicator().Show();
    } else {
        // Undone in the reverse order, so the touch block outlasts the indicator.
        overlay->Indicator().Hide();
        overlay->Fade().UnblockAlpha();
    }
}

} // namespace

const std::string& AdExchangeRewardVideo::AdUnitId()
{
    static const std::string adUnitId = AdSettings::RewardedAdUnitId;
    return adUnitId;
}

bool AdExchangeRewardVideo::RequestRewardBasedVideo(bool isLoadCheck)
{
    Log(std::string("RequestRewardBasedVideo isLoadCheck=") + (isLoadCheck ? "true" : "false"));
    if (isLoadCheck && rewardBasedVideo && isLoadStart)
        return rewardBasedVideo->CanShowAd();
    if (IsLoading())
        return false;
    Log("load " + AdUnitId());
    StartLoad();
    return false;
}

void AdExchangeRewardVideo::StartLoad()
{
    isLoadStart = true;
    pendingLoad = ++loads;
    LoadFullScreenAd(*this, AdUnitId(), pendingLoad, &AdExchangeRewardVideo::OnLoaded);
}

void AdExchangeRewardVideo::OnLoaded(
    int load, std::shared_ptr<platform::RewardedAd> ad, const platform::LoadAdError* error)
{
    if (load != pendingLoad) {
        if (ad)
            ad->Destroy();
        return;
    }
    pendingLoad = 0;
    if (error || !ad) {
        FailedToLoad(error ? error->message : "no ad");
        return;
    }
    if (rewardBasedVideo)
        rewardBasedVideo->Destroy();
    rewardBasedVideo = std::move(ad);
    rewardBasedVideo->OnAdFullScreenContentOpened = [] { Log("opening"); };
    rewardBasedVideo->OnAdFullScreenContentFailed = [](const platform::AdError& failure) {
        Log("failed to show: " + failure.message);
    };
    rewardBasedVideo->OnAdFullScreenContentClosed = [this] { HandleRewardedAdClosed(); };
    if (OnAdLoadedHandler)
        OnAdLoadedHandler();
}

void AdExchangeRewardVideo::FailedToLoad(const std::string& reason)
{
    Log("failed to load: " + reason);
    if (OnAdFailedToLoadHandler)
        OnAdFailedToLoadHandler();
    if (OnAdFailedToLoadAfterHandler)
        OnAdFailedToLoadAfterHandler();
}

void AdExchangeRewardVideo::UserOptToWatchAd()
{
    Log("UserOptToWatchAd");
    // After a failed first load isLoadStart is still true, so the missing video is what leads to a
    // new load here.
    if (!isLoadStart || !rewardBasedVideo)
        RequestRewardBasedVideo(false);
    if (!isShowWaiting)
        StartRoutine(ShowRoutine());
}

engine::Routine AdExchangeRewardVideo::ShowRoutine()
{
    isShowWaiting = true;
    SetWaiting(true);
    const auto startTime = engine::WallClock::Now();
    isTimeOut = false;
    while (!IsLoaded()) {
        if (engine::WallClock::Now() - startTime >= ShowTimeout) {
            isTimeOut = true;
            break;
        }
        co_await engine::Wait::EndOfFrame();
    }
    // Lifted before either the video or the popup opens; a return placed above this line would
    // leave touches blocked.
    SetWaiting(false);
    isShowWaiting = false;
    if (IsLoaded()) {
        // The reward may come after this object has gone; the reference then tests false and the
        // reward is dropped.
        engine::Ref<AdExchangeRewardVideo> self(this);
        rewardBasedVideo->Show([self](const platform::Reward& reward) {
            if (self)
                self->OnReward(reward);
        });
    } else if (isTimeOut) {
        if (OverlayUIManagerFunctions* overlay = Overlay())
            overlay->Popup().OpenSimple(u"タイムアウト", u"通信環境をご確認の上、しばらく時間をおいて再度お試しください。");
    }
}

void AdExchangeRewardVideo::OnReward(const platform::Reward& reward)
{
    isReward = true;
    rewardNum = static_cast<int>(reward.Amount);
}

void AdExchangeRewardVideo::HandleUserEarnedReward(int amount)
{
    if (OnAdRewardedHandler)
        OnAdRewardedHandler(amount);
}

void AdExchangeRewardVideo::HandleRewardedAdClosed()
{
    // A reward that arrives after the close but before the next Update is still counted, because
    // the result is put together there.
    isClosed = true;
    if (OnAdClosedHandler)
        OnAdClosedHandler();
}

void AdExchangeRewardVideo::Update()
{
    if (!isClosed)
        return;
    isClosed = false;
    Log(std::string("closed isReward=") + (isReward ? "true" : "false") + " rewardNum=" + std::to_string(rewardNum));
    // Copied out and cleared before the call, so the handler can start a new load without its
    // isLoadStart being wiped. After a reward of 20 it receives true and 20 while the members are
    // back at false and 0.
    const bool reward = isReward;
    const int amount = rewardNum;
    ClearFlags();
    if (OnAdClosedAfterHandler)
        OnAdClosedAfterHandler(reward, amount);
}

// The video, isShowWaiting and pendingLoad are left as they are. Clearing isClosed also drops a
// close that Update has not yet reported, so ReSet and Initialize cancel it. Clearing isLoadStart
// lets the next request load again instead of asking the video already shown.
void AdExchangeRewardVideo::ClearFlags()
{
    rewardNum = 0;
    isLoadStart = false;
    isFailed = false;
    isClosed = false;
    isTimeOut = false;
    isReward = false;
}

bool AdExchangeRewardVideo::IsLoaded() const { return rewardBasedVideo && rewardBasedVideo->CanShowAd(); }

void AdExchangeRewardVideo::OnDestroy()
{
    Log("destroyed");
    // The closed callback captures this, so the video must go before the object does.
    if (rewardBasedVideo)
        rewardBasedVideo->Destroy();
    ApplicationCustomBehaviour::OnDestroy();
}

} // namespace game
