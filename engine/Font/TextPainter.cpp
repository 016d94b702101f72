/*
 * Draws glyph quads directly, one atlas lookup and one textured quad each. Draw passes over the
 * list once for the outline and once for the text, folding the overall alpha into each colour;
 * DrawGlyph maps a quad to the screen and falls back to a hollow box when the atlas has no texture
 * for it.
 */
#include "Font/TextPainter.h"

#include "Font/GlyphAtlas.h"

#include <cmath>

namespace engine {

namespace {

// Expects alpha between 0 and 1 so that the result fits the byte: 200 at 0.5 gives 100.
SDL_Color Faded(SDL_Color color, float alpha)
{
    color.a = static_cast<Uint8>(std::lround(static_cast<float>(color.a) * alpha));
    return color;
}

// The frame is inset by 12% on each side, which leaves 76% of the cell. Its line is 6% of the
// height, 3 pixels for a cell of 50, and at least 1 so that small text still shows.
void DrawBox(Painter& painter, SDL_FPoint topLeft, float w, float h, SDL_Color color)
{
    const float line = std::max(1.0f, h * 0.06f);
    const float x = topLeft.x + w * 0.12f, y = topLeft.y + h * 0.12f, bw = w * 0.76f, bh = h * 0.76f;
    painter.FillRect({x, y, bw, line}, color);
    painter.FillRect({x, y + bh - line, bw, line}, color);
    painter.FillRect({x, y, line, bh}, color);
    painter.FillRect({x + bw - line, y, line, bh}, color);
}

} // namespace

void TextPainter::Draw(Painter& painter, const std::vector<GlyphQuad>& quads, const ScreenMapping& mapping, float alpha,
    const TextOutline* outline)
{
    if (alpha <= 0)
        return;
    // The outline is four copies shifted along the diagonals, all drawn before any text so they
    // stay beneath neighbouring glyphs too.
    if (outline != nullptr) {
        const float dx = outline->distanceX, dy = outline->distanceY;
        const float offsets[4][2] = {{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy}};
        for (const GlyphQuad& quad : quads) {
            SDL_Color color = outline->color;
            color.a = static_cast<Uint8>(color.a * quad.color.a / 255);
            for (const auto& offset : offsets)
                DrawGlyph(painter, quad, mapping, Faded(color, alpha), offset[0], offset[1]);
        }
    }
    for (const GlyphQuad& quad : quads)
        DrawGlyph(painter, quad, mapping, Faded(quad.color, alpha), 0, 0);
}

void TextPainter::DrawGlyph(Painter& painter, const GlyphQuad& quad, const ScreenMapping& mapping, SDL_Color color,
    float offsetX, float offsetY)
{
    if (quad.codepoint == 0 || quad.codepoint == U' ' || quad.codepoint == U'\u3000' || color.a == 0)
        return;
    // The shift is added in local units before mapping, so the outline grows with the text.
    const SDL_FPoint topLeft = mapping.ToScreen(quad.corners[0].x + offsetX, quad.corners[0].y + offsetY);
    const float scale = std::abs(mapping.scaleY);
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(quad.fontSize) * scale)));
    const AtlasGlyph& glyph = GlyphAtlas::Shared().Find(quad.codepoint, pixelSize, quad.bold, color);
    const float cellW = (quad.corners[1].x - quad.corners[0].x) * mapping.scaleX;
    const float cellH = (quad.corners[0].y - quad.corners[3].y) * scale;
    if (glyph.texture == nullptr) {
        DrawBox(painter, topLeft, cellW, cellH, color);
        return;
    }
    // Undoes the rounding of the pixel size: 15 at scale 1.5 wants 22.5, the atlas renders 23, and
    // k of about 0.978 shrinks the bitmap back.
    const float k = static_cast<float>(quad.fontSize) * scale / static_cast<float>(pixelSize);
    const float w = static_cast<float>(glyph.rect.w) * k;
    const float h = static_cast<float>(glyph.rect.h) * k;
    const SDL_FPoint corners[4] = {
        topLeft, {topLeft.x + w, topLeft.y}, {topLeft.x + w, topLeft.y + h}, {topLeft.x, topLeft.y + h}};
    const SDL_FPoint uv[4] = {{glyph.u0, glyph.v0}, {glyph.u1, glyph.v0}, {glyph.u1, glyph.v1}, {glyph.u0, glyph.v1}};
    // The colour already went into the atlas lookup, so white leaves the texture's colours
    // unchanged and only the alpha is applied here.
    painter.Quad(glyph.texture, corners, uv, SDL_Color {255, 255, 255, color.a});
}

} // namespace engine
