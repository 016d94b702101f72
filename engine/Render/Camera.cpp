/*
 * Keeps a list of enabled cameras and converts points between screen pixels and world units.
 * OnEnable and OnDisable maintain the list, and main() picks from it. Both conversions share
 * pixelsPerUnit and Centre, which makes them inverses of each other.
 */
#include "Render/Camera.h"

#include "Core/GameObject.h"
#include "Core/Ref.h"
#include "UI/Screen.h"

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
    // Null entries go first, because the loop below dereferences each one. The list is in the
    // order of enabling.
    std::erase_if(Cameras(), [](const Ref<Camera>& camera) { return camera == nullptr; });
    for (const Ref<Camera>& camera : Cameras())
        if (camera->isActiveAndEnabled())
            return *camera;
    // Scenes without a camera of their own see through this detached one.
    static Camera fallback;
    return fallback;
}

// A screen 1080 pixels high with size 5 gives 1080 / 10 = 108 pixels per unit.
float Camera::pixelsPerUnit() const { return static_cast<float>(Screen::height()) / (2 * orthographicSize_); }

Vector2 Camera::Centre() const
{
    // The fallback camera never gets OnEnable, so its transform is not touched and it looks at the
    // origin.
    if (!attached_)
        return Vector2();
    const Vector3 position = transform().position();
    return Vector2(position.x, position.y);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    const float ppu = pixelsPerUnit();
    const Vector2 centre = Centre();
    // On a 1920 by 1080 screen with size 5 and the camera at the origin, x = 1500 gives (1500 -
    // 960) / 108 = 5. z passes through unchanged.
    return Vector3(centre.x + (screen.x - static_cast<float>(Screen::width()) / 2) / ppu,
        centre.y + (screen.y - static_cast<float>(Screen::height()) / 2) / ppu, screen.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const float ppu = pixelsPerUnit();
    const Vector2 centre = Centre();
    return Vector3(static_cast<float>(Screen::width()) / 2 + (world.x - centre.x) * ppu,
        static_cast<float>(Screen::height()) / 2 + (world.y - centre.y) * ppu, world.z);
}

void Camera::OnEnable()
{
    attached_ = true;
    Cameras().emplace_back(this);
}

void Camera::OnDisable()
{
    std::erase_if(Cameras(), [this](const Ref<Camera>& camera) { return camera == nullptr || camera.get() == this; });
}

} // namespace engine
