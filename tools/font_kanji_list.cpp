// Writes every CJK ideograph that a font has a glyph for, one after another in UTF-8, to a text file.
// Run at build time so that the game's kanji list always matches the font it draws with.
#include <SDL.h>
#include <SDL_ttf.h>

#include "Text/Utf.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// The ideographic iteration and closing marks and ideographic zero are written as kanji too.
constexpr Range kIdeographRanges[] = {
    {0x3005, 0x3007},
    {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},
    {0xF900, 0xFAFF},
    {0x20000, 0x2FFFF},
    {0x30000, 0x3134F},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FONT.ttf OUTPUT.txt\n", argv[0]);
        return 2;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "font_kanji_list: %s\n", TTF_GetError());
        return 1;
    }
    TTF_Font* font = TTF_OpenFont(argv[1], 16);
    if (font == nullptr) {
        std::fprintf(stderr, "font_kanji_list: cannot open font %s: %s\n", argv[1], TTF_GetError());
        TTF_Quit();
        return 1;
    }
    std::string text;
    for (const Range& range : kIdeographRanges)
        for (char32_t c = range.first; c <= range.last; ++c)
            if (TTF_GlyphIsProvided32(font, c))
                engine::AppendUtf8(text, c);
    TTF_CloseFont(font);
    TTF_Quit();

    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::fprintf(stderr, "font_kanji_list: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
