#pragma once
// The default text of a value (decimal integers, general floats, "True"/"False", an enumerator's
// name) and the invariant parses of numbers and booleans back from text.
#include "Framework/EnumTraits.h"
#include "Framework/NullReferenceException.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace game {

// A pointer or smart pointer to a value (not a text): a record held by std::shared_ptr.
template <class T>
concept NullablePointer = !std::is_convertible_v<const T&, std::u16string_view> && requires(const T& p)
{
    *p;
    p == nullptr;
};

class ValueText final {
public:
    static std::u16string FromInteger(std::int64_t value);
    static std::u16string FromUnsigned(std::uint64_t value);
    static std::u16string FromFloat(float value); // seven significant digits
    static std::u16string FromDouble(double value); // fifteen significant digits
    static std::u16string FromBool(bool value) { return value ? u"True" : u"False"; }
    static std::u16string FromAscii(std::string_view text) { return {text.begin(), text.end()}; }

    template <class T>
    static std::u16string Of(const T& value);

    // Leading and trailing white space and a leading sign are accepted; FormatException for
    // anything else that is no literal of the type, OverflowException outside its range.
    static std::int32_t ParseInt(std::u16string_view text);
    static std::int64_t ParseLong(std::u16string_view text);
    static float ParseFloat(std::u16string_view text);
    static double ParseDouble(std::u16string_view text);
    static bool ParseBool(std::u16string_view text); // "True"/"False", any letter case

private:
    template <class E>
    static std::u16string FromEnum(E value);
};

template <class T>
std::u16string ValueText::Of(const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return FromBool(value);
    else if constexpr (std::is_same_v<T, float>)
        return FromFloat(value);
    else if constexpr (std::is_floating_point_v<T>)
        return FromDouble(static_cast<double>(value));
    else if constexpr (std::is_same_v<T, char16_t>)
        return std::u16string(1, value);
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
        return FromInteger(value);
    else if constexpr (std::is_integral_v<T>)
        return FromUnsigned(value);
    else if constexpr (std::is_enum_v<T>)
        return FromEnum(value);
    else if constexpr (std::is_convertible_v<const T&, std::u16string_view>)
        return std::u16string(std::u16string_view(value));
    else if constexpr (NullablePointer<T>) {
        if (value == nullptr)
            throw NullReferenceException();
        return Of(*value);
    } else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else
        return u"Object";
}

template <class E>
std::u16string ValueText::FromEnum(E value)
{
    if constexpr (NamedEnum<E>) {
        for (const auto& entry : EnumTraits<E>::entries)
            if (entry.value == value)
                return std::u16string(entry.name);
    }
    using U = std::underlying_type_t<E>;
    if constexpr (std::is_signed_v<U>)
        return FromInteger(static_cast<U>(value));
    else
        return FromUnsigned(static_cast<U>(value));
}

} // namespace game
