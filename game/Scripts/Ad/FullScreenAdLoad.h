#pragma once
// Starts the load of a full-screen ad for a wrapper: the answer reaches (owner.*onAnswer)(load, ad,
// error) while the wrapper lives; an ad that arrives after it has gone is destroyed.
#include "Ads/AdTypes.h"
#include "Core/Ref.h"

#include <memory>
#include <string>

namespace game {

template <class Ad, class Owner>
void LoadFullScreenAd(Owner& owner, const std::string& adUnitId, int load,
    void (Owner::*onAnswer)(int, std::shared_ptr<Ad>, const platform::LoadAdError*))
{
    engine::Ref<Owner> self(&owner);
    Ad::Load(adUnitId, platform::AdRequest {},
        [self, load, onAnswer](std::shared_ptr<Ad> ad, const platform::LoadAdError* error) {
            if (Owner* alive = self.get())
                (alive->*onAnswer)(load, std::move(ad), error);
            else if (ad)
                ad->Destroy();
        });
}

} // namespace game
