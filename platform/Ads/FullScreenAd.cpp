/*
 * Runs the single showing of a full-screen ad. Present marks it shown, queues the opened event and
 * gives the presenter a callback that leads to Closed. Handlers run from a later
 * MobileAds::Update, not inside Present, and only if the ad is still alive.
 */
#include "Ads/FullScreenAd.h"

#include "Ads/MobileAds.h"

namespace platform {

void FullScreenAd::Destroy() { destroyed_ = true; }

void FullScreenAd::Present(std::function<void()> onWatched)
{
    std::weak_ptr<FullScreenAd> self = weak_from_this();
    if (!CanShowAd()) {
        MobileAds::Post([self] {
            auto ad = self.lock();
            if (ad && ad->OnAdFullScreenContentFailed)
                ad->OnAdFullScreenContentFailed({1, "The ad cannot be shown."});
        });
        return;
    }
    // Stays set after the panel closes, so a second Present is refused.
    shown_ = true;
    // Queued before the panel opens, so it precedes the closed event even if the presenter closes
    // at once.
    MobileAds::Post([self] {
        auto ad = self.lock();
        if (ad && ad->OnAdFullScreenContentOpened)
            ad->OnAdFullScreenContentOpened();
    });
    MobileAds::Presenter().ShowPanel(format_, adUnitId_, [self, onWatched](bool watched) {
        if (auto ad = self.lock())
            ad->Closed(watched, onWatched);
    });
}

// The reward, when earned, comes before the closed event.
void FullScreenAd::Closed(bool watched, const std::function<void()>& onWatched)
{
    std::weak_ptr<FullScreenAd> self = weak_from_this();
    MobileAds::Post([self, watched, onWatched] {
        auto ad = self.lock();
        if (!ad)
            return;
        if (watched && onWatched)
            onWatched();
        if (ad->OnAdFullScreenContentClosed)
            ad->OnAdFullScreenContentClosed();
    });
}

} // namespace platform
