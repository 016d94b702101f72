/*
 * Opens the font file on first need and caches fonts per size and weight, and advances per
 * character. EnsureOpen probes the current path once and remembers the outcome; Font builds on it,
 * and Metrics and Advance build on Font, with estimates when it returns null. SetFontPath drops
 * both caches and allows a new probe.
 */
#include "Font/FontLibrary.h"

#include "Log/Debug.h"
#include <algorithm>
#include <string>

namespace engine {

namespace {

// Used only for estimated advances: code points from U+1100 up count as full width, except the
// halfwidth forms U+FF61 to U+FF9F.
bool IsWide(char32_t c) { return c >= 0x1100 && !(c >= 0xFF61 && c <= 0xFF9F); }

int FontKey(int pixelSize, bool bold) { return pixelSize * 2 + (bold ? 1 : 0); }

} // namespace

FontLibrary& FontLibrary::Shared()
{
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() { CloseAll(); }

void FontLibrary::CloseAll()
{
    // Once SDL_ttf has shut down, its fonts can no longer be closed, so only the maps are emptied
    // then.
    if (TTF_WasInit() != 0) {
        for (auto& [key, font] : fonts)
            TTF_CloseFont(font);
    }
    fonts.clear();
    advances.clear();
}

void FontLibrary::SetFontPath(const std::string& path)
{
    CloseAll();
    fontPath_ = path;
    ++generation_;
    probed = false;
    available = false;
    missingReported = false;
}

bool FontLibrary::EnsureOpen()
{
    if (probed)
        return available;
    // Set before trying, so a failure is remembered too and not retried until SetFontPath.
    probed = true;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Debug::LogError(std::string("[FontLibrary] SDL_ttf init failed: ") + TTF_GetError());
        return false;
    }
    TTF_Font* probe = TTF_OpenFont(fontPath_.c_str(), 16);
    if (probe == nullptr) {
        if (!missingReported)
            Debug::LogWarning("[FontLibrary] font not found: " + fontPath_ +
                " (install the Debian package fonts-ipaexfont-gothic); text is drawn as boxes");
        missingReported = true;
        return false;
    }
    // The probe stays open as the regular 16-pixel font, the one HasGlyph asks for.
    fonts[FontKey(16, false)] = probe;
    available = true;
    return true;
}

bool FontLibrary::Available() { return EnsureOpen(); }

TTF_Font* FontLibrary::Font(int pixelSize, bool bold)
{
    if (!EnsureOpen())
        return nullptr;
    // Sizes outside 1 to 512 share the font of the nearest limit.
    pixelSize = std::clamp(pixelSize, 1, 512);
    const int key = FontKey(pixelSize, bold);
    if (auto found = fonts.find(key); found != fonts.end())
        return found->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (font == nullptr)
        return nullptr;
    TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts[key] = font;
    return font;
}

FontMetrics FontLibrary::Metrics(int pixelSize, bool bold)
{
    TTF_Font* font = Font(pixelSize, bold);
    if (font == nullptr) {
        const float size = static_cast<float>(pixelSize);
        return FontMetrics {size * 0.88f, size, size};
    }
    return FontMetrics {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontHeight(font)),
        static_cast<float>(TTF_FontLineSkip(font))};
}

float FontLibrary::Advance(char32_t codepoint, int pixelSize, bool bold)
{
    // The low 12 bits hold FontKey, which fits for sizes up to 2047; the code point sits above
    // them. 'A' at regular 16 gives 65 * 4096 + 32 = 266272.
    const unsigned long long key =
        (static_cast<unsigned long long>(codepoint) << 12) | static_cast<unsigned long long>(FontKey(pixelSize, bold));
    if (auto found = advances.find(key); found != advances.end())
        return found->second;
    // The estimate stands when the font or glyph metrics can't be had: at size 20, 20 for a wide
    // character and 10 for others. It is cached like a measured advance.
    float advance = static_cast<float>(pixelSize) * (IsWide(codepoint) ? 1.0f : 0.5f);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, glyphAdvance = 0;
    if (TTF_Font* font = Font(pixelSize, bold);
        font != nullptr && TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &glyphAdvance) == 0)
        advance = static_cast<float>(glyphAdvance);
    advances[key] = advance;
    return advance;
}

bool FontLibrary::HasGlyph(char32_t codepoint)
{
    TTF_Font* font = Font(16, false);
    return font != nullptr && TTF_GlyphIsProvided32(font, codepoint) != 0;
}

} // namespace engine
