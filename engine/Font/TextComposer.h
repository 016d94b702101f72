#pragma once
// Composes a whole laid-out text (and its outline) into one picture at screen resolution, so that a
// frame blits each text once instead of each glyph. Texts whose glyphs cannot all be rendered (no font)
// are not composed; they are drawn glyph by glyph.
#include "Font/TextLayout.h"
#include "Font/TextPainter.h"

#include <SDL2/SDL.h>

#include <vector>

namespace engine {

struct ComposedText {
    SDL_Surface* surface = nullptr; // ARGB8888, owned by the caller; null when not composed
    int offsetX = 0; // its top left relative to the text's origin on screen, in pixels
    int offsetY = 0;
};

class TextComposer final {
public:
    // scale: screen pixels per local unit (the same on both axes).
    static ComposedText Compose(const std::vector<GlyphQuad>& quads, float scale, const TextOutline* outline);

private:
    struct Stamp {
        SDL_Surface* glyph;
        int x, y;
        Uint8 alpha;
    };
    static bool Collect(
        const std::vector<GlyphQuad>& quads, float scale, const TextOutline* outline, std::vector<Stamp>& stamps);
    static void Over(SDL_Surface* target, const Stamp& stamp, int originX, int originY);
};

} // namespace engine
