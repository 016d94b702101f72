#pragma once
// Geometry on vectors: the quadratic Bézier point of the pen strokes, the foot of a perpendicular
// and the crossing of two segments.
#include "Math/Vector2.h"
#include "Math/Vector3.h"

namespace game {

class VectorUtility final {
public:
    VectorUtility() = delete;

    // t is clamped to [0, 1].
    static engine::Vector3 GetBezierCurve(engine::Vector3 start, engine::Vector3 end, engine::Vector3 control, float t);
    // The foot of the perpendicular from p onto the line through a and b (a when a and b coincide).
    static engine::Vector3 GetVerticalFootPoint(engine::Vector3 a, engine::Vector3 b, engine::Vector3 p);
    // Crossing of p1-p2 with p3-p4 (of the infinite lines with isExtendedLine); intersection is
    // zero whenever the answer is false.
    static bool LineSegmentsIntersection(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3, engine::Vector2 p4,
        engine::Vector2& intersection, bool isExtendedLine);
};

} // namespace game
