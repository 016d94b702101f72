#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Ads/FullScreenAd.h"

namespace platform {

class RewardedAd final : public FullScreenAd {
public:
    // At a later frame, the callback gets the ad, or null and the error.
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, const LoadAdError* error)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);

    // The reward callback runs when the player watched the video to its end.
    void Show(std::function<void(const Reward&)> onUserEarnedReward);

private:
    explicit RewardedAd(std::string adUnitId) : FullScreenAd(AdFormat::Rewarded, std::move(adUnitId)) {}
};

} // namespace platform
