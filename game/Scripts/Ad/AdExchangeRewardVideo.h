#pragma once
// The rewarded video of the coins screen over the ad service. Its close reaches the screen from the
// per-frame update, the frame after the close event, with whether the reward was earned.
#include "Framework/ApplicationCustomBehaviour.h"
#include "Routines/Routine.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class RewardedAd;
struct LoadAdError;
struct Reward;
} // namespace platform

namespace game {

class AdExchangeRewardVideo final : public ApplicationCustomBehaviour<AdExchangeRewardVideo> {
public:
    static constexpr auto ShowTimeout = std::chrono::milliseconds(3000);

    std::function<void()> OnAdLoadedHandler;
    std::function<void()> OnAdClosedHandler;
    std::function<void()> OnAdFailedToLoadHandler;
    std::function<void(int)> OnAdRewardedHandler;
    std::function<void(bool isReward, int rewardNum)> OnAdClosedAfterHandler;
    std::function<void()> OnAdFailedToLoadAfterHandler;

    static const std::string& AdUnitId();

    // With isLoadCheck and a video loaded: whether it can be shown. Otherwise starts a load (unless one
    // is under way) and returns false.
    bool RequestRewardBasedVideo(bool isLoadCheck);
    // Shows the video once it can be shown, under a touch block; after ShowTimeout the time-out popup.
    void UserOptToWatchAd();
    // Invokes OnAdRewardedHandler; bound to no event.
    void HandleUserEarnedReward(int amount);
    void ReSet() { ClearFlags(); }
    void Initialize() { ClearFlags(); }
    bool IsLoaded() const;
    bool IsFailed() const { return isFailed; }
    bool IsTimeOut() const { return isTimeOut; }
    bool IsLoading() const { return pendingLoad != 0; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void StartLoad();
    void OnLoaded(int load, std::shared_ptr<platform::RewardedAd> ad, const platform::LoadAdError* error);
    void FailedToLoad(const std::string& reason);
    void HandleRewardedAdClosed();
    void OnReward(const platform::Reward& reward);
    void ClearFlags();
    engine::Routine ShowRoutine();

    std::shared_ptr<platform::RewardedAd> rewardBasedVideo;
    bool isLoadStart = false;
    bool isFailed = false;
    bool isClosed = false;
    bool isTimeOut = false;
    bool isReward = false;
    int rewardNum = 0;
    bool isShowWaiting = false;
    int pendingLoad = 0; // the load whose answer is awaited, 0 for none
    int loads = 0;
};

} // namespace game
