#include "Views/Layout/CustomAreaLayout.h"

#include "Ad/AdExchangeBanner.h"

namespace game {

void CustomAreaLayout::adBannerRequest()
{
    if (IsShowBunner())
        AdExchangeBanner::Instance().RequestBanner();
}

void CustomAreaLayout::OnDestroy()
{
    if (instance.get() == this)
        CustomAreaLayoutBase::OnDestroy();
}

} // namespace game
