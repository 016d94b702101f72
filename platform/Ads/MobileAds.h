#pragma once

#include <functional>
#include <optional>

#include "Ads/AdPresenter.h"

namespace platform {

// The ad stand-in's service: initialisation, its switches, and the delivery of
// its events. Loads finish a frame later; Update delivers what is due and must
// run once per frame on the main thread. No network is used.
class MobileAds final {
public:
    static void Initialize(std::function<void()> onInitialized);
    static void Update();

    static void SetEnabled(bool enabled); // off: every load fails
    static bool Enabled();
    static void SetLoadsFail(bool fail); // the fail switch, for trying the failure paths
    static bool LoadsFail();
    static void SetRewardAmount(double amount);
    static double RewardAmount();

    // Draws the banner and panels; the default presents nothing.
    static void SetPresenter(AdPresenter* presenter);
    static AdPresenter& Presenter();

    // The error the next load ends with under the current switches, if any.
    static std::optional<LoadAdError> LoadOutcome();

    // Runs an event at a later Update (1 = the next one).
    static void Post(std::function<void()> event, int framesLater = 1);
    // Discards pending events and restores the default switches (tests).
    static void Reset();
};

} // namespace platform
