#pragma once
// Plane figures as signed distance functions (negative inside), in the crest's unit square: the centre is
// (0, 0), the crest's outer circle has radius 1 and y points down. Figures combine by union, cut and
// intersection, and move by turning, shifting and scaling.
#include <functional>
#include <vector>

namespace crest {

struct Vec {
    float x = 0;
    float y = 0;
};

class Shape final {
public:
    using Distance = std::function<float(Vec)>;

    Shape() : distance_([](Vec) { return 1e9f; }) {}
    explicit Shape(Distance distance) : distance_(std::move(distance)) {}

    float operator()(Vec p) const { return distance_(p); }

    Shape operator|(const Shape& other) const; // union
    Shape operator-(const Shape& other) const; // this without other
    Shape operator&(const Shape& other) const; // intersection
    Shape Turned(float degrees) const; // clockwise on screen
    Shape Shifted(Vec by) const;
    Shape Scaled(float factor) const;
    // Grown outwards by the margin (a negative margin shrinks it).
    Shape Grown(float margin) const;
    // count copies turned evenly about the centre, the first unturned.
    Shape Around(int count, float startDegrees = 0) const;

private:
    Distance distance_;
};

Shape Disc(Vec centre, float radius);
Shape Ring(Vec centre, float radius, float width); // radius at the middle of the band
Shape Box(Vec centre, float halfWidth, float halfHeight);
Shape Polygon(std::vector<Vec> points);
Shape Capsule(Vec a, Vec b, float radius);
Shape Polyline(const std::vector<Vec>& points, float width, bool closed);
// A rhombus with its corners on the axes.
Shape Rhombus(Vec centre, float halfWidth, float halfHeight);
// A regular hexagon with corners left and right (flat top and bottom).
Shape Hexagon(Vec centre, float circumradius);

Vec Polar(float radius, float degrees); // 0 degrees points up, angles run clockwise

} // namespace crest
