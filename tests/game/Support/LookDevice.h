#pragma once
// A headless 640 x 1136 render device that the UI draws its frames into while it lives; Look writes
// the last frame drawn to QUORRIN_LOOK_DIR as name.png when that is set. Make it before the world
// whose frames it should see.
#include "Render/RenderDevice.h"
#include "UI/UISystem.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace game::test {

class LookDevice {
public:
    LookDevice() : device(engine::RenderDevice::CreateHeadless({640, 1136})) { engine::UISystem::SetDevice(device.get()); }
    ~LookDevice() { engine::UISystem::SetDevice(nullptr); }
    LookDevice(const LookDevice&) = delete;
    LookDevice& operator=(const LookDevice&) = delete;

    void Look(const std::string& name) const
    {
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
            device->SavePng(std::string(folder) + "/" + name + ".png");
    }

    std::unique_ptr<engine::RenderDevice> device;
};

} // namespace game::test
