/*
 * Cuts UTF-16 text into elements by asking utf8proc, between each two neighbouring code points,
 * whether a break lies there.
 */
#include "Text/TextElements.h"

#include "Text/Utf.h"

#include <utf8proc.h>

namespace engine {

std::vector<std::u16string_view> TextElements::Split(std::u16string_view text)
{
    std::vector<std::u16string_view> elements;
    std::size_t start = 0;
    // Carried from call to call, because some rules, such as pairing flag letters, look back
    // further than one code point.
    utf8proc_int32_t state = 0;
    utf8proc_int32_t previous = -1;
    for (std::size_t i = 0; i < text.size();) {
        const Utf16Decoded decoded = DecodeUtf16(text, i);
        const auto current = static_cast<utf8proc_int32_t>(decoded.code);
        if (previous >= 0 && utf8proc_grapheme_break_stateful(previous, current, &state)) {
            elements.push_back(text.substr(start, i - start));
            start = i;
        }
        previous = current;
        i += decoded.length;
    }
    if (start < text.size())
        elements.push_back(text.substr(start));
    return elements;
}

} // namespace engine
