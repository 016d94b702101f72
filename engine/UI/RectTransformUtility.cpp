/*
 * Converts points between screen pixels and a rectangle's local space through the rectangle's own
 * transform. World x and y are taken as screen pixels as they stand, with z set to 0; the
 * containment test builds on the screen-to-local conversion.
 */
#include "UI/RectTransformUtility.h"

#include "Core/RectTransform.h"

#include <cmath>

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(
    const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint)
{
    // A rectangle scaled to nothing on either axis has no inverse, so the call fails and leaves
    // localPoint untouched; RectangleContainsScreenPoint then reports a miss.
    const Vector3 scale = rect.lossyScale();
    if (std::abs(scale.x) < 1e-9f || std::abs(scale.y) < 1e-9f)
        return false;
    const Vector3 local = rect.InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0));
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(
    const RectTransform&, Vector2 screenPoint, Vector3& worldPoint)
{
    worldPoint = Vector3(screenPoint.x, screenPoint.y, 0);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint)
{
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local))
        return false;
    const Rect r = rect.rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::LocalToScreenPoint(const RectTransform& rect, Vector2 localPoint)
{
    const Vector3 world = rect.TransformPoint(Vector3(localPoint.x, localPoint.y, 0));
    return Vector2(world.x, world.y);
}

} // namespace engine
