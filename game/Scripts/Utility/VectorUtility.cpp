/*
 * Solves three small geometry problems by interpolation and by dot and cross products, without
 * shared state. The two that divide test the divisor first.
 */
#include "Utility/VectorUtility.h"

#include "Math/Mathf.h"

#include <limits>

namespace game {

using engine::Vector2;
using engine::Vector3;

Vector3 VectorUtility::GetBezierCurve(Vector3 start, Vector3 end, Vector3 control, float t)
{
    t = engine::Mathf::Clamp01(t);
    // Two points slide along start-control and control-end, and a third between them gives the
    // curve. At t = 0.5 the weights are a quarter start, half control, a quarter end.
    const Vector3 a = start + (control - start) * t;
    const Vector3 b = control + (end - control) * t;
    return a + (b - a) * t;
}

Vector3 VectorUtility::GetVerticalFootPoint(Vector3 a, Vector3 b, Vector3 p)
{
    const Vector3 d = b - a;
    const float length = d.x * d.x + d.y * d.y + d.z * d.z;
    // Only a squared length of zero falls below the smallest positive float, so this guards the
    // division.
    if (length < std::numeric_limits<float>::denorm_min())
        return a;
    const Vector3 ap = p - a;
    // 0 at a and 1 at b, unclamped, so the foot may lie beyond either end.
    const float along = (d.x * ap.x + d.y * ap.y + d.z * ap.z) / length;
    return a + d * along;
}

bool VectorUtility::LineSegmentsIntersection(
    Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection, bool isExtendedLine)
{
    intersection = Vector2::zero();
    const Vector2 r = p2 - p1;
    const Vector2 s = p4 - p3;
    const float den = r.x * s.y - r.y * s.x;
    // A zero cross product means parallel lines or a segment without length; lines that coincide
    // give false too.
    if (den == 0)
        return false;
    const Vector2 q = p3 - p1;
    // The share of the way from p1 to p2, as v is from p3 to p4. For (0,0)-(2,2) and (0,2)-(2,0),
    // den is -8 and u is -4 / -8 = 0.5, giving (1,1). Touching at an end counts.
    const float u = (q.x * s.y - q.y * s.x) / den;
    if (!isExtendedLine) {
        const float v = (r.y * q.x - r.x * q.y) / den;
        if (u < 0 || u > 1 || v < 0 || v > 1)
            return false;
    }
    intersection = p1 + r * u;
    return true;
}

} // namespace game
