#pragma once
// Test helper: a headless render device that the UI draws into while the guard lives. The UI has no
// device again when the guard ends, however the test ends (a failed assertion returns at once).
#include "Render/RenderDevice.h"
#include "UI/UISystem.h"

#include <memory>

namespace enginetest {

class ScopedRenderDevice final {
public:
    explicit ScopedRenderDevice(engine::PixelSize size) : device_(engine::RenderDevice::CreateHeadless(size))
    {
        engine::UISystem::SetDevice(device_.get());
    }
    ~ScopedRenderDevice()
    {
        if (engine::UISystem::Device() == device_.get())
            engine::UISystem::SetDevice(nullptr);
    }
    ScopedRenderDevice(const ScopedRenderDevice&) = delete;
    ScopedRenderDevice& operator=(const ScopedRenderDevice&) = delete;

    engine::RenderDevice* get() const { return device_.get(); }
    engine::RenderDevice* operator->() const { return device_.get(); }
    explicit operator bool() const { return device_ != nullptr; }

private:
    std::unique_ptr<engine::RenderDevice> device_;
};

} // namespace enginetest
