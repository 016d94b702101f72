#pragma once
// The orthographic view through which objects outside any canvas (pen strokes) are seen: the screen's
// height spans twice orthographicSize world units, centred on the camera's position. Canvases draw over
// the screen in pixels and need no camera.
#include "Core/Behaviour.h"
#include "Math/Vector2.h"
#include "Math/Vector3.h"

namespace engine {

class Camera final : public Behaviour {
public:
    // The first enabled camera, else a detached one at the origin that always exists.
    static Camera& main();

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float value) { orthographicSize_ = value > 0 ? value : orthographicSize_; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float value) { nearClipPlane_ = value; }
    // Screen pixels per world unit.
    float pixelsPerUnit() const;

    // A screen point (pixels, origin bottom left; z the distance from the camera) in the world, and back.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 Centre() const;

    float orthographicSize_ = 5;
    float nearClipPlane_ = 0.3f;
    bool attached_ = false;
};

} // namespace engine
