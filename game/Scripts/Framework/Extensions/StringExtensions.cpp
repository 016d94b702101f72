#include "Framework/Extensions/StringExtensions.h"

#include "Framework/TextEncoding.h"

namespace game {

std::string StringExtensions::ToBytes(std::u16string_view source)
{
    return TextEncoding::ToUtf8(source);
}

std::optional<std::u16string> StringExtensions::ConvertToHalfWidth(std::u16string_view source)
{
    if (source.empty())
        return std::nullopt;
    std::u16string converted(source);
    for (char16_t& c : converted)
        if (c >= 0xFF01 && c <= 0xFF5E)
            c = static_cast<char16_t>(c - 0xFEE0);
    return converted;
}

} // namespace game
