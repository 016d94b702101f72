#pragma once
// The full-screen ad shown when a ranking screen opens after a result screen: one ad object over the
// ad service, one load at a time, and the handlers screens fill.
#include "Framework/ApplicationCustomBehaviour.h"
#include "Routines/Routine.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class InterstitialAd;
struct LoadAdError;
} // namespace platform

namespace game {

class AdExchangeInterstitial final : public ApplicationCustomBehaviour<AdExchangeInterstitial> {
public:
    // How long Show waits for a showable ad before it gives up.
    static constexpr auto ShowTimeout = std::chrono::milliseconds(3000);

    std::function<void()> OnAdLoadedHandler;
    std::function<void()> OnAdClosedHandler;
    std::function<void()> OnAdFailedToLoadHandler;

    static const std::string& AdUnitId();

    // With isLoadCheck and an ad loaded: whether it can be shown. Otherwise starts a load (unless one
    // is under way, whose answer then serves this request) and returns false.
    bool RequestInterstitial(bool isLoadCheck);
    // Shows the ad once it can be shown; after ShowTimeout without one, gives up as if it had closed.
    void Show();
    void Destroy();
    void Initialize();
    // The last load ended with an error; cleared when the next load starts.
    bool IsFailed() const { return isFailed; }
    bool HasAd() const { return interstitial != nullptr; }
    bool IsLoadStart() const { return isLoadStart; }
    bool IsLoading() const { return pendingLoad != 0; }

    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();

protected:
    void OnDestroy() override;

private:
    void StartLoad();
    void OnLoaded(int load, std::shared_ptr<platform::InterstitialAd> ad, const platform::LoadAdError* error);
    void ForgetAd();
    engine::Routine ShowRoutine();

    std::shared_ptr<platform::InterstitialAd> interstitial;
    bool isLoadStart = false;
    bool isFailed = false;
    bool isShowWaiting = false;
    int pendingLoad = 0; // the load whose answer is awaited, 0 for none
    int loads = 0;
};

} // namespace game
