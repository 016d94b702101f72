/*
 * Passes each Update of the component on to MobileAds.
 */
#include "Ads/AdEventPump.h"

#include "Ads/MobileAds.h"

namespace platform {

void AdEventPump::Update() { MobileAds::Update(); }

} // namespace platform
