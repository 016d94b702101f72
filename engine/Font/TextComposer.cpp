/*
 * Turns laid-out glyph quads into one ARGB surface. Collect resolves the visible quads to glyph
 * bitmaps with pixel positions and stacks outline copies below the text itself; Compose takes the
 * bounding box of these stamps, allocates a surface of that size, and Over blends them in list
 * order. If one glyph has no bitmap, or the result is empty or too large, the returned surface
 * stays null.
 */
#include "Font/TextComposer.h"

#include "Font/GlyphAtlas.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

bool Invisible(const GlyphQuad& quad)
{
    // Zero stands for line breaks and trailing surrogates. These quads must be skipped before the
    // atlas lookup, because one missing bitmap makes Collect give up on the whole text.
    return quad.codepoint == 0 || quad.codepoint == U' ' || quad.codepoint == U'\u3000' || quad.color.a == 0;
}

} // namespace

bool TextComposer::Collect(
    const std::vector<GlyphQuad>& quads, float scale, const TextOutline* outline, std::vector<Stamp>& stamps)
{
    const auto add = [&](const GlyphQuad& quad, SDL_Color color, float dx, float dy) {
        // Size 14 at scale 1.5 asks for 21 pixels; the lower bound keeps a tiny scale from asking
        // for 0.
        const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(quad.fontSize) * scale)));
        const AtlasGlyph& glyph = GlyphAtlas::Shared().Find(quad.codepoint, pixelSize, quad.bold, color);
        if (glyph.pixels == nullptr)
            return false;
        const int x = static_cast<int>(std::lround((quad.corners[0].x + dx) * scale));
        // Local y points up and surface rows run down, so a corner at y 10 with scale 2 lands on
        // row -20.
        const int y = static_cast<int>(std::lround(-(quad.corners[0].y + dy) * scale));
        stamps.push_back(Stamp {glyph.pixels, x, y, color.a});
        return true;
    };
    // Pass 0 adds the outlines and pass 1 the text, so the outline of one glyph cannot cover its
    // neighbour.
    for (int pass = outline != nullptr ? 0 : 1; pass < 2; ++pass) {
        for (const GlyphQuad& quad : quads) {
            if (Invisible(quad))
                continue;
            if (pass == 1) {
                if (!add(quad, quad.color, 0, 0))
                    return false;
                continue;
            }
            SDL_Color color = outline->color;
            color.a = static_cast<Uint8>(color.a * quad.color.a / 255);
            const float dx = outline->distanceX, dy = outline->distanceY;
            for (const auto& offset :
                {std::pair {dx, dy}, std::pair {dx, -dy}, std::pair {-dx, dy}, std::pair {-dx, -dy}})
                if (!add(quad, color, offset.first, offset.second))
                    return false;
        }
    }
    return true;
}

void TextComposer::Over(SDL_Surface* target, const Stamp& stamp, int originX, int originY)
{
    const SDL_Surface* glyph = stamp.glyph;
    for (int gy = 0; gy < glyph->h; ++gy) {
        const int ty = stamp.y - originY + gy;
        if (ty < 0 || ty >= target->h)
            continue;
        // Pitch counts bytes, so dividing by 4 gives the row step in 32-bit pixels.
        const auto* source = static_cast<const Uint32*>(glyph->pixels) + gy * (glyph->pitch / 4);
        auto* row = static_cast<Uint32*>(target->pixels) + ty * (target->pitch / 4);
        for (int gx = 0; gx < glyph->w; ++gx) {
            const int tx = stamp.x - originX + gx;
            const Uint32 s = source[gx];
            const Uint32 sa = ((s >> 24) * stamp.alpha + 127) / 255;
            if (sa == 0 || tx < 0 || tx >= target->w)
                continue;
            const Uint32 d = row[tx];
            const Uint32 da = d >> 24;
            // Source-over with straight alpha: 128 over 128 gives 128 + 63 = 191.
            const Uint32 outA = sa + da * (255 - sa) / 255;
            Uint32 out = outA << 24;
            for (int shift = 0; shift < 24; shift += 8) {
                const Uint32 sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                // Each channel is weighted by alpha and divided by outA again, as the surface
                // holds unmultiplied colour. Truncation in outA can push the quotient past the
                // byte: white at 128 over white at 128 gives 48896 / 191 = 256, hence the clamp
                // below.
                const Uint32 c = (sc * sa + dc * da * (255 - sa) / 255) / std::max<Uint32>(outA, 1);
                out |= std::min<Uint32>(c, 255) << shift;
            }
            row[tx] = out;
        }
    }
}

ComposedText TextComposer::Compose(const std::vector<GlyphQuad>& quads, float scale, const TextOutline* outline)
{
    ComposedText composed;
    std::vector<Stamp> stamps;
    if (!Collect(quads, scale, outline, stamps) || stamps.empty())
        return composed;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const Stamp& stamp : stamps) {
        left = std::min(left, stamp.x);
        top = std::min(top, stamp.y);
        right = std::max(right, stamp.x + stamp.glyph->w);
        bottom = std::max(bottom, stamp.y + stamp.glyph->h);
    }
    if (right - left > 4096 || bottom - top > 4096)
        return composed;
    composed.surface = SDL_CreateRGBSurfaceWithFormat(0, right - left, bottom - top, 32, SDL_PIXELFORMAT_ARGB8888);
    if (composed.surface == nullptr)
        return composed;
    SDL_FillRect(composed.surface, nullptr, 0);
    for (const Stamp& stamp : stamps)
        Over(composed.surface, stamp, left, top);
    // The box corner was subtracted from each stamp while blending, so the caller has to add it
    // back when placing the picture.
    composed.offsetX = left;
    composed.offsetY = top;
    return composed;
}

} // namespace engine
