#pragma once
// Conversions between screen points (pixels, origin bottom left) and rectangle-local points. The UI
// lays canvases out in screen pixels, so no camera is involved.
#include "Math/Vector2.h"
#include "Math/Vector3.h"

namespace engine {

class RectTransform;

class RectTransformUtility final {
public:
    // The screen point in the rectangle's local space (relative to its pivot); false when it has none.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(Vector3 worldPoint) { return Vector2(worldPoint.x, worldPoint.y); }
    static Vector2 LocalToScreenPoint(const RectTransform& rect, Vector2 localPoint);
};

} // namespace engine
