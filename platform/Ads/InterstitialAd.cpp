/*
 * Makes an interstitial in a queued event, so the load switches count as they stand when the event
 * runs.
 */
#include "Ads/InterstitialAd.h"

#include "Ads/MobileAds.h"

namespace platform {

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback)
{
    MobileAds::Post([adUnitId, callback = std::move(callback)] {
        if (!callback)
            return;
        if (const auto error = MobileAds::LoadOutcome()) {
            // The pointer refers to a local and is valid only during the callback.
            callback(nullptr, &*error);
            return;
        }
        callback(std::shared_ptr<InterstitialAd>(new InterstitialAd(adUnitId)), nullptr);
    });
}

} // namespace platform
