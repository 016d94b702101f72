#pragma once
// UTF-8 <-> UTF-16 at the edges of the game's text (std::u16string). Malformed input becomes U+FFFD.
#include <string>
#include <string_view>

namespace engine {

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
// True when the bytes are well-formed UTF-8; otherwise offset (when given) is the first bad byte.
bool IsValidUtf8(std::string_view bytes, std::size_t* offset = nullptr);

} // namespace engine
