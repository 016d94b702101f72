#pragma once
// Rendered glyphs, white on transparent, packed into large textures of the current render device;
// vertex colours tint them. A glyph is rendered once per pixel size and weight and kept.
#include "Render/RenderDevice.h"

#include <SDL2/SDL.h>

#include <unordered_map>
#include <vector>

namespace engine {

struct AtlasGlyph {
    SDL_Texture* texture = nullptr; // null when the glyph could not be rendered (draw a box instead)
    SDL_Rect rect{};                // where it sits in the texture
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

class GlyphAtlas final {
public:
    static constexpr int PageSize = 2048;

    static GlyphAtlas& Shared();
    const AtlasGlyph& Find(char32_t codepoint, int pixelSize, bool bold);
    int GlyphCount() const { return static_cast<int>(glyphs.size()); }
    void Reset();

    ~GlyphAtlas();

private:
    GlyphAtlas() = default;
    bool Place(int width, int height, SDL_Rect& rect);
    AtlasGlyph Render(char32_t codepoint, int pixelSize, bool bold);

    unsigned deviceGeneration = 0;
    std::unordered_map<unsigned long long, AtlasGlyph> glyphs;
    std::vector<SDL_Texture*> pages;
    int cursorX = 0, cursorY = 0, shelfHeight = 0;
};

} // namespace engine
