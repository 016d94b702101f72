#pragma once

#include "Ads/AdPresenter.h"
#include "Core/GameObject.h"
#include "Core/Ref.h"

namespace platform {

class AdPanelView;

// Draws the ad stand-in with the UI toolkit, above every screen: a grey strip
// for the banner and a dark panel with a close button for the full-screen ads.
class UiAdPresenter final : public AdPresenter {
public:
    static constexpr int kBannerSortingOrder = 32000;
    static constexpr int kPanelSortingOrder = 32001;

    // Makes this the ads' presenter and starts their per-frame events.
    static UiAdPresenter& Install();

    void ShowBanner(const std::string& adUnitId, AdPosition position, AdSize size) override;
    void HideBanner() override;
    void ShowPanel(AdFormat format, const std::string& adUnitId, std::function<void(bool watched)> onClosed) override;

    engine::GameObject* Banner() const { return banner_.get(); }
    AdPanelView* Panel() const;

private:
    engine::Ref<engine::GameObject> banner_;
    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::GameObject> pump_;
};

} // namespace platform
