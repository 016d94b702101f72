/*
 * Checks that a Rect includes its minimum edges but not its maximum ones, and that rects which
 * merely touch don't overlap.
 */
#include "Math/Rect.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(RectTest, ContainsIsHalfOpenAndOverlapsNeedsSharedArea)
{
    const Rect r(0, 0, 10, 20);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_FALSE(r.Contains({10, 5}));
    EXPECT_FALSE(r.Contains({5, 20}));
    struct Case {
        Rect other;
        bool overlaps;
    };
    // The false cases touch r along its right edge, at its origin corner and along its y = 20
    // edge.
    const Case cases[] = {
        {{5, 5, 10, 10}, true},
        {{10, 0, 5, 5}, false},
        {{-5, -5, 5, 5}, false},
        {{2, 2, 1, 1}, true},
        {{-1, -1, 20, 30}, true},
        {{0, 20, 10, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.x << "," << c.other.y;
        // Asked the other way round, the answer must be the same.
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps);
    }
    // The last two arguments are the far corner, so the size is (4 - 1, 8 - 2).
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
    EXPECT_EQ(r.center(), Vector2(5, 10));
}

} // namespace
