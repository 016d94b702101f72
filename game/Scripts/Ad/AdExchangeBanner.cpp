/*
 * Keeps a single banner at the bottom of the screen and tracks its load through flags.
 * RequestBanner tears down what is held, builds a new banner through Initialize and starts its
 * load; the result comes back through the callbacks bound there, which pass it on to the screen's
 * handlers. Update then acts once per loaded banner, since it clears the flag that let it in.
 */
#include "Ad/AdExchangeBanner.h"

#include "AdSettings.h"
#include "Ads/BannerView.h"
#include "Log/Debug.h"
#include "UI/Screen.h"
#include "Views/Layout/CustomAreaLayout.h"

namespace game {

const std::string AdExchangeBanner::testDeviceIdPrimary = AdSettings::TestDeviceIdPrimary;
const std::string AdExchangeBanner::testDeviceIdSecondary = AdSettings::TestDeviceIdSecondary;

const std::string& AdExchangeBanner::AdUnitId()
{
    static const std::string adUnitId = AdSettings::BannerAdUnitId;
    return adUnitId;
}

void AdExchangeBanner::LogFlags(const std::string& step) const
{
    engine::Debug::Log("[AdExchangeBanner] " + step + " isLoadStart=" + (isLoadStart ? "true" : "false") +
        " isLoaded=" + (isLoaded ? "true" : "false") +
        " isIgnoreLoadingDestroy=" + (isIgnoreLoadingDestroy ? "true" : "false"));
}

void AdExchangeBanner::RequestBanner()
{
    LogFlags("RequestBanner");
    // Cleared before the early return, so a banner kept across a destroy can be put off again by
    // the next one.
    isIgnoreLoadingDestroy = false;
    if (IsLoading())
        return;
    DestroyBanner(false);
    Initialize();
    bannerView->LoadAd(platform::AdRequest {});
    // Set after Initialize, whose Reset would clear it.
    isLoadStart = true;
}

void AdExchangeBanner::Initialize()
{
    Reset();
    bannerView = platform::BannerView::Create(
        AdUnitId(), platform::AdSize::AnchoredAdaptive(engine::Screen::width()), platform::AdPosition::Bottom);
    // The callbacks capture this without owning it, so the banner must not outlive the object;
    // OnDestroy destroys it.
    bannerView->OnBannerAdLoaded = [this] { HandleOnAdLoaded(); };
    bannerView->OnBannerAdLoadFailed = [this](const platform::LoadAdError& error) { HandleOnAdFailedToLoad(error); };
    bannerView->OnAdFullScreenContentOpened = [] { engine::Debug::Log("[AdExchangeBanner] full screen opened"); };
    bannerView->OnAdFullScreenContentClosed = [this] {
        if (OnAdClosedHandler)
            OnAdClosedHandler();
    };
}

void AdExchangeBanner::DestroyBanner(bool isIgnoreLoading)
{
    LogFlags(std::string("DestroyBanner isIgnoreLoading=") + (isIgnoreLoading ? "true" : "false"));
    if (!bannerView)
        return;
    // The flag allows one deferral: the first DestroyBanner(true) during a load only sets it, a
    // second one destroys the banner. DestroyBanner(false) never waits.
    if (isIgnoreLoading && IsLoading() && !isIgnoreLoadingDestroy) {
        isIgnoreLoadingDestroy = true;
        return;
    }
    bannerView->Destroy();
    bannerView = nullptr;
    Reset();
}

void AdExchangeBanner::Reset()
{
    isLoadStart = false;
    isLoaded = false;
    isIgnoreLoadingDestroy = false;
}

void AdExchangeBanner::HandleOnAdLoaded()
{
    isLoaded = true;
    if (OnAdLoadedHandler)
        OnAdLoadedHandler();
}

void AdExchangeBanner::HandleOnAdFailedToLoad(const platform::LoadAdError& error)
{
    engine::Debug::Log("[AdExchangeBanner] failed to load: " + error.message);
    // Runs before the destroy, so the handler starts with HasBanner still true.
    if (OnAdFailedToLoadHandler)
        OnAdFailedToLoadHandler();
    DestroyBanner(false);
}

void AdExchangeBanner::HandleOnAdLeavingApplication() { engine::Debug::Log("[AdExchangeBanner] leaving application"); }

// A loaded banner that the current screen does not show goes; either way the next request starts afresh.
void AdExchangeBanner::Update()
{
    if (!isLoaded)
        return;
    const CustomAreaLayout* layout = CustomAreaLayout::LastInstance();
    if (layout && !layout->IsShowBunner())
        DestroyBanner(false);
    // A banner the layout shows stays in bannerView; with the flags cleared, IsLoaded answers
    // false although it is still held.
    Reset();
}

void AdExchangeBanner::OnDestroy()
{
    DestroyBanner(false);
    ApplicationCustomBehaviour::OnDestroy();
}

} // namespace game
