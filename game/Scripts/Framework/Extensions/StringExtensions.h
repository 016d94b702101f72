#pragma once
// Formatting and null tests on texts. A text that may be null is an std::optional.
#include "Framework/TextFormat.h"
#include "Math/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class StringExtensions final {
public:
    StringExtensions() = delete;

    template <class... Args>
    static std::u16string Formats(std::u16string_view format, const Args&... values)
    {
        return TextFormat::Format(format, values...);
    }

    static bool IsDefined(const std::optional<std::u16string>& source) { return source.has_value(); }
    static bool IsNullOrEmpty(const std::optional<std::u16string>& source) { return !source || source->empty(); }
    static bool IsEmpty(const std::optional<std::u16string>& source) { return source && source->empty(); }

    static std::string ToBytes(std::u16string_view source); // UTF-8

    // Full-width ASCII (U+FF01 to U+FF5E) to ASCII; every other unit stays. Null for an empty text.
    static std::optional<std::u16string> ConvertToHalfWidth(std::u16string_view source);

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name; all channels 0 when unreadable.
    static engine::Color ToColor(std::u16string_view color);
};

} // namespace game
