#pragma once
// Rendered glyphs packed into large textures of the current render device, one entry per glyph, pixel
// size, weight and colour: drawing them then needs no colour modulation, which keeps the software
// renderer on its fast blending path. Entries are kept until the device changes, or until the pages
// outgrow their budget: then, between frames, the atlas starts again with the glyphs the screens ask for.
#include "Render/RenderDevice.h"

#include <SDL2/SDL.h>

#include <unordered_map>
#include <vector>

namespace engine {

struct AtlasGlyph {
    SDL_Texture* texture = nullptr; // null when the glyph could not be rendered (draw a box instead)
    SDL_Rect rect {}; // where it sits in the texture
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    SDL_Surface* pixels = nullptr; // the same glyph in memory (ARGB8888), for composing whole texts
};

class GlyphAtlas final {
public:
    static constexpr int PageSize = 1024;
    // Pages kept from one frame to the next; a frame that needs more gets them, and the atlas is emptied
    // before the next frame draws.
    static constexpr int PageBudget = 4;

    static GlyphAtlas& Shared();
    const AtlasGlyph& Find(char32_t codepoint, int pixelSize, bool bold, SDL_Color color);
    int glyphCount() const { return static_cast<int>(glyphs.size()); }
    int pageCount() const { return static_cast<int>(pages.size()); }
    void Reset();
    // Called between frames, while no draw holds a glyph: empties an atlas over its page budget.
    void TrimToBudget();

    ~GlyphAtlas();

private:
    GlyphAtlas() = default;
    bool Place(int width, int height, SDL_Rect& rect);
    void FreeSurfaces();
    AtlasGlyph Render(char32_t codepoint, int pixelSize, bool bold, SDL_Color color);

    unsigned deviceGeneration = 0;
    unsigned fontGeneration = 0;
    struct Key {
        char32_t codepoint;
        int pixelSize;
        bool bold;
        Uint32 rgb;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const
        {
            return std::hash<unsigned long long>()((static_cast<unsigned long long>(k.codepoint) << 32) ^
                (static_cast<unsigned long long>(k.rgb) << 12) ^ (static_cast<unsigned long long>(k.pixelSize) << 1) ^
                (k.bold ? 1u : 0u));
        }
    };
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs;
    std::vector<SDL_Texture*> pages;
    int cursorX = 0, cursorY = 0, shelfHeight = 0;
};

} // namespace engine
