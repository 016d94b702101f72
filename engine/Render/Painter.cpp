/*
 * Collects geometry in one batch and sends it to SDL when the texture or the clip changes, when a
 * direct copy or fill comes up, or on Flush. Strokes and discs are broken down into quads and
 * triangles that go through the same batch. Direct draws flush first, so that everything appears
 * in the order it was requested. Draws under an empty clip are dropped before they reach the
 * batch.
 */
#include "Render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect out {};
    // Rectangles that do not meet give a zero-sized clip, which ClipIsEmpty recognises.
    if (SDL_IntersectRect(&a, &b, &out) == SDL_FALSE)
        return SDL_Rect {a.x, a.y, 0, 0};
    return out;
}

SDL_Rect ToPixels(const ScreenRect& r)
{
    // Edges are rounded rather than the size, so adjoining rectangles meet without gap or overlap:
    // x = 0.4, w = 10.2 ends at pixel 11, and a neighbour starting at 10.6 begins there.
    const int left = static_cast<int>(std::floor(r.x + 0.5f));
    const int top = static_cast<int>(std::floor(r.y + 0.5f));
    const int right = static_cast<int>(std::floor(r.x + r.w + 0.5f));
    const int bottom = static_cast<int>(std::floor(r.y + r.h + 0.5f));
    return SDL_Rect {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

} // namespace

void Painter::PushClip(const ScreenRect& rect)
{
    // Geometry already batched belongs to the old clip and must be sent before the clip changes.
    Flush();
    SDL_Rect clip = ToPixels(rect);
    // Each entry is stored already cut to the one below it, so the last entry alone is the
    // effective clip and popping simply uncovers the previous one.
    if (!clips.empty())
        clip = Intersect(clips.back(), clip);
    clips.push_back(clip);
    ApplyClip();
}

void Painter::PopClip()
{
    Flush();
    if (!clips.empty())
        clips.pop_back();
    ApplyClip();
}

bool Painter::ClipIsEmpty() const { return !clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0); }

// A null rectangle switches clipping off in SDL.
void Painter::ApplyClip() { SDL_RenderSetClipRect(renderer, clips.empty() ? nullptr : &clips.back()); }

// A batch holds one texture, null standing for plain colour. Call this before reading the size of
// vertices, since a flush empties them.
void Painter::Use(SDL_Texture* texture)
{
    if (texture != batchTexture)
        Flush();
    batchTexture = texture;
}

void Painter::Quad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4], SDL_Color color)
{
    // A true result from TryCopy means the quad is dealt with and must not be batched as well.
    if (ClipIsEmpty() || TryCopy(texture, corners, uv, color))
        return;
    const SDL_Color colors[4] = {color, color, color, color};
    Quad(texture, corners, uv, colors);
}

bool Painter::TryCopy(SDL_Texture* texture, const SDL_FPoint (&c)[4], const SDL_FPoint (&uv)[4], SDL_Color color)
{
    // Requires an upright rectangle of positive size with corners clockwise from the top left, and
    // uv that is not mirrored. Turned, flipped or skewed quads fail and go to the batch.
    const bool aligned = c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x &&
        c[1].x > c[0].x && c[3].y > c[0].y && uv[0].y == uv[1].y && uv[1].x == uv[2].x && uv[1].x > uv[0].x &&
        uv[3].y > uv[0].y;
    if (!aligned)
        return false;
    // The copy or fill is issued at once, so earlier batched draws must go out first to stay
    // beneath it.
    Flush();
    const SDL_FRect target {c[0].x, c[0].y, c[1].x - c[0].x, c[3].y - c[0].y};
    if (texture == nullptr) {
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer, &target);
        ++drawCalls_;
        return true;
    }
    // The size of the last texture is remembered, which saves a query when the same one is drawn
    // repeatedly.
    if (texture != sizedTexture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
        sizedTexture = texture;
    }
    // Turns uv into whole texels: in a texture 256 wide, 0.25 to 0.75 becomes x = 64 and width 192
    // - 64 = 128.
    const auto px = [](float v, int size) { return static_cast<int>(std::lround(v * static_cast<float>(size))); };
    const int x0 = px(uv[0].x, textureWidth), y0 = px(uv[0].y, textureHeight);
    const SDL_Rect source {x0, y0, px(uv[1].x, textureWidth) - x0, px(uv[3].y, textureHeight) - y0};
    if (source.w <= 0 || source.h <= 0)
        return true;
    // The tint stays on the texture after a draw, so it is set anew before each copy.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyF(renderer, texture, &source, &target);
    ++drawCalls_;
    return true;
}

void Painter::Quad(
    SDL_Texture* texture, const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4], const SDL_Color (&colors)[4])
{
    if (ClipIsEmpty())
        return;
    Use(texture);
    // Taken after Use, which may have emptied the batch. A second quad has base 4 and indices 4,
    // 5, 6, 6, 7, 4: two triangles sharing a diagonal.
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i)
        vertices.push_back(SDL_Vertex {corners[i], colors[i], uv[i]});
    for (int offset : {0, 1, 2, 2, 3, 0})
        indices.push_back(base + offset);
}

void Painter::FillRect(const ScreenRect& r, SDL_Color color)
{
    const SDL_FPoint corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    const SDL_FPoint uv[4] = {};
    Quad(nullptr, corners, uv, color);
}

void Painter::CopyOpaque(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target)
{
    if (ClipIsEmpty() || texture == nullptr || source.w <= 0 || source.h <= 0)
        return;
    Flush();
    // The blend mode is state of the texture, so it is read here and put back after the copy. The
    // tint is reset to neutral, because an earlier tinted copy may have left its own.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopyF(renderer, texture, &source, &target);
    SDL_SetTextureBlendMode(texture, mode);
    ++drawCalls_;
}

void Painter::Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color color)
{
    if (ClipIsEmpty())
        return;
    Use(nullptr);
    for (SDL_FPoint p : {a, b, c}) {
        indices.push_back(static_cast<int>(vertices.size()));
        vertices.push_back(SDL_Vertex {p, color, SDL_FPoint {0, 0}});
    }
}

// Builds a fan of triangles around the centre, each starting at the rim point where the last one
// ended. Fewer than three segments would enclose no area.
void Painter::Disc(SDL_FPoint centre, float radius, SDL_Color color, int segments)
{
    segments = std::max(segments, 3);
    SDL_FPoint previous {centre.x + radius, centre.y};
    for (int i = 1; i <= segments; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const SDL_FPoint next {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
        Triangle(centre, previous, next, color);
        previous = next;
    }
}

namespace {

constexpr float Feather = 1.0f; // pixels over which a stroke's edge fades out

SDL_FPoint Offset(SDL_FPoint p, float dx, float dy) { return SDL_FPoint {p.x + dx, p.y + dy}; }

} // namespace

void Painter::SoftDisc(SDL_FPoint centre, float radius, SDL_Color color, int segments)
{
    // The fade straddles the nominal radius: radius 5 is solid up to 4.5 and fully clear at 5.5.
    const float core = std::max(radius - Feather / 2, 0.0f);
    Disc(centre, core, color, segments);
    const SDL_Color clear {color.r, color.g, color.b, 0};
    // Matches the corner order below: two inner corners in full colour, then two outer ones with
    // zero alpha, so the alpha falls off across the ring.
    const SDL_Color ring[4] = {color, color, clear, clear};
    const SDL_FPoint uv[4] = {};
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / static_cast<float>(segments);
        const float outer = core + Feather;
        const SDL_FPoint corners[4] = {Offset(centre, core * std::cos(a0), core * std::sin(a0)),
            Offset(centre, core * std::cos(a1), core * std::sin(a1)),
            Offset(centre, outer * std::cos(a1), outer * std::sin(a1)),
            Offset(centre, outer * std::cos(a0), outer * std::sin(a0))};
        Quad(nullptr, corners, uv, ring);
    }
}

namespace {

// How wide, in pixels, the wedge is that a turn at b leaves open between the segments' bodies of half
// width core: a disc fills it; a nearly straight joint leaves less than half a pixel and needs none.
float JointOpening(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, float core)
{
    const float x1 = b.x - a.x, y1 = b.y - a.y, x2 = c.x - b.x, y2 = c.y - b.y;
    // One square root of the product of both squared lengths gives the product of the lengths.
    const float lengths = std::sqrt((x1 * x1 + y1 * y1) * (x2 * x2 + y2 * y2));
    // Coinciding points have no direction to compare, so the joint counts as open by the full half
    // width.
    if (lengths <= 1e-6f)
        return core;
    const float turnSine = std::abs(x1 * y2 - y1 * x2) / lengths;
    // The sine shrinks again for turns beyond a right angle, so a negative dot product counts as 2
    // instead. With core 4.5, a turn of 5 degrees opens about 0.39 pixels and one of 10 degrees
    // about 0.78.
    return (x1 * x2 + y1 * y2 < 0 ? 2.0f : turnSine) * core;
}

} // namespace

// Draws each segment as a solid body with a fading strip along both sides, then covers joints and
// ends with discs.
void Painter::Polyline(const std::vector<SDL_FPoint>& points, float width, SDL_Color color, int capSegments)
{
    if (points.empty() || width <= 0)
        return;
    const float core = std::max(width * 0.5f - Feather / 2, 0.0f);
    const SDL_Color clear {color.r, color.g, color.b, 0};
    const SDL_Color edge[4] = {color, color, clear, clear};
    const SDL_Color solid[4] = {color, color, color, color};
    const SDL_FPoint uv[4] = {};
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const SDL_FPoint a = points[i];
        const SDL_FPoint b = points[i + 1];
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Repeated points have no direction, and skipping them avoids a division by zero.
        if (length <= 1e-6f)
            continue;
        // The unit normal of the segment: direction (1, 0) gives (0, 1).
        const float ux = -dy / length, uy = dx / length;
        const float nx = ux * core, ny = uy * core;
        // For width 10 the body reaches 4.5 to each side of the line and the fade ends at 5.5.
        const float fx = ux * (core + Feather), fy = uy * (core + Feather);
        const SDL_FPoint body[4] = {Offset(a, nx, ny), Offset(b, nx, ny), Offset(b, -nx, -ny), Offset(a, -nx, -ny)};
        Quad(nullptr, body, uv, solid);
        // Both strips list the inner edge first and the outer edge second, as the colours in edge
        // expect.
        const SDL_FPoint left[4] = {Offset(a, nx, ny), Offset(b, nx, ny), Offset(b, fx, fy), Offset(a, fx, fy)};
        const SDL_FPoint right[4] = {
            Offset(a, -nx, -ny), Offset(b, -nx, -ny), Offset(b, -fx, -fy), Offset(a, -fx, -fy)};
        Quad(nullptr, left, uv, edge);
        Quad(nullptr, right, uv, edge);
    }
    const int discSegments = std::max(8, capSegments * 2);
    // The tests for the first and last point come first, so JointOpening is only reached when both
    // neighbours exist.
    for (size_t i = 0; i < points.size(); ++i)
        if (i == 0 || i + 1 == points.size() || JointOpening(points[i - 1], points[i], points[i + 1], core) > 0.5f)
            Disc(points[i], core, color, discSegments);
    // Only the ends and the bends need the soft rim; straight runs have it from their segments.
    SoftDisc(points.front(), core + Feather / 2, color, discSegments);
    // A single point has already been drawn as one soft dot and needs no second disc. Adding
    // Feather / 2 to the radius makes the solid part of SoftDisc equal core again, flush with the
    // segments.
    if (points.size() > 1)
        SoftDisc(points.back(), core + Feather / 2, color, discSegments);
}

void Painter::Flush()
{
    // An empty batch costs no draw call.
    if (!indices.empty()) {
        SDL_RenderGeometry(renderer, batchTexture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
            static_cast<int>(indices.size()));
        ++drawCalls_;
    }
    // clear keeps the allocated memory, so later batches can reuse it.
    vertices.clear();
    indices.clear();
}

} // namespace engine
