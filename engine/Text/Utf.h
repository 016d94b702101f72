#pragma once
// UTF-8 <-> UTF-16 at the edges of the game's text (std::u16string). Ill-formed input never throws: each
// maximal ill-formed part of a UTF-8 sequence, and each lone surrogate, becomes one U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// UTF-16 surrogates: a high one followed by a low one stands for one code point above U+FFFF.
constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
constexpr bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
constexpr char32_t CombineSurrogates(char16_t high, char16_t low)
{
    return 0x10000 + ((char32_t {high} - 0xD800) << 10) + (char32_t {low} - 0xDC00);
}
// Whether text[i] and text[i + 1] are a surrogate pair.
constexpr bool IsSurrogatePairAt(std::u16string_view text, std::size_t i)
{
    return i + 1 < text.size() && IsHighSurrogate(text[i]) && IsLowSurrogate(text[i + 1]);
}
// Whether the text holds a surrogate pair anywhere (a lone surrogate does not count).
bool ContainsSurrogatePair(std::u16string_view text);

struct Utf16Decoded {
    char32_t code;
    std::size_t length; // units taken: 2 for a pair, else 1
};
// The code point at text[i], which must exist: a pair as one, any other unit (a lone surrogate too)
// as itself.
constexpr Utf16Decoded DecodeUtf16(std::u16string_view text, std::size_t i)
{
    if (IsSurrogatePairAt(text, i))
        return {CombineSurrogates(text[i], text[i + 1]), 2};
    return {text[i], 1};
}

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
std::u32string ToCodePoints(std::u16string_view utf16);
std::u16string FromCodePoints(std::u32string_view codePoints);
// True when the bytes are well-formed UTF-8; otherwise offset (when given) is the first bad byte.
bool IsValidUtf8(std::string_view bytes, std::size_t* offset = nullptr);

// The pieces of the conversions, for code that writes into buffers of its own.
struct Utf8Decoded {
    char32_t code;
    std::size_t length; // bytes taken, at least 1
    bool valid = true; // false when code stands in for an ill-formed part
};
// The code point at the start of bytes, which must not be empty.
Utf8Decoded DecodeUtf8(std::string_view bytes);
void AppendUtf16(std::u16string& out, char32_t code);
void AppendUtf8(std::string& out, char32_t code);

constexpr std::size_t Utf8Length(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

// Writes the UTF-8 bytes of code at out and returns the end.
template <class Byte>
Byte* EncodeUtf8(char32_t code, Byte* out)
{
    const auto put = [&out](char32_t bits) { *out++ = static_cast<Byte>(bits); };
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xC0 | (code >> 6));
        put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        put(0xE0 | (code >> 12));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        put(0xF0 | (code >> 18));
        put(0x80 | ((code >> 12) & 0x3F));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    }
    return out;
}

// Calls emit(code point) for each code point of the UTF-16 text.
template <class Emit>
void ForEachCodePoint(std::u16string_view text, Emit&& emit)
{
    for (std::size_t i = 0; i < text.size();) {
        const Utf16Decoded decoded = DecodeUtf16(text, i);
        emit(IsSurrogate(decoded.code) ? ReplacementCharacter : decoded.code);
        i += decoded.length;
    }
}

} // namespace engine
