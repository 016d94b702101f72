#pragma once
// The game's one typeface (IPAex Gothic unless the build names another) through SDL2_ttf, opened once
// per pixel size and weight. When the font file is missing it says so once and hands out fallback
// metrics, so text still lays out and is drawn as boxes instead of crashing.
#include "FontSettings.h"

#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>

namespace engine {

struct FontMetrics {
    float ascent = 0;
    float height = 0; // ascent + descent: the height of a glyph cell
    float lineSkip = 0; // distance between baselines at line spacing 1
};

class FontLibrary final {
public:
    // The build's font (QUORRIN_FONT), which also made the kanji list "Add_kanji".
    static constexpr const char* DefaultFontPath = FontSettings::FontFile;

    static FontLibrary& Shared();
    // Points the library at another file (tests use a missing one); drops every opened size.
    void SetFontPath(const std::string& path);
    const std::string& fontPath() const { return fontPath_; }
    // Bumped by SetFontPath, so that rendered glyphs know they are stale.
    unsigned generation() const { return generation_; }

    bool Available();
    // The font at a pixel size, or null when the file is missing.
    TTF_Font* Font(int pixelSize, bool bold);
    FontMetrics Metrics(int pixelSize, bool bold);
    float Advance(char32_t codepoint, int pixelSize, bool bold);
    bool HasGlyph(char32_t codepoint);

    ~FontLibrary();

private:
    FontLibrary() = default;
    void CloseAll();
    bool EnsureOpen();

    std::string fontPath_ = DefaultFontPath;
    bool missingReported = false;
    bool probed = false;
    bool available = false;
    unsigned generation_ = 0;
    std::map<int, TTF_Font*> fonts; // key: pixel size * 2 + bold
    std::unordered_map<unsigned long long, float> advances;
};

} // namespace engine
