/*
 * Loads a full-screen ad, shows it and tells the screen when it is over. Each load gets a number,
 * and OnLoaded accepts an answer only if its number is the one in pendingLoad. Show makes sure an
 * ad is held or requested, then ShowRoutine polls it frame by frame. Closing and giving up both
 * end in Destroy followed by OnAdClosedHandler, so the screen hears the same event either way.
 */
#include "Ad/AdExchangeInterstitial.h"

#include "Ad/FullScreenAdLoad.h"
#include "AdSettings.h"
#include "Ads/InterstitialAd.h"
#include "Log/Debug.h"
#include "Routines/Wait.h"
#include "Time/WallClock.h"

namespace game {
namespace {
void Log(const std::string& line) { engine::Debug::Log("[AdExchangeInterstitial] " + line); }
} // namespace

const std::string& AdExchangeInterstitial::AdUnitId()
{
    static const std::string adUnitId = AdSettings::InterstitialAdUnitId;
    return adUnitId;
}

bool AdExchangeInterstitial::RequestInterstitial(bool isLoadCheck)
{
    if (interstitial && isLoadCheck && isLoadStart)
        return interstitial->CanShowAd();
    if (IsLoading()) {
        Log("RequestInterstitial: a load is under way");
        return false;
    }
    Log("RequestInterstitial: load");
    StartLoad();
    return false;
}

void AdExchangeInterstitial::StartLoad()
{
    isLoadStart = true;
    isFailed = false;
    // Numbers start at 1, which leaves 0 free to mean no load.
    pendingLoad = ++loads;
    LoadFullScreenAd(*this, AdUnitId(), pendingLoad, &AdExchangeInterstitial::OnLoaded);
}

void AdExchangeInterstitial::OnLoaded(
    int load, std::shared_ptr<platform::InterstitialAd> ad, const platform::LoadAdError* error)
{
    if (load != pendingLoad) {
        if (ad)
            ad->Destroy();
        return;
    }
    pendingLoad = 0;
    if (error) {
        Log("failed to load: " + error->message);
        isFailed = true;
        return;
    }
    if (!ad) {
        Log("failed to load without an error");
        if (OnAdFailedToLoadHandler)
            OnAdFailedToLoadHandler();
        return;
    }
    // The old ad is kept until its replacement has arrived, since a request without the load check
    // can start a load while one is held.
    ForgetAd();
    interstitial = std::move(ad);
    interstitial->OnAdFullScreenContentOpened = [this] { HandleOnAdOpened(); };
    interstitial->OnAdFullScreenContentClosed = [this] { HandleOnAdClosed(); };
    if (OnAdLoadedHandler)
        OnAdLoadedHandler();
}

void AdExchangeInterstitial::Show()
{
    Log("Show");
    if (!isLoadStart || !interstitial)
        RequestInterstitial(false);
    // A second Show during the wait relies on the routine already running.
    if (!isShowWaiting)
        StartRoutine(ShowRoutine());
}

engine::Routine AdExchangeInterstitial::ShowRoutine()
{
    isShowWaiting = true;
    const auto startTime = engine::WallClock::Now();
    while (true) {
        co_await engine::Wait::EndOfFrame();
        const bool canShow = interstitial && interstitial->CanShowAd();
        Log(std::string("can show: ") + (canShow ? "true" : "false"));
        if (canShow) {
            isShowWaiting = false;
            interstitial->Show();
            co_return;
        }
        // Tested after the ad, so one that becomes ready on the last pass is still shown. With 16
        // ms frames the pass at 2992 ms waits on and the one at 3008 ms gives up.
        if (engine::WallClock::Now() - startTime >= ShowTimeout)
            break;
    }
    Log("Show: gave up waiting for the ad");
    isShowWaiting = false;
    Destroy();
    if (OnAdClosedHandler)
        OnAdClosedHandler();
}

void AdExchangeInterstitial::HandleOnAdClosed()
{
    Log("closed");
    // Destroyed first, so the handler finds no ad held and can request a new one.
    Destroy();
    if (OnAdClosedHandler)
        OnAdClosedHandler();
}

void AdExchangeInterstitial::HandleOnAdOpened() { Log("opened"); }

void AdExchangeInterstitial::HandleOnAdLeavingApplication() { Log("leaving application"); }

void AdExchangeInterstitial::ForgetAd()
{
    if (interstitial)
        interstitial->Destroy();
    interstitial = nullptr;
}

// pendingLoad is left alone, so a load under way still counts and a new request does not start a
// second.
void AdExchangeInterstitial::Destroy()
{
    ForgetAd();
    isLoadStart = false;
}

void AdExchangeInterstitial::Initialize()
{
    isLoadStart = false;
    isFailed = false;
}

void AdExchangeInterstitial::OnDestroy()
{
    Destroy();
    ApplicationCustomBehaviour::OnDestroy();
}

} // namespace game
