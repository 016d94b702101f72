#pragma once
// The ordinary game and banner area layout of a screen.
#include "Views/Layout/CustomAreaLayoutBase.h"

namespace game {

class CustomAreaLayout final : public CustomAreaLayoutBase {
public:
    // The layout created last, while it lives; never creates one.
    static CustomAreaLayout* LastInstance() { return instance.get(); }

    // Requests the banner while one is shown.
    void adBannerRequest();

protected:
    void Awake() override { instance = this; }

private:
    inline static engine::Ref<CustomAreaLayout> instance;
};

} // namespace game
