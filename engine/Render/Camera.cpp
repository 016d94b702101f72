#include "Render/Camera.h"

#include "Core/Ref.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

std::vector<Ref<Camera>>& Cameras()
{
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

} // namespace

Camera& Camera::main()
{
    std::erase_if(Cameras(), [](const Ref<Camera>& camera) { return camera == nullptr; });
    for (const Ref<Camera>& camera : Cameras())
        if (camera->isActiveAndEnabled())
            return *camera;
    // Scenes without a camera of their own see through this detached one; it only converts points.
    static Camera fallback;
    return fallback;
}

void Camera::OnEnable()
{
    Cameras().emplace_back(this);
}

void Camera::OnDisable()
{
    std::erase_if(Cameras(), [this](const Ref<Camera>& camera) { return camera == nullptr || camera.get() == this; });
}

} // namespace engine
