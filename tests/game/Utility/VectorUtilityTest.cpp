/*
 * Checks three geometry helpers with values simple enough to work out by hand: a quadratic curve
 * point, the foot of a perpendicular and the crossing of two segments.
 */
#include "Utility/VectorUtility.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(VectorUtilityTest, BezierPointWithClampedT)
{
    const Vector3 start {0, 0, 0}, end {2, 0, 0}, control {1, 2, 0};
    // Halfway, the weights are 0.25, 0.5 and 0.25 for start, control and end, so x is 0.5 + 0.5
    // and y is 0.5 * 2.
    EXPECT_EQ(VectorUtility::GetBezierCurve(start, end, control, 0.5f), (Vector3 {1, 1, 0}));
    EXPECT_EQ(VectorUtility::GetBezierCurve(start, end, control, -1), start);
    EXPECT_EQ(VectorUtility::GetBezierCurve(start, end, control, 2), end);
}

TEST(VectorUtilityTest, FootOfThePerpendicular)
{
    EXPECT_EQ(VectorUtility::GetVerticalFootPoint({0, 0, 0}, {4, 0, 0}, {1, 3, 0}), (Vector3 {1, 0, 0}));
    // Two equal points give no direction to project on, so that point itself is the answer.
    EXPECT_EQ(VectorUtility::GetVerticalFootPoint({2, 2, 2}, {2, 2, 2}, {9, 9, 9}), (Vector3 {2, 2, 2}));
}

TEST(VectorUtilityTest, SegmentCrossings)
{
    struct Case {
        Vector2 p1, p2, p3, p4;
        bool extended, crosses;
        Vector2 point;
    };
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, false, true, {1, 1}},
        {{0, 0}, {1, 1}, {3, 0}, {2, 1}, false, false, {0, 0}}, // would cross only when extended
        {{0, 0}, {1, 1}, {3, 0}, {2, 1}, true, true, {1.5f, 1.5f}},
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, true, false, {0, 0}}, // parallel
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, which shows that the point is written even without a
        // crossing, as (0, 0).
        Vector2 point {9, 9};
        EXPECT_EQ(VectorUtility::LineSegmentsIntersection(c.p1, c.p2, c.p3, c.p4, point, c.extended), c.crosses);
        EXPECT_EQ(point, c.point);
    }
}

} // namespace
} // namespace game
