/*
 * Converts between UTF-8, UTF-16 and code points, one code point at a time, putting U+FFFD in
 * place of ill-formed input. DecodeUtf8 alone judges UTF-8, so ToUtf16 and IsValidUtf8 agree on
 * what is ill-formed. It takes at least one byte each time, which is what ends their loops.
 */
#include "Text/Utf.h"

namespace engine {

Utf8Decoded DecodeUtf8(std::string_view bytes)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t need = 0;
    char32_t code = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the next continuation byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2, code = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80; // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3, code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        // Reached by a stray continuation byte (80 to BF), by C0 and C1, which could only begin
        // overlong forms, and by F5 and above.
        return {ReplacementCharacter, 1, false};
    }
    for (std::size_t i = 1; i <= need; ++i) {
        // The offending byte is not consumed: E2 82 41 gives one U+FFFD of length 2, and 41 is
        // then decoded by itself as "A".
        if (i >= bytes.size() || byte(i) < low || byte(i) > high)
            return {ReplacementCharacter, i, false};
        // The narrowed range holds for the second byte only.
        low = 0x80, high = 0xBF;
        // For E2 82 AC the code grows from 2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return {code, need + 1};
}

void AppendUtf16(std::u16string& out, char32_t code)
{
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
    } else {
        // U+1F600 less 0x10000 is 0xF600: its upper bits 0x3D give D83D, its lower ten bits 0x200
        // give DE00.
        out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)); // high surrogate
        out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)); // low surrogate
    }
}

void AppendUtf8(std::string& out, char32_t code)
{
    char bytes[4];
    out.append(bytes, EncodeUtf8(code, bytes));
}

std::u16string ToUtf16(std::string_view utf8)
{
    std::u16string out;
    // Enough for any input, as no byte yields more than one unit: four bytes become at most a
    // pair.
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8Decoded decoded = DecodeUtf8(utf8);
        AppendUtf16(out, decoded.code);
        utf8.remove_prefix(decoded.length);
    }
    return out;
}

std::string ToUtf8(std::u16string_view utf16)
{
    std::string out;
    // A single unit needs at most 3 bytes; a pair needs 4 for its two units.
    out.reserve(utf16.size() * 3);
    ForEachCodePoint(utf16, [&out](char32_t code) { AppendUtf8(out, code); });
    return out;
}

std::u32string ToCodePoints(std::u16string_view utf16)
{
    std::u32string out;
    out.reserve(utf16.size());
    ForEachCodePoint(utf16, [&out](char32_t code) { out += code; });
    return out;
}

std::u16string FromCodePoints(std::u32string_view codePoints)
{
    std::u16string out;
    out.reserve(codePoints.size());
    for (char32_t code : codePoints)
        AppendUtf16(out, code > 0x10FFFF || IsSurrogate(code) ? ReplacementCharacter : code);
    return out;
}

bool ContainsSurrogatePair(std::u16string_view text)
{
    // Written as i + 1 because size() - 1 would wrap around on an empty text.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (IsSurrogatePairAt(text, i))
            return true;
    return false;
}

bool IsValidUtf8(std::string_view bytes, std::size_t* offset)
{
    for (std::size_t pos = 0; pos < bytes.size();) {
        const Utf8Decoded decoded = DecodeUtf8(bytes.substr(pos));
        if (!decoded.valid) {
            if (offset)
                *offset = pos;
            return false;
        }
        pos += decoded.length;
    }
    return true;
}

} // namespace engine
