#pragma once
// Conversions between the game's UTF-16 text and UTF-8 at the edges (files, logs, rendering).
// Ill-formed input never throws: a lone surrogate or a bad byte becomes U+FFFD.
#include <string>
#include <string_view>

namespace game {

class TextEncoding final {
public:
    static std::string ToUtf8(std::u16string_view text);
    static std::u16string FromUtf8(std::string_view text);
    static std::u32string ToCodePoints(std::u16string_view text);
    static std::u16string FromCodePoints(std::u32string_view codePoints);
};

} // namespace game
