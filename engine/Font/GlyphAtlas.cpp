/*
 * Rasterises glyphs on demand and packs them in rows, or shelves, on texture pages. Find is the
 * way in: it first drops entries that belong to another device or font generation, then looks up
 * the key and calls Render on a miss. Render draws the glyph, has Place reserve room on the last
 * page, and uploads it there. A reference from Find holds until the atlas is next emptied.
 */
#include "Font/GlyphAtlas.h"

#include "Font/FontLibrary.h"

namespace engine {

GlyphAtlas& GlyphAtlas::Shared()
{
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::~GlyphAtlas() { Reset(); }

void GlyphAtlas::Reset()
{
    // Textures die with their renderer; only free them while it is still the current one.
    RenderDevice* device = RenderDevice::Current();
    if (device != nullptr && device->generation() == deviceGeneration) {
        for (SDL_Texture* page : pages)
            SDL_DestroyTexture(page);
    }
    pages.clear();
    FreeSurfaces();
    cursorX = cursorY = shelfHeight = 0;
}

void GlyphAtlas::TrimToBudget()
{
    // Everything goes, not just the surplus pages, because the entries point into them. Exactly
    // PageBudget pages are still kept.
    if (static_cast<int>(pages.size()) > PageBudget)
        Reset();
}

void GlyphAtlas::FreeSurfaces()
{
    // Each entry owns its surface, whereas its texture belongs to the pages list.
    for (auto& [key, glyph] : glyphs)
        if (glyph.pixels != nullptr)
            SDL_FreeSurface(glyph.pixels);
    glyphs.clear();
}

bool GlyphAtlas::Place(int width, int height, SDL_Rect& rect)
{
    if (width > PageSize || height > PageSize)
        return false;
    // The row is full, so a new one starts below its tallest glyph. The one-pixel gaps keep
    // neighbours apart: after a row 30 high, the next starts 31 lower.
    if (pages.empty() || cursorX + width > PageSize) {
        cursorX = 0;
        cursorY += shelfHeight + 1;
        shelfHeight = 0;
    }
    // Only the newest page is ever filled, which is why Render uploads to pages.back().
    if (pages.empty() || cursorY + height > PageSize) {
        RenderDevice* device = RenderDevice::Current();
        SDL_Texture* page = SDL_CreateTexture(
            device->renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, PageSize, PageSize);
        if (page == nullptr)
            return false;
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
        pages.push_back(page);
        cursorX = cursorY = shelfHeight = 0;
    }
    rect = SDL_Rect {cursorX, cursorY, width, height};
    cursorX += width + 1;
    shelfHeight = std::max(shelfHeight, height);
    return true;
}

AtlasGlyph GlyphAtlas::Render(char32_t codepoint, int pixelSize, bool bold, SDL_Color color)
{
    AtlasGlyph glyph;
    TTF_Font* font = FontLibrary::Shared().Font(pixelSize, bold);
    if (font == nullptr)
        return glyph;
    // Drawn opaque because the key leaves alpha out: colours that differ only in alpha share one
    // entry.
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color {color.r, color.g, color.b, 255});
    if (rendered == nullptr)
        return glyph;
    // SDL_UpdateTexture does not convert pixels, so they must already be in the page's format.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (argb == nullptr)
        return glyph;
    SDL_Rect rect {};
    if (Place(argb->w, argb->h, rect)) {
        SDL_UpdateTexture(pages.back(), &rect, argb->pixels, argb->pitch);
        glyph.texture = pages.back();
        glyph.rect = rect;
        const float size = static_cast<float>(PageSize);
        glyph.u0 = static_cast<float>(rect.x) / size;
        glyph.v0 = static_cast<float>(rect.y) / size;
        glyph.u1 = static_cast<float>(rect.x + rect.w) / size;
        glyph.v1 = static_cast<float>(rect.y + rect.h) / size;
        // Ownership passes to the glyph here; FreeSurfaces releases it later.
        glyph.pixels = argb;
        return glyph;
    }
    SDL_FreeSurface(argb);
    return glyph;
}

const AtlasGlyph& GlyphAtlas::Find(char32_t codepoint, int pixelSize, bool bold, SDL_Color color)
{
    RenderDevice* device = RenderDevice::Current();
    // Gives the returned reference something lasting to point at when there is no device.
    static const AtlasGlyph none;
    if (device == nullptr)
        return none;
    if (device->generation() != deviceGeneration) {
        pages.clear(); // the old renderer took its textures with it
        FreeSurfaces();
        cursorX = cursorY = shelfHeight = 0;
        deviceGeneration = device->generation();
    }
    if (FontLibrary::Shared().generation() != fontGeneration) {
        Reset(); // another font file: every glyph is drawn again
        fontGeneration = FontLibrary::Shared().generation();
    }
    const Key key {codepoint, pixelSize, bold, (Uint32(color.r) << 16) | (Uint32(color.g) << 8) | color.b};
    if (auto found = glyphs.find(key); found != glyphs.end())
        return found->second;
    // Failed renders are stored too, with a null texture, so they are not retried until the atlas
    // is emptied. Growth of the map leaves references to its elements valid.
    return glyphs.emplace(key, Render(codepoint, pixelSize, bold, color)).first->second;
}

} // namespace engine
