#pragma once

#include <optional>

#include "Ads/AdPresenter.h"

namespace platform {

// Presents nothing on screen; keeps what would be shown, and closes panels on request.
class HeadlessAdPresenter final : public AdPresenter {
public:
    void ShowBanner(const std::string& adUnitId, AdPosition position, AdSize size) override;
    void HideBanner() override;
    void ShowPanel(AdFormat format, const std::string& adUnitId, std::function<void(bool)> onClosed) override;

    // The close button of the open panel; false when none is open.
    bool ClosePanel(bool watched = true);

    bool BannerShown() const { return banner_.has_value(); }
    std::optional<AdSize> Banner() const { return banner_; }
    std::optional<AdFormat> OpenPanel() const { return panel_; }

private:
    std::optional<AdSize> banner_;
    std::optional<AdFormat> panel_;
    std::function<void(bool)> onClosed_;
};

} // namespace platform
