#pragma once
// Text elements (user-perceived characters) of UTF-16 text: a surrogate pair stays one element, and so
// does a base character with its combining marks or variation selector. Boundaries come from utf8proc.
#include <string_view>
#include <vector>

namespace engine {

class TextElements final {
public:
    TextElements() = delete;

    // Views into text, first to last; empty for an empty text. A lone surrogate stands alone.
    static std::vector<std::u16string_view> Split(std::u16string_view text);
    static int Count(std::u16string_view text) { return static_cast<int>(Split(text).size()); }
};

} // namespace engine
