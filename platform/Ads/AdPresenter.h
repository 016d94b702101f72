#pragma once

#include <functional>
#include <string>

#include "Ads/AdTypes.h"

namespace platform {

// Draws what the ad stand-in shows: the banner strip and the full-screen panels.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;

    virtual void ShowBanner(const std::string& adUnitId, AdPosition position, AdSize size) = 0;
    virtual void HideBanner() = 0;

    // A panel over the whole screen with a close button. The presenter calls
    // onClosed once, with whether the player watched it to the end.
    virtual void ShowPanel(
        AdFormat format, const std::string& adUnitId, std::function<void(bool watched)> onClosed) = 0;
};

} // namespace platform
