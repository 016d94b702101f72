/*
 * Cuts UTF-16 text into grapheme clusters by asking utf8proc about the boundary between each pair
 * of neighbouring code points; the returned views point into the caller's text and stay valid only
 * as long as it does.
 */
#include "Framework/TextElements.h"

#include <utf8proc.h>

namespace game {

namespace {

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The code point starting at text[i] and its length in code units (a lone surrogate stands alone).
utf8proc_int32_t CodePointAt(std::u16string_view text, std::size_t i, std::size_t& units)
{
    if (IsHigh(text[i]) && i + 1 < text.size() && IsLow(text[i + 1])) {
        units = 2;
        return 0x10000 + ((text[i] - 0xD800) << 10) + (text[i + 1] - 0xDC00);
    }
    units = 1;
    return text[i];
}

} // namespace

std::vector<std::u16string_view> TextElements::Split(std::u16string_view text)
{
    std::vector<std::u16string_view> elements;
    std::size_t start = 0;
    std::size_t i = 0;
    // Carried from pair to pair, because some break rules, such as those for flag symbols, depend
    // on more than two code points.
    utf8proc_int32_t state = 0;
    utf8proc_int32_t previous = -1;
    while (i < text.size()) {
        std::size_t units = 0;
        const utf8proc_int32_t current = CodePointAt(text, i, units);
        if (previous >= 0 && utf8proc_grapheme_break_stateful(previous, current, &state)) {
            elements.push_back(text.substr(start, i - start));
            start = i;
        }
        previous = current;
        i += units;
    }
    // The loop stores an element only when the next one begins, so the last is added here; empty
    // text gives none.
    if (start < text.size())
        elements.push_back(text.substr(start));
    return elements;
}

} // namespace game
