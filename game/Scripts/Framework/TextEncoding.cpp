/*
 * Converts between UTF-16 and UTF-8 in two stages, with UTF-32 code points in the middle. ToUtf8
 * joins surrogate pairs and then encodes each code point; FromUtf8 decodes the bytes and then
 * splits large code points into pairs. Ill-formed input is replaced on the way into code points,
 * and FromCodePoints checks again because it can be called directly.
 */
#include "Framework/TextEncoding.h"

namespace game {

namespace {

constexpr char32_t replacement = 0xFFFD;

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Expects a valid code point and checks nothing; ToUtf8 meets this because ToCodePoints has
// already replaced lone surrogates.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i], advancing i; rejects overlong forms and surrogates.
char32_t DecodeUtf8(std::string_view text, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    // Leads 0xC0 and 0xC1 could only start overlong forms, so they count as bad; leads from 0xF5
    // up come out as 2 here and need the test below.
    int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (extra < 0 || lead >= 0xF5)
        return replacement;
    // Strips the length bits from the lead. For E2 82 AC, c goes from 0x2 to 0x82 to 0x20AC.
    char32_t c = lead & (0x3F >> extra);
    const std::size_t start = i;
    for (int k = 0; k < extra; ++k, ++i) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Leaves i on the byte that broke the sequence, so that it is decoded next as a lead
            // of its own and no valid character is swallowed.
            i = start + static_cast<std::size_t>(k);
            return replacement;
        }
        c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    const char32_t minimum = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return replacement;
    return c;
}

} // namespace

std::u32string TextEncoding::ToCodePoints(std::u16string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsHigh(c) && i + 1 < text.size() && IsLow(text[i + 1])) {
            out += static_cast<char32_t>(0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            out += (IsHigh(c) || IsLow(c)) ? replacement : static_cast<char32_t>(c);
        }
    }
    return out;
}

std::u16string TextEncoding::FromCodePoints(std::u32string_view codePoints)
{
    std::u16string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = replacement;
        if (c >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600: its upper bits 0x3D give 0xD83D and its low ten bits
            // 0x200 give 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string TextEncoding::ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : ToCodePoints(text))
        AppendUtf8(out, c);
    return out;
}

std::u16string TextEncoding::FromUtf8(std::string_view text)
{
    std::u32string codePoints;
    codePoints.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        codePoints += DecodeUtf8(text, i);
    return FromCodePoints(codePoints);
}

} // namespace game
