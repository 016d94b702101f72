#pragma once
// Text helpers that work text element by text element: kana tests, the three kanji outside the
// basic plane carried as full-width digits, filtering and editing, random kana.
#include "Framework/List.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class StringUtility final {
public:
    StringUtility() = delete;

    // U+20B9F, U+29E3D and U+29D97, which become "１", "２" and "３".
    static inline const std::u16string surrogateKanji1 = u"\U00020B9F";
    static inline const std::u16string surrogateKanji2 = u"\U00029E3D";
    static inline const std::u16string surrogateKanji3 = u"\U00029D97";

    static bool ContainSurrogate(std::u16string_view s);
    // The three kanji become digits; other elements holding a surrogate pair, and (with a filter)
    // elements the filter text lacks, are dropped.
    static std::u16string ConvertSurrogate(
        std::u16string_view s, std::optional<std::u16string_view> filteringString = std::nullopt);
    static std::u16string FilterString(
        std::u16string_view s, std::u16string_view targetString, bool isIgnoreSurrogate3);
    static std::u16string GetEncodeString(std::u16string_view s);
    // The element at index (in text elements) replaced by newStr.
    static std::u16string ChangeStringAt(std::u16string_view str, int index, std::u16string_view newStr);
    static List<std::u16string> ConvertStringToStringList(std::u16string_view sourceString);

    static bool IsHiragana(char16_t c) { return (c >= 0x3041 && c <= 0x3094) || c == 0x30FC; }
    static bool IsKatakana(char16_t c) { return (c >= 0x30A1 && c <= 0x30F4) || c == 0x30FC; }
    static bool IsFullwidthKatakana(char16_t c)
    {
        return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3099 && c <= 0x309C);
    }
    static bool IsHiragana(std::u16string_view s);
    static bool IsKatakana(std::u16string_view s);

    // A random character of [minChar, maxChar] not in omitList; ArgumentException when none is free.
    static char16_t RandRangeAppointOmit(char16_t minChar, char16_t maxChar, const List<char16_t>& omitList);
    static char16_t RandRangeAppointOmitHiragana(const List<char16_t>& omitList, char16_t minChar, char16_t maxChar)
    {
        return RandRangeAppointOmit(minChar, maxChar, omitList);
    }
    static char16_t RandRangeAppointOmitKatakana(const List<char16_t>& omitList, char16_t minChar, char16_t maxChar)
    {
        return RandRangeAppointOmit(minChar, maxChar, omitList);
    }

    static std::u16string RepeatString(std::u16string_view s, int count);
    // Every occurrence of oldValue replaced by newValue, left to right; an empty oldValue changes nothing.
    static std::u16string ReplaceAll(std::u16string_view text, std::u16string_view oldValue, std::u16string_view newValue);
    // From the first startStr up to and including the first endStr at or after it; "" if either is missing.
    static std::u16string GetRangeString(
        std::u16string_view targetStr, std::u16string_view startStr, std::u16string_view endStr);
};

} // namespace game
