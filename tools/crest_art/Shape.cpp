/*
 * Builds plane figures as closures that give a signed distance for a point, and combines or moves
 * them by wrapping those closures in new ones. Combining asks both operands and takes a minimum or
 * maximum, while moving maps the point back into the original figure's frame before asking it.
 * Nothing is drawn or cached here, so a call on a finished shape runs through its whole tree of
 * captured copies.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace crest {

namespace {

float Length(Vec v) { return std::hypot(v.x, v.y); }

// The projection of p is clamped to the segment, so past an end the distance is to that end. Equal
// ends give t = 0 and thus the distance to a, instead of a division by zero.
float SegmentDistance(Vec p, Vec a, Vec b)
{
    const Vec ab {b.x - a.x, b.y - a.y};
    const Vec ap {p.x - a.x, p.y - a.y};
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    const float t = lengthSquared > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Length({ap.x - ab.x * t, ap.y - ab.y * t});
}

bool Inside(Vec p, const std::vector<Vec>& points)
{
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec a = points[i];
        const Vec b = points[j];
        // The half-open comparison counts a corner shared by a rising pair of edges once and skips
        // horizontal edges, so b.y - a.y is never zero in the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

} // namespace

Vec Polar(float radius, float degrees)
{
    return {radius * std::sin(Radians(degrees)), -radius * std::cos(Radians(degrees))};
}

Shape Shape::operator|(const Shape& other) const
{
    return Shape([a = *this, b = other](Vec p) { return std::min(a(p), b(p)); });
}

Shape Shape::operator-(const Shape& other) const
{
    // Negating b swaps its inside and outside. The sign is exact, but near corners made by the cut
    // the value can fall short of the true distance.
    return Shape([a = *this, b = other](Vec p) { return std::max(a(p), -b(p)); });
}

Shape Shape::operator&(const Shape& other) const
{
    return Shape([a = *this, b = other](Vec p) { return std::max(a(p), b(p)); });
}

Shape Shape::Turned(float degrees) const
{
    const float c = std::cos(Radians(-degrees));
    const float s = std::sin(Radians(-degrees));
    // The point turns backwards so that the figure turns forwards: for 90 degrees, (1, 0) asks the
    // original at (0, -1), so its top appears at the right.
    return Shape([a = *this, c, s](Vec p) { return a({p.x * c - p.y * s, p.x * s + p.y * c}); });
}

Shape Shape::Shifted(Vec by) const
{
    return Shape([a = *this, by](Vec p) { return a({p.x - by.x, p.y - by.y}); });
}

Shape Shape::Scaled(float factor) const
{
    // Multiplying by the factor turns the result back into a distance in the outer frame, which
    // Grown and antialiasing rely on. The factor must be above zero.
    return Shape([a = *this, factor](Vec p) { return a({p.x / factor, p.y / factor}) * factor; });
}

Shape Shape::Grown(float margin) const
{
    return Shape([a = *this, margin](Vec p) { return a(p) - margin; });
}

Shape Shape::Around(int count, float startDegrees) const
{
    Shape all = Turned(startDegrees);
    for (int i = 1; i < count; ++i)
        all = all | Turned(startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(count));
    return all;
}

Shape Disc(Vec centre, float radius)
{
    return Shape([centre, radius](Vec p) { return Length({p.x - centre.x, p.y - centre.y}) - radius; });
}

Shape Ring(Vec centre, float radius, float width)
{
    return Shape([centre, radius, width](Vec p) {
        // Radius 0.9 and width 0.1 give negative values from 0.85 to 0.95.
        return std::abs(Length({p.x - centre.x, p.y - centre.y}) - radius) - width / 2;
    });
}

Shape Box(Vec centre, float halfWidth, float halfHeight)
{
    return Shape([centre, halfWidth, halfHeight](Vec p) {
        const float dx = std::abs(p.x - centre.x) - halfWidth;
        const float dy = std::abs(p.y - centre.y) - halfHeight;
        return Length({std::max(dx, 0.0f), std::max(dy, 0.0f)}) + std::min(std::max(dx, dy), 0.0f);
    });
}

Shape Polygon(std::vector<Vec> points)
{
    return Shape([points = std::move(points)](Vec p) {
        float nearest = 1e9f;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
            nearest = std::min(nearest, SegmentDistance(p, points[j], points[i]));
        return Inside(p, points) ? -nearest : nearest;
    });
}

Shape Capsule(Vec a, Vec b, float radius)
{
    return Shape([a, b, radius](Vec p) { return SegmentDistance(p, a, b) - radius; });
}

Shape Polyline(const std::vector<Vec>& points, float width, bool closed)
{
    // The empty shape is 1e9 away everywhere, so the first union yields just the first capsule;
    // fewer than two points leave it empty.
    Shape line;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        line = line | Capsule(points[i], points[i + 1], width / 2);
    if (closed && points.size() > 2)
        line = line | Capsule(points.back(), points.front(), width / 2);
    return line;
}

Shape Rhombus(Vec centre, float halfWidth, float halfHeight)
{
    return Polygon({{centre.x, centre.y - halfHeight}, {centre.x + halfWidth, centre.y},
        {centre.x, centre.y + halfHeight}, {centre.x - halfWidth, centre.y}});
}

Shape Hexagon(Vec centre, float circumradius)
{
    std::vector<Vec> corners;
    for (int i = 0; i < 6; ++i) {
        const Vec corner = Polar(circumradius, 90.0f + 60.0f * static_cast<float>(i));
        corners.push_back({centre.x + corner.x, centre.y + corner.y});
    }
    return Polygon(std::move(corners));
}

} // namespace crest
