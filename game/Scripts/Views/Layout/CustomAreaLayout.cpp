/*
 * Requests a banner from the shared instance while the layout shows one.
 */
#include "Views/Layout/CustomAreaLayout.h"

#include "Ad/AdExchangeBanner.h"

namespace game {

void CustomAreaLayout::adBannerRequest()
{
    if (IsShowBunner())
        AdExchangeBanner::Instance().RequestBanner();
}

} // namespace game
