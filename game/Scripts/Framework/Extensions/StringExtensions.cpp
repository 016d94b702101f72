/*
 * Converts text to UTF-8, narrows full-width characters and reads colours. ToColor works on the
 * UTF-8 form of its text: a leading '#' sends the rest to FromHex, anything else is lowercased and
 * compared with namedColors. The functions share only that constant table, and ToColor answers an
 * unreadable text with transparent black instead of an error.
 */
#include "Framework/Extensions/StringExtensions.h"

#include "Text/Utf.h"

#include <array>
#include <cctype>
#include <optional>
#include <string_view>

namespace game {

std::string StringExtensions::ToBytes(std::u16string_view source) { return engine::ToUtf8(source); }

std::optional<std::u16string> StringExtensions::ConvertToHalfWidth(std::u16string_view source)
{
    if (source.empty())
        return std::nullopt;
    std::u16string converted(source);
    // The two ranges run in parallel, 0xFEE0 apart: U+FF21 becomes U+0041, 'A'. The ideographic
    // space U+3000 lies outside the range and stays.
    for (char16_t& c : converted)
        if (c >= 0xFF01 && c <= 0xFF5E)
            c = static_cast<char16_t>(c - 0xFEE0);
    return converted;
}

namespace {

struct NamedColor {
    std::string_view name;
    engine::Color color;
};

// Names must be lower case, because ToColor lowercases its text before comparing.
constexpr std::array<NamedColor, 23> namedColors {{
    {"red", {1, 0, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 0.627f, 1}},
    {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
    {"purple", {0.502f, 0, 0.502f, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"silver", {0.753f, 0.753f, 0.753f, 1}},
    {"grey", {0.502f, 0.502f, 0.502f, 1}},
    {"gray", {0.502f, 0.502f, 0.502f, 1}},
    {"black", {0, 0, 0, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"maroon", {0.502f, 0, 0, 1}},
    {"green", {0, 0.502f, 0, 1}},
    {"olive", {0.502f, 0.502f, 0, 1}},
    {"navy", {0, 0, 0.502f, 1}},
    {"teal", {0, 0.502f, 0.502f, 1}},
    {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
}};

std::optional<engine::Color> FromHex(std::string_view hex)
{
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    // Checked before the conversion because std::stoi throws on text without a digit and accepts
    // signs, blanks and a "0x" prefix.
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    const bool shortForm = hex.size() <= 4;
    const std::size_t width = shortForm ? 1 : 2;
    // Alpha stays 1 when only three channels are given.
    std::array<float, 4> channels {0, 0, 0, 1};
    for (std::size_t i = 0; i * width < hex.size(); ++i) {
        int value = std::stoi(std::string(hex.substr(i * width, width)), nullptr, 16);
        // Repeats the digit: 8 becomes 0x88, or 136, and F becomes 255, so one digit covers the
        // full range.
        if (shortForm)
            value *= 17;
        channels[i] = value / 255.0f;
    }
    return engine::Color {channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

engine::Color StringExtensions::ToColor(std::u16string_view color)
{
    std::string text = engine::ToUtf8(color);
    if (!text.empty() && text.front() == '#')
        return FromHex(std::string_view(text).substr(1)).value_or(engine::Color {0, 0, 0, 0});
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const NamedColor& named : namedColors)
        if (named.name == text)
            return named.color;
    return {0, 0, 0, 0};
}

} // namespace game
