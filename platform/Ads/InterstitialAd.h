#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Ads/FullScreenAd.h"

namespace platform {

class InterstitialAd final : public FullScreenAd {
public:
    // At a later frame, the callback gets the ad, or null and the error.
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd> ad, const LoadAdError* error)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);

    void Show() { Present(nullptr); }

private:
    explicit InterstitialAd(std::string adUnitId) : FullScreenAd(AdFormat::Interstitial, std::move(adUnitId)) {}
};

} // namespace platform
