#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Ads/AdTypes.h"

namespace platform {

// The banner of the ad stand-in. Exactly one of the loaded and load-failed
// events follows each LoadAd, at a later frame, unless the banner is destroyed first.
class BannerView final : public std::enable_shared_from_this<BannerView> {
public:
    static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();

    void LoadAd(const AdRequest& request);
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    int GetHeightInPixels() const { return size_.height; }
    int GetWidthInPixels() const { return size_.width; }

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const LoadAdError&)> OnBannerAdLoadFailed;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;

private:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    void FinishLoad(int load);

    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    bool shown_ = false;
    bool destroyed_ = false;
    int loads_ = 0;
};

} // namespace platform
