#pragma once
// Draws laid-out glyph quads through the glyph atlas, at the pixel size the screen scale asks for,
// so text stays sharp at any window size. Without the font, each glyph is drawn as a box.
#include "Font/TextLayout.h"
#include "Render/Painter.h"
#include "Render/ScreenMapping.h"

#include <vector>

namespace engine {

struct TextOutline {
    SDL_Color color {0, 0, 0, 128};
    float distanceX = 1; // local units
    float distanceY = -1;
};

class TextPainter final {
public:
    static void Draw(Painter& painter, const std::vector<GlyphQuad>& quads, const ScreenMapping& mapping, float alpha,
        const TextOutline* outline = nullptr);

private:
    static void DrawGlyph(Painter& painter, const GlyphQuad& quad, const ScreenMapping& mapping, SDL_Color color,
        float offsetX, float offsetY);
};

} // namespace engine
