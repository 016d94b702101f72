#pragma once

#include "Core/Behaviour.h"

namespace platform {

// Delivers the ad stand-in's events once per frame, on the main thread.
class AdEventPump final : public engine::Behaviour {
protected:
    void Update() override;
};

} // namespace platform
