#pragma once
// The application's bottom banner over the ad service: one banner object, its load flags, and the
// handlers screens fill. A destroy that arrives while a banner loads may be put off, so that the
// banner survives a scene change and serves the next scene's request.
#include "Framework/ApplicationCustomBehaviour.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class BannerView;
struct LoadAdError;
} // namespace platform

namespace game {

class AdExchangeBanner final : public ApplicationCustomBehaviour<AdExchangeBanner> {
public:
    std::function<void()> OnAdLoadedHandler;
    std::function<void()> OnAdClosedHandler;
    std::function<void()> OnAdFailedToLoadHandler;
    // Build settings; nothing reads them.
    static const std::string testDeviceIdPrimary;
    static const std::string testDeviceIdSecondary;

    static const std::string& AdUnitId();

    // Starts a banner unless one is loading (that one stays); replaces a loaded one.
    void RequestBanner();
    // isIgnoreLoading: put the destroy off once while a banner is loading.
    void DestroyBanner(bool isIgnoreLoading);
    void Reset();
    void HandleOnAdLeavingApplication();

    bool HasBanner() const { return bannerView != nullptr; }
    const platform::BannerView* Banner() const { return bannerView.get(); }
    bool IsLoadStart() const { return isLoadStart; }
    bool IsLoaded() const { return isLoaded; }
    bool IsIgnoreLoadingDestroy() const { return isIgnoreLoadingDestroy; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Initialize();
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const platform::LoadAdError& error);
    void LogFlags(const std::string& step) const;
    bool IsLoading() const { return isLoadStart && !isLoaded; }

    std::shared_ptr<platform::BannerView> bannerView;
    bool isLoadStart = false;
    bool isLoaded = false;
    bool isIgnoreLoadingDestroy = false;
};

} // namespace game
