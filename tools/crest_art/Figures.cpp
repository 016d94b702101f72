/*
 * Builds crest figures as shapes by joining (|), cutting (-) and intersecting (&) discs, boxes,
 * polygons and rings. Figures are laid out around the origin within a radius of about 1, with y
 * growing downwards and angles in degrees from straight up. Many draw one part pointing up and
 * then turn or repeat it around the centre. The order of the operations matters: a part added
 * after a cut is not touched by it. InRing shrinks a finished figure to set it inside the outer
 * ring.
 */
#include "Figures.h"

#include <cmath>
#include <numbers>

namespace crest {

namespace {

constexpr float kRingRadius = 0.92f;
constexpr float kRingWidth = 0.14f;
// A figure that reaches 0.98 shrinks to about 0.71, which leaves clear space before the ring at
// 0.92.
constexpr float kInsideRing = 0.72f; // how far a figure is shrunk to sit inside the ring

Shape Whole() { return Disc({0, 0}, 0.99f); }

// A band through the centre along the given direction (degrees, 0 up), as wide as given.
Shape Band(float degrees, float halfWidth, float offset = 0)
{
    // The half length of 4 runs far past any figure here, so the band cuts right through. The
    // offset is applied before the turn and so moves the band sideways to its own direction.
    return Box({offset, 0}, halfWidth, 4).Turned(degrees);
}

// One comma: a round head at the given angle and a tail that sweeps clockwise along the outside,
// narrowing to a point.
Shape Comma(float headDistance, float headRadius, float sweepDegrees)
{
    std::vector<Vec> outer;
    std::vector<Vec> inner;
    constexpr int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float angle = -sweepDegrees * t;
        // The outer edge starts level with the head's far side and eases out to 0.97: from 0.78
        // for a head at 0.45 with radius 0.33.
        const float outerRadius = headDistance + headRadius + (0.97f - headDistance - headRadius) * std::sin(t * 1.5708f);
        // The width starts at the head's full diameter and reaches 0 at t = 1, where both edges
        // meet in the point. Halfway, about 39 percent of it is left.
        const float width = 2 * headRadius * std::pow(1 - t, 1.35f);
        outer.push_back(Polar(outerRadius, angle));
        inner.push_back(Polar(outerRadius - width, angle));
    }
    std::vector<Vec> outline(outer.begin(), outer.end());
    // The inner edge is added backwards, so the outline runs out along one side and home along the
    // other without crossing itself.
    outline.insert(outline.end(), inner.rbegin(), inner.rend());
    return Disc(Polar(headDistance, 0), headRadius) | Polygon(std::move(outline));
}

Shape SquareEye(Vec centre, float half, float hole, float turn)
{
    // The hole is cut and the square turned while still at the origin; turned after the shift, it
    // would swing around the crest's centre.
    return (Box({0, 0}, half, half) - Box({0, 0}, hole, hole)).Turned(turn).Shifted(centre);
}

// A heart-like petal with its point at the centre side, pointing up before turning.
Shape Petal(float length, float width)
{
    // Two discs of radius 0.52 of the width sit 0.48 to either side, so they overlap slightly on
    // the axis and reach exactly the width. Their tops lie at the petal's length.
    const float lobe = width * 0.52f;
    const float lobeY = -length + lobe;
    const Shape lobes = Disc({-width * 0.48f, lobeY}, lobe) | Disc({width * 0.48f, lobeY}, lobe);
    const Shape body = Polygon({{0, -0.06f}, {-width * 0.98f, lobeY + lobe * 0.25f}, {width * 0.98f, lobeY + lobe * 0.25f}});
    // The slit starts above the tip and ends just above the discs' centres, which notches the
    // petal between its lobes.
    return (lobes | body) - Capsule({0, -length - 0.1f}, {0, lobeY - lobe * 0.2f}, 0.03f);
}

} // namespace

Shape OuterRing() { return Ring({0, 0}, kRingRadius, kRingWidth); }

Shape InRing(const Shape& figure) { return OuterRing() | figure.Scaled(kInsideRing); }

Shape Tomoe(int count)
{
    // With two commas the heads touch the centre, as 0.42 - 0.42 is 0; otherwise they stay 0.12
    // away from it.
    const float headDistance = count == 2 ? 0.42f : 0.45f;
    const float headRadius = count == 2 ? 0.42f : 0.33f;
    const Shape one = Comma(headDistance, headRadius, count == 2 ? 170.0f : 135.0f);
    Shape all;
    for (int i = 0; i < count; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(count);
        Shape others;
        // The other heads are cut out 0.05 larger than drawn, so a tail that runs into the next
        // head stops short of it and leaves a gap.
        for (int j = 0; j < count; ++j)
            if (j != i)
                others = others | Disc(Polar(headDistance, 360.0f * static_cast<float>(j) / static_cast<float>(count)), headRadius + 0.05f);
        all = all | (one.Turned(angle) - others);
    }
    return all;
}

// The outer discs stay apart only while aroundDistance * sin(180 / around) exceeds aroundRadius,
// and clear of the middle one while the two radii add up to less than aroundDistance.
Shape Stars(int around, float aroundRadius, float centreRadius, float aroundDistance)
{
    return Disc({0, 0}, centreRadius) | Disc(Polar(aroundDistance, 0), aroundRadius).Around(around);
}

Shape ThreeStars()
{
    const float r = 0.36f;
    return Disc({0, -0.42f}, r) | Disc({-0.44f, 0.34f}, r) | Disc({0.44f, 0.34f}, r);
}

Shape Bars(int count)
{
    const Shape inside = Disc({0, 0}, 0.86f);
    const float half = count == 1 ? 0.2f : count == 2 ? 0.17f : 0.12f;
    const float step = count == 2 ? 0.52f : 0.36f;
    Shape bars;
    for (int i = 0; i < count; ++i) {
        // Centres the stack on 0: three bars lie at -0.36, 0 and 0.36 with gaps of 0.12, two at
        // -0.26 and 0.26 with a gap of 0.18.
        const float y = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * step;
        bars = bars | Box({0, y}, 1, half);
    }
    // The bars are wider than the disc, so the cut gives them ends that follow its curve.
    return bars & inside;
}

Shape SquareEyes(bool diamond)
{
    if (diamond) {
        const float d = 0.47f;
        Shape eyes;
        for (Vec c : {Vec {0, -d}, Vec {d, 0}, Vec {0, d}, Vec {-d, 0}})
            eyes = eyes | SquareEye(c, 0.3f, 0.12f, 45);
        return eyes;
    }
    const float d = 0.33f;
    Shape eyes;
    for (Vec c : {Vec {-d, -d}, Vec {d, -d}, Vec {-d, d}, Vec {d, d}})
        eyes = eyes | SquareEye(c, 0.29f, 0.12f, 0);
    return eyes;
}

Shape FlowerRhombus()
{
    const Shape upright = Petal(0.92f, 0.46f);
    const Shape sideways = Petal(0.72f, 0.4f);
    // The petals start 0.06 from the centre; the small disc covers that hole and joins them.
    return upright | upright.Turned(180) | sideways.Turned(90) | sideways.Turned(270) | Disc({0, 0}, 0.1f);
}

Shape SplitRhombus()
{
    const Shape rhombus = Rhombus({0, 0}, 0.98f, 0.7f);
    // The angle of the rhombus's edges from straight up, about 54.5 degrees. Bands along both edge
    // directions split it into four equal smaller ones.
    const float edgeDegrees = std::atan2(0.98f, 0.7f) * 180.0f / std::numbers::pi_v<float>;
    return rhombus - Band(edgeDegrees, 0.045f) - Band(-edgeDegrees, 0.045f);
}

Shape PineBarkRhombus()
{
    return Rhombus({0, 0}, 0.98f, 0.5f) | Rhombus({0, -0.42f}, 0.5f, 0.34f) | Rhombus({0, 0.42f}, 0.5f, 0.34f);
}

Shape TortoiseShell()
{
    return (Hexagon({0, 0}, 0.95f) - Hexagon({0, 0}, 0.8f)) | (Hexagon({0, 0}, 0.68f) - Hexagon({0, 0}, 0.6f));
}

Shape ThreeTortoiseShells()
{
    const float s = 0.5f;
    const Shape shell = (Hexagon({0, 0}, s) - Hexagon({0, 0}, s * 0.74f)).Turned(30);
    // Half the distance between the lower two centres. All three centres lie 2 * w, about 0.87,
    // apart, so the shells meet edge to edge.
    const float w = s * std::sqrt(3.0f) / 2;
    return shell.Shifted({0, -0.75f * s}) | shell.Shifted({-w, 0.75f * s}) | shell.Shifted({w, 0.75f * s});
}

Shape PlumBowl()
{
    const Shape petals = Disc(Polar(0.6f, 0), 0.35f).Around(5);
    const Shape stamens = Capsule(Polar(0.17f, 36), Polar(0.3f, 36), 0.035f).Around(5) | Disc(Polar(0.33f, 36), 0.06f).Around(5);
    // The middle is cleared from the petals before the stamens are joined on; the other way round,
    // the cut would take most of the stamens with it.
    return (petals - Disc({0, 0}, 0.28f)) | Disc({0, 0}, 0.13f) | stamens;
}

Shape Bellflower()
{
    std::vector<Vec> petal = {{0, 0}, Polar(0.55f, -30), Polar(0.8f, -17), Polar(0.98f, 0), Polar(0.8f, 17), Polar(0.55f, 30)};
    const Shape petals = Polygon(petal).Around(5);
    const Shape veins = Capsule({0, 0}, Polar(0.6f, 0), 0.025f).Around(5, 36) | Capsule({0, 0}, Polar(0.45f, 0), 0.02f).Around(5);
    return (petals - veins - Disc({0, 0}, 0.12f)) | Disc({0, 0}, 0.06f);
}

Shape Cross()
{
    const Shape inside = Disc({0, 0}, 0.86f);
    return (Box({0, 0}, 0.13f, 1) | Box({0, 0}, 1, 0.13f)) & inside;
}

Shape LinkedRings()
{
    const Shape left = Ring({-0.34f, 0}, 0.56f, 0.16f);
    const Shape right = Ring({0.34f, 0}, 0.56f, 0.16f);
    // Woven: the right ring passes over at the top crossing, under at the bottom one.
    const Shape topGap = Disc({0, -0.45f}, 0.14f);
    // The rings cross at about y = 0.445 above and below the centre, so each disc confines its cut
    // to one crossing. Growing the upper ring by 0.035 leaves a thin gap beside it.
    const Shape bottomGap = Disc({0, 0.45f}, 0.14f);
    return (left - (right.Grown(0.035f) & topGap)) | (right - (left.Grown(0.035f) & bottomGap));
}

Shape Shippo()
{
    const float r = 0.86f;
    const Shape inside = Disc({0, 0}, r + 0.07f);
    Shape arcs;
    // Each ring is centred on a corner at (r, r) from the middle, so it meets the outer ring at
    // two neighbouring points among top, right, bottom and left. The four arcs enclose a star with
    // hollow sides.
    for (Vec c : {Vec {r, r}, Vec {-r, r}, Vec {r, -r}, Vec {-r, -r}})
        arcs = arcs | Ring(c, r, 0.1f);
    return Ring({0, 0}, r, 0.12f) | (arcs & inside);
}

Shape BasketWeave()
{
    const float r = 0.92f;
    std::vector<Vec> up = {Polar(r, 0), Polar(r, 120), Polar(r, 240)};
    std::vector<Vec> down = {Polar(r, 60), Polar(r, 180), Polar(r, 300)};
    return Polyline(up, 0.13f, true) | Polyline(down, 0.13f, true);
}

Shape SnakeEye() { return Ring({0, 0}, 0.7f, 0.5f); }

Shape Scales()
{
    const float gap = 0.035f;
    const Vec top = Polar(0.98f, 0);
    const Vec left = Polar(0.98f, 240);
    const Vec right = Polar(0.98f, 120);
    const Vec midLeft {(top.x + left.x) / 2, (top.y + left.y) / 2};
    const Vec midRight {(top.x + right.x) / 2, (top.y + right.y) / 2};
    const Vec midBottom {(left.x + right.x) / 2, (left.y + right.y) / 2};
    // The middle triangle's corners lie on the outer edges, so without growing it the three
    // remaining triangles would still touch there.
    const Shape hole = Polygon({midLeft, midRight, midBottom}).Grown(gap);
    return Polygon({top, right, left}) - hole;
}

Shape CartWheel()
{
    const Shape rim = Ring({0, 0}, 0.86f, 0.2f);
    // The angle narrows from 9 to 5 degrees, yet the spokes widen outwards, from a half width of
    // about 0.025 to 0.07, because the radius grows faster.
    const Shape spokes = Polygon({Polar(0.16f, -9), Polar(0.8f, -5), Polar(0.8f, 5), Polar(0.16f, 9)}).Around(8);
    return rim | spokes | Ring({0, 0}, 0.2f, 0.14f) | Disc({0, 0}, 0.05f);
}

Shape ArrowWheel()
{
    // Eight fletchings, each a feather with a notched end, round a small hub.
    const Shape feather = Polygon({Polar(0.18f, -8), Polar(0.98f, -14), Polar(0.84f, 0), Polar(0.98f, 14), Polar(0.18f, 8)})
        - Capsule(Polar(0.3f, 0), Polar(0.86f, 0), 0.012f);
    return feather.Around(8) | Disc({0, 0}, 0.14f);
}

Shape Chrysanthemum(int petals)
{
    const float half = 180.0f / static_cast<float>(petals);
    const float tipDistance = 0.8f;
    // Makes neighbouring tips just touch: for 16 petals half is 11.25 degrees and the radius about
    // 0.156. petals must be above 0, since it divides.
    const float tipRadius = tipDistance * std::sin(half * std::numbers::pi_v<float> / 180.0f);
    const Shape petal = Polygon({{0, 0}, Polar(tipDistance, -half), Polar(tipDistance, half)}) | Disc(Polar(tipDistance, 0), tipRadius);
    const Shape seams = Capsule(Polar(0.2f, half), Polar(1.0f, half), 0.018f).Around(petals);
    // With few petals the tips pass the edge, as with 8, where they reach about 1.11; the last cut
    // trims them to 0.99.
    return ((petal.Around(petals) - seams) - Ring({0, 0}, 0.24f, 0.05f)) & Whole();
}

Shape WellFrame(bool diamond)
{
    const float offset = 0.3f;
    const float half = 0.1f;
    const float reach = 0.78f;
    // The bars leave an opening 0.4 wide and run 0.38 past their crossings.
    const Shape frame = Box({offset, 0}, half, reach) | Box({-offset, 0}, half, reach) | Box({0, offset}, reach, half)
        | Box({0, -offset}, reach, half);
    return diamond ? frame.Turned(45) : frame;
}

} // namespace crest
