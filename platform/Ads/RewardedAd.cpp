/*
 * Loads a rewarded ad in a queued event and wraps the player's callback so that Present can run it
 * without knowing about rewards.
 */
#include "Ads/RewardedAd.h"

#include "Ads/MobileAds.h"

namespace platform {

void RewardedAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback)
{
    MobileAds::Post([adUnitId, callback = std::move(callback)] {
        if (!callback)
            return;
        if (const auto error = MobileAds::LoadOutcome()) {
            // The error lives only as long as this call.
            callback(nullptr, &*error);
            return;
        }
        callback(std::shared_ptr<RewardedAd>(new RewardedAd(adUnitId)), nullptr);
    });
}

void RewardedAd::Show(std::function<void(const Reward&)> onUserEarnedReward)
{
    Present([onUserEarnedReward = std::move(onUserEarnedReward)] {
        // The amount is read at payout, so a change made while the panel is open counts.
        if (onUserEarnedReward)
            onUserEarnedReward({"coin", MobileAds::RewardAmount()});
    });
}

} // namespace platform
