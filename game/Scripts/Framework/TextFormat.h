#pragma once
// The composite formatter: "{index[,alignment][:format]}" items filled from the arguments, "{{"
// and "}}" for braces. Numbers take the standard formats D, F, N and G (with a digit count) and
// custom formats of "0", "#", "," and "." ("#,0", "00", "0.0"); other arguments show their default
// text and ignore the format. Rounding is half away from zero on the number's shown digits
// (7 significant for float, 15 for double). FormatException for a malformed format.
#include "Framework/EnumTraits.h"
#include "Framework/ValueText.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

class TextFormat final {
public:
    struct Argument {
        enum class Kind { Integer, Unsigned, Float, Double, Text };

        template <class T>
        Argument(const T& value); // NOLINT: implicit by design, one per formatted value

        Kind kind = Kind::Text;
        std::int64_t integer = 0;
        std::uint64_t unsignedValue = 0;
        double real = 0;
        std::u16string text; // default text (every kind)
    };

    template <class... Args>
    static std::u16string Format(std::u16string_view format, const Args&... args)
    {
        const std::vector<Argument> arguments {Argument(args)...};
        return FormatList(format, arguments);
    }

    static std::u16string FormatList(std::u16string_view format, std::span<const Argument> arguments);

    // One value under one format ("#,0", "F1", ""...).
    static std::u16string FormatValue(const Argument& argument, std::u16string_view format);
};

template <class T>
TextFormat::Argument::Argument(const T& value)
{
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, char16_t>) {
        kind = Kind::Text;
    } else if constexpr (std::is_same_v<T, float>) {
        kind = Kind::Float;
        real = value;
    } else if constexpr (std::is_floating_point_v<T>) {
        kind = Kind::Double;
        real = static_cast<double>(value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        kind = Kind::Integer;
        integer = value;
    } else if constexpr (std::is_integral_v<T>) {
        kind = Kind::Unsigned;
        unsignedValue = value;
    } else if constexpr (std::is_enum_v<T>) {
        kind = Kind::Integer;
        integer = static_cast<std::int64_t>(value);
    }
    if constexpr (NullablePointer<T>) {
        if (value != nullptr)
            text = ValueText::Of(value);
    } else {
        text = ValueText::Of(value);
    }
}

} // namespace game
