/*
 * Turns text into enumeration values and lists the declared ones, knowing only the entries of
 * EnumTraits<T>. Parse trims the text, sends a leading digit or sign to ParseNumber and looks up
 * the rest name by name through ValueOfName. ParseOption wraps Parse and turns its
 * ArgumentException into None. The class keeps no state, so calls may come in any order.
 */
#pragma once
// Text to enumeration value, over the names declared in EnumTraits<T>.
#include "Framework/ArgumentException.h"
#include "Framework/EnumTraits.h"
#include "Framework/GameLog.h"
#include "Framework/List.h"
#include "Framework/Option.h"
#include "Framework/ValueText.h"
#include "Text/Utf.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

template <NamedEnum T>
class Enum final {
public:
    using Underlying = std::underlying_type_t<T>;

    // An enumerator's name (letter case ignored when asked), a decimal number, or names joined
    // by commas (their values combined); ArgumentException for anything else.
    static T Parse(std::u16string_view value, bool ignoreCase)
    {
        const std::u16string_view text = Trim(value);
        if (text.empty())
            throw ArgumentException("Must specify valid information for parsing in the string.");
        // A number is cast without a look at the declared entries, so "99" yields a T even when no
        // enumerator has that value.
        if (IsNumberStart(text.front()))
            return static_cast<T>(ParseNumber(text));
        Underlying combined = 0;
        // The <= gives a trailing comma one more, empty piece: after "A," start is 2, equal to the
        // size, and the empty name is looked up too. Without a comma, start becomes size + 1 and
        // the loop ends.
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t comma = std::min(text.find(u',', start), text.size());
            combined |= static_cast<Underlying>(ValueOfName(Trim(text.substr(start, comma - start)), text, ignoreCase));
            start = comma + 1;
        }
        return static_cast<T>(combined);
    }

    // None for a null text, and for a text that names no value (logged as "Enum parse error. {0} / {1}").
    static Option<T> ParseOption(std::optional<std::u16string_view> value, bool ignoreCase)
    {
        if (!value)
            return None<T>();
        try {
            return Some(Parse(*value, ignoreCase));
        } catch (const ArgumentException& e) {
            GameLog::Log(u"Enum parse error. {0} / {1}", engine::ToUtf16(e.what()), std::u16string(*value));
            return None<T>();
        }
    }

    // Every declared value in ascending numeric order.
    static List<T> GetValues()
    {
        List<T> values;
        for (const auto& entry : EnumTraits<T>::entries)
            values.Add(entry.value);
        values.Sort([](T a, T b) { return Compare(a, b); });
        return values;
    }

private:
    // Compares the unsigned bit patterns, so negative values come after the others: -1, 0, 1 sort
    // as 0, 1, -1.
    static int Compare(T a, T b)
    {
        using Unsigned = std::make_unsigned_t<Underlying>;
        const auto x = static_cast<Unsigned>(a), y = static_cast<Unsigned>(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }

    static bool IsNumberStart(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'-' || c == u'+'; }

    static std::int64_t ParseNumber(std::u16string_view text)
    {
        if constexpr (sizeof(Underlying) <= 4) {
            // For unsigned types the cast to std::uint32_t keeps the low 32 bits of the parsed
            // value: -1 becomes 4294967295.
            if constexpr (std::is_signed_v<Underlying>)
                return ValueText::ParseInt(text);
            else
                return static_cast<std::int64_t>(static_cast<std::uint32_t>(ValueText::ParseLong(text)));
        } else {
            return ValueText::ParseLong(text);
        }
    }

    static std::u16string_view Trim(std::u16string_view text)
    {
        while (!text.empty() && (text.front() == u' ' || (text.front() >= u'\t' && text.front() <= u'\r')))
            text.remove_prefix(1);
        while (!text.empty() && (text.back() == u' ' || (text.back() >= u'\t' && text.back() <= u'\r')))
            text.remove_suffix(1);
        return text;
    }

    static bool SameName(std::u16string_view a, std::u16string_view b, bool ignoreCase)
    {
        if (!ignoreCase)
            return a == b;
        // Only A to Z are folded; other letters, accented or full-width, must match exactly.
        auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
        return a.size() == b.size() &&
            std::equal(a.begin(), a.end(), b.begin(), [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
    }

    // The first matching entry wins, so with ignoreCase two names that differ only in case give
    // the earlier one. The message quotes whole, the full text, rather than the piece that failed.
    static T ValueOfName(std::u16string_view name, std::u16string_view whole, bool ignoreCase)
    {
        for (const auto& entry : EnumTraits<T>::entries)
            if (SameName(entry.name, name, ignoreCase))
                return entry.value;
        throw ArgumentException("Requested value '" + engine::ToUtf8(whole) + "' was not found.");
    }
};

} // namespace game
