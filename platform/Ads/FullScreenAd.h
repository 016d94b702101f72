#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Ads/AdTypes.h"

namespace platform {

// What the interstitial and the rewarded ad share: one showing of a panel over
// the screen, its opened, failed-to-show and closed events, and destruction.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;

    bool CanShowAd() const { return !shown_ && !destroyed_; }
    void Destroy();

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdFullScreenContentClosed;

protected:
    FullScreenAd(AdFormat format, std::string adUnitId) : format_(format), adUnitId_(std::move(adUnitId)) {}

    // Shows the panel; onWatched runs when it closes after being watched through.
    void Present(std::function<void()> onWatched);

private:
    void Closed(bool watched, const std::function<void()>& onWatched);

    AdFormat format_;
    std::string adUnitId_;
    bool shown_ = false;
    bool destroyed_ = false;
};

} // namespace platform
