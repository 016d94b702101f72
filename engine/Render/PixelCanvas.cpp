/*
 * Draws anti-aliased shapes into an RGBA surface by turning each one into a signed distance:
 * negative inside, zero on the edge, positive outside, in pixels. The fill and stroke methods pass
 * Shade a bounding box and a distance function built from the helpers, and Shade turns distance
 * into coverage and blends the colour over what is there. Fill overwrites the pixels instead of
 * blending. Once the surface has been released, or if it could not be made, drawing does nothing.
 */
#include "Render/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float RoundedBoxDistance(float px, float py, float cx, float cy, float hw, float hh, float radius)
{
    // Capping the radius at the half extents keeps the inner box from turning negative: a 20 by 10
    // box with radius 8 is drawn with radius 5, as a pill.
    radius = std::min({radius, hw, hh});
    const float qx = std::abs(px - cx) - (hw - radius);
    const float qy = std::abs(py - cy) - (hh - radius);
    // Outside the inner box this is the distance to it; inside, the min term below gives the
    // negative depth. With hw 10, hh 5 and radius 2, a point 13 right of the centre has qx 5 and
    // qy -3, so the result is 5 + 0 - 2 = 3.
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Measures in units of the radii, then scales back by the smaller one. That is exact for a circle
// and an approximation otherwise: with rx 10 and ry 5, a point 2 pixels beyond the right tip gives
// 0.2 * 5 = 1.
float EllipseDistance(float px, float py, Point2 c, float rx, float ry)
{
    const float nx = (px - c.x) / rx;
    const float ny = (py - c.y) / ry;
    return (std::hypot(nx, ny) - 1.0f) * std::min(rx, ry);
}

float SegmentDistance(float px, float py, Point2 a, Point2 b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float lengthSquared = dx * dx + dy * dy;
    // Position of the nearest point along the segment, 0 at a and 1 at b. A segment of no length
    // takes t = 0 and so measures the distance to a, which StrokePolyline relies on for a single
    // point.
    float t = lengthSquared > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / lengthSquared : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

bool InsidePolygon(float px, float py, const std::vector<Point2>& points)
{
    bool inside = false;
    // Even-odd test: each edge crossed by a ray to the right flips the result. Starting j at the
    // last point includes the closing edge.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Point2 a = points[i];
        const Point2 b = points[j];
        // The strict comparison on both ends counts a vertex shared by two edges consistently and
        // skips horizontal edges, so the division never sees b.y equal to a.y.
        if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

struct Bounds {
    float left, top, right, bottom;
};

Bounds BoundsOf(const std::vector<Point2>& points, float margin)
{
    // Needs at least one point; both callers return early on an empty list.
    Bounds b {points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point2& p : points) {
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x);
        b.bottom = std::max(b.bottom, p.y);
    }
    return Bounds {b.left - margin, b.top - margin, b.right + margin, b.bottom + margin};
}

} // namespace

// Sizes below 1 become 1. The surface is made from width_ and height_, which works because they
// are declared, and so initialised, before surface_.
PixelCanvas::PixelCanvas(int width, int height) :
    width_(std::max(width, 1)), height_(std::max(height, 1)),
    surface_(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32))
{
    if (surface_ != nullptr)
        SDL_memset(surface_->pixels, 0, static_cast<size_t>(surface_->pitch) * static_cast<size_t>(this->height_));
}

PixelCanvas::~PixelCanvas()
{
    if (surface_ != nullptr)
        SDL_FreeSurface(surface_);
}

// The caller now owns the surface and must free it; the destructor then finds null, and a second
// call returns null.
SDL_Surface* PixelCanvas::Release()
{
    SDL_Surface* out = surface_;
    surface_ = nullptr;
    return out;
}

void PixelCanvas::Fill(SDL_Color color)
{
    if (surface_ == nullptr)
        return;
    for (int y = 0; y < height_; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond width * 4. RGBA32 means the
        // byte order R, G, B, A on any platform, so the channel offsets hold.
        auto* row = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch;
        for (int x = 0; x < width_; ++x) {
            row[x * 4 + 0] = color.r;
            row[x * 4 + 1] = color.g;
            row[x * 4 + 2] = color.b;
            row[x * 4 + 3] = color.a;
        }
    }
}

void PixelCanvas::Shade(float left, float top, float right, float bottom, const Distance& distance, SDL_Color color)
{
    if (surface_ == nullptr)
        return;
    // The box grows by a pixel to take in the soft edge and is clipped to the canvas. A box from
    // 10.2 to 20.2 visits pixels 9 to 21, as the upper bound 22 is exclusive.
    const int x0 = std::max(0, static_cast<int>(std::floor(left)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(top)) - 1);
    const int x1 = std::min(width_, static_cast<int>(std::ceil(right)) + 1);
    const int y1 = std::min(height_, static_cast<int>(std::ceil(bottom)) + 1);
    for (int y = y0; y < y1; ++y) {
        auto* row = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch;
        for (int x = x0; x < x1; ++x) {
            // Sampled at the pixel centre: distance 0 gives half coverage, -0.5 or less gives
            // full, 0.5 or more gives none.
            const float coverage =
                std::clamp(0.5f - distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.0f, 1.0f);
            if (coverage <= 0)
                continue;
            Uint8* px = row + x * 4;
            const float srcA = coverage * static_cast<float>(color.a) / 255.0f;
            const float dstA = static_cast<float>(px[3]) / 255.0f;
            // Source-over with colours not premultiplied by alpha, hence the division by outA.
            // White at half alpha over opaque black gives 127.5, rounded to 128; over a
            // transparent pixel it stays 255, so edges do not darken.
            const float outA = srcA + dstA * (1.0f - srcA);
            const Uint8 src[3] = {color.r, color.g, color.b};
            for (int c = 0; c < 3; ++c) {
                const float blended = outA > 0 ? (src[c] * srcA + px[c] * dstA * (1.0f - srcA)) / outA : 0.0f;
                px[c] = static_cast<Uint8>(std::clamp(blended + 0.5f, 0.0f, 255.0f));
            }
            px[3] = static_cast<Uint8>(std::clamp(outA * 255.0f + 0.5f, 0.0f, 255.0f));
        }
    }
}

void PixelCanvas::FillRoundedRect(float left, float top, float w, float h, float radius, SDL_Color color)
{
    const float hw = w / 2, hh = h / 2, cx = left + hw, cy = top + hh;
    Shade(
        left, top, left + w, top + h,
        [=](float x, float y) { return RoundedBoxDistance(x, y, cx, cy, hw, hh, radius); }, color);
}

void PixelCanvas::StrokeRoundedRect(
    float left, float top, float w, float h, float radius, float lineWidth, SDL_Color color)
{
    const float hw = w / 2, hh = h / 2, cx = left + hw, cy = top + hh, half = lineWidth / 2;
    // The absolute distance makes a band centred on the outline, half the line width to either
    // side, so the box grows by that half. With line width 4, a point 1 pixel inside gives 1 - 2 =
    // -1 and is covered.
    Shade(
        left - half, top - half, left + w + half, top + h + half,
        [=](float x, float y) { return std::abs(RoundedBoxDistance(x, y, cx, cy, hw, hh, radius)) - half; }, color);
}

void PixelCanvas::FillEllipse(Point2 c, float rx, float ry, SDL_Color color)
{
    Shade(
        c.x - rx, c.y - ry, c.x + rx, c.y + ry, [=](float x, float y) { return EllipseDistance(x, y, c, rx, ry); },
        color);
}

void PixelCanvas::StrokeEllipse(Point2 c, float rx, float ry, float lineWidth, SDL_Color color)
{
    const float half = lineWidth / 2;
    Shade(
        c.x - rx - half, c.y - ry - half, c.x + rx + half, c.y + ry + half,
        [=](float x, float y) { return std::abs(EllipseDistance(x, y, c, rx, ry)) - half; }, color);
}

void PixelCanvas::FillPolygon(const std::vector<Point2>& points, SDL_Color color)
{
    if (points.size() < 3)
        return;
    const Bounds b = BoundsOf(points, 1);
    // Capturing the points by reference works because Shade has finished with the function when it
    // returns.
    Shade(
        b.left, b.top, b.right, b.bottom,
        [&](float x, float y) {
            float nearest = 1e9f;
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
                nearest = std::min(nearest, SegmentDistance(x, y, points[j], points[i]));
            return InsidePolygon(x, y, points) ? -nearest : nearest;
        },
        color);
}

void PixelCanvas::StrokePolyline(const std::vector<Point2>& points, float lineWidth, bool closed, SDL_Color color)
{
    if (points.empty())
        return;
    const float half = lineWidth / 2;
    const Bounds b = BoundsOf(points, half + 1);
    Shade(
        b.left, b.top, b.right, b.bottom,
        [&](float x, float y) {
            // Starting from a segment of no length lets a single point draw as a round dot. Taking
            // the nearest of the segments rounds the joins and ends, and blends each pixel once,
            // so a translucent line is not darker where segments meet.
            float nearest = SegmentDistance(x, y, points[0], points[0]);
            for (size_t i = 1; i < points.size(); ++i)
                nearest = std::min(nearest, SegmentDistance(x, y, points[i - 1], points[i]));
            // With two points the closing edge would only repeat the one segment.
            if (closed && points.size() > 2)
                nearest = std::min(nearest, SegmentDistance(x, y, points.back(), points.front()));
            return nearest - half;
        },
        color);
}

} // namespace engine
