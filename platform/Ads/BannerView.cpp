/*
 * Loads a banner through the MobileAds event queue and shows it through the current presenter.
 * LoadAd only queues an event, FinishLoad settles the outcome at a later Update, and Destroy puts
 * an end to both.
 */
#include "Ads/BannerView.h"

#include "Ads/MobileAds.h"

namespace platform {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position) :
    adUnitId_(std::move(adUnitId)), size_(size), position_(position)
{
}

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, AdPosition position)
{
    return std::shared_ptr<BannerView>(new BannerView(std::move(adUnitId), size, position));
}

BannerView::~BannerView() { Destroy(); }

void BannerView::LoadAd(const AdRequest&)
{
    if (destroyed_)
        return;
    const int load = ++loads_;
    // Held weakly, so a queued load does not keep a dropped banner alive.
    std::weak_ptr<BannerView> self = weak_from_this();
    MobileAds::Post([self, load] {
        if (auto banner = self.lock())
            banner->FinishLoad(load);
    });
}

// Only the latest load reports; an earlier one is superseded.
void BannerView::FinishLoad(int load)
{
    // After two LoadAd calls loads_ is 2, so the event carrying 1 stops here.
    if (destroyed_ || load != loads_)
        return;
    if (const auto error = MobileAds::LoadOutcome()) {
        if (OnBannerAdLoadFailed)
            OnBannerAdLoadFailed(*error);
        return;
    }
    MobileAds::Presenter().ShowBanner(adUnitId_, position_, size_);
    // Set before the loaded event, so a handler that calls Destroy also hides the banner.
    shown_ = true;
    if (OnBannerAdLoaded)
        OnBannerAdLoaded();
}

void BannerView::Destroy()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    if (shown_) {
        MobileAds::Presenter().HideBanner();
        shown_ = false;
    }
}

} // namespace platform
