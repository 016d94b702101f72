#pragma once

#include "Ads/AdTypes.h"
#include "Core/Behaviour.h"
#include "Core/Ref.h"
#include "UI/Text.h"

#include <functional>

namespace platform {

// The full-screen ad panel on screen: counts down the seconds a rewarded video
// must stay open, and reports on closing whether it was watched through.
class AdPanelView final : public engine::Behaviour {
public:
    static constexpr float kRewardSeconds = 5.0f;

    void Open(AdFormat format, engine::Text* countdown, std::function<void(bool watched)> onClosed);
    void Close();
    bool Watched() const;

protected:
    void Update() override;

private:
    AdFormat format_ = AdFormat::Interstitial;
    float openedAt_ = 0;
    engine::Ref<engine::Text> countdown_;
    std::function<void(bool)> onClosed_;
};

} // namespace platform
