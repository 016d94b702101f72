#pragma once
// The view the UI is seen through. Canvases lay the world out in screen pixels (y up), so a camera's
// conversions between screen and world points keep x and y and only place z.
#include "Core/Behaviour.h"
#include "Math/Vector3.h"

namespace engine {

class Camera final : public Behaviour {
public:
    // The first enabled camera, else one that always exists.
    static Camera& main();

    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float value) { nearClipPlane_ = value; }

    // A screen point (pixels, origin bottom left; z is the distance from the camera) in the world.
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return Vector3(screen.x, screen.y, screen.z); }
    Vector3 WorldToScreenPoint(Vector3 world) const { return Vector3(world.x, world.y, world.z); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float nearClipPlane_ = 0.3f;
};

} // namespace engine
