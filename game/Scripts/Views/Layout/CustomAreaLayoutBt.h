#pragma once
// The game and banner area layout that also widens the canvas's reference resolution on tablets and on
// screens shorter than 16:9, so that the content keeps its proportions there.
#include "Views/Layout/CustomAreaLayoutBase.h"

#include <optional>

namespace game {

class CustomAreaLayoutBt final : public CustomAreaLayoutBase {
public:
    static constexpr float TabletWidening = 200;
    static constexpr float WideningPerRate = 606.0607f;

    static CustomAreaLayoutBt* LastInstance() { return instance.get(); }

    // Widens the reference resolution (from its width before the first call, so once), then lays out.
    void Initialize() override;

protected:
    void Awake() override { instance = this; }

private:
    inline static engine::Ref<CustomAreaLayoutBt> instance;
    std::optional<float> referenceWidth;
};

} // namespace game
