// Writes every CJK ideograph that a font has a glyph for, one after another in UTF-8, to a text file,
// and every kana it has a glyph for to a second one. Run at build time so that the game's kanji and
// kana lists always match the font it draws with.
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

// Hiragana, katakana with the long vowel mark, and the small katakana of the extension block.
constexpr Range kKanaRanges[] = {
    {0x3041, 0x3096},
    {0x309D, 0x309F},
    {0x30A1, 0x30FF},
    {0x31F0, 0x31FF},
};

template <std::size_t N>
std::string GlyphsOf(TTF_Font* font, const Range (&ranges)[N])
{
    std::string text;
    for (const Range& range : ranges)
        for (char32_t c = range.first; c <= range.last; ++c)
            if (TTF_GlyphIsProvided32(font, c))
                engine::AppendUtf8(text, c);
    return text;
}

bool Write(const char* path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::fprintf(stderr, "font_kanji_list: cannot write %s\n", path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FONT.ttf KANJI.txt KANA.txt\n", argv[0]);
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
    const std::string kanji = GlyphsOf(font, kIdeographRanges);
    const std::string kana = GlyphsOf(font, kKanaRanges);
    TTF_CloseFont(font);
    TTF_Quit();
    return Write(argv[2], kanji) && Write(argv[3], kana) ? 0 : 1;
}
