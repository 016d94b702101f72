/*
 * Edits and tests text at two levels. Filtering, conversion and replacement by index walk the text
 * elements, so a surrogate pair is not cut in half, while the kana tests, ReplaceAll and
 * GetRangeString work on UTF-16 units. SurrogateDigit is the one lookup for the special kanji,
 * used by ConvertSurrogate and, through IsSurrogateKanji, by FilterString.
 */
#include "Utility/StringUtility.h"

#include "Framework/ArgumentNullException.h"
#include "Framework/GameLog.h"
#include "Text/TextElements.h"
#include "Text/Utf.h"
#include "Utility/AppUtility.h"

#include <cstdio>

namespace game {

namespace {

// The digit a special kanji becomes, or nothing.
std::optional<std::u16string> SurrogateDigit(std::u16string_view element)
{
    if (element == StringUtility::surrogateKanji1)
        return u"１";
    if (element == StringUtility::surrogateKanji2)
        return u"２";
    if (element == StringUtility::surrogateKanji3)
        return u"３";
    return std::nullopt;
}

bool IsSurrogateKanji(std::u16string_view element) { return SurrogateDigit(element).has_value(); }

// An empty text passes, as no unit fails the test, so both text-wide kana tests accept "".
template <class Test>
bool EveryUnit(std::u16string_view s, Test test)
{
    for (char16_t c : s)
        if (!test(c))
            return false;
    return true;
}

} // namespace

bool StringUtility::ContainSurrogate(std::u16string_view s) { return engine::ContainsSurrogatePair(s); }

std::u16string StringUtility::ConvertSurrogate(
    std::u16string_view s, std::optional<std::u16string_view> filteringString)
{
    std::u16string result;
    for (std::u16string_view element : engine::TextElements::Split(s)) {
        // This lookup must come before the surrogate test: the three kanji are surrogate pairs
        // themselves and would be dropped there. The digit also skips the filter, so it is kept
        // even when the filter text lacks it.
        if (const auto digit = SurrogateDigit(element)) {
            result += *digit;
            continue;
        }
        if (ContainSurrogate(element))
            continue;
        // No filter lets the element through, whereas an empty filter text drops every element
        // that gets this far.
        if (filteringString && filteringString->find(element) == std::u16string_view::npos)
            continue;
        result += element;
    }
    return result;
}

// Keeps the order and repeats of s; targetString only says what may stay. With isIgnoreSurrogate3
// the three kanji stay even when targetString lacks them, and unlike in ConvertSurrogate they are
// not turned into digits.
std::u16string StringUtility::FilterString(
    std::u16string_view s, std::u16string_view targetString, bool isIgnoreSurrogate3)
{
    std::u16string result;
    for (std::u16string_view element : engine::TextElements::Split(s))
        if ((isIgnoreSurrogate3 && IsSurrogateKanji(element)) ||
            targetString.find(element) != std::u16string_view::npos)
            result += element;
    return result;
}

std::u16string StringUtility::GetEncodeString(std::u16string_view s)
{
    std::string hex;
    char byte[4];
    for (char32_t c : engine::ToCodePoints(s)) {
        // Each code point is written as four bytes, lowest first, whatever its size: "A" gives
        // "41-00-00-00".
        for (int shift = 0; shift < 32; shift += 8) {
            std::snprintf(byte, sizeof byte, "%02X", static_cast<unsigned>((c >> shift) & 0xFF));
            // Testing the whole text, not the byte's position, also puts the hyphen between one
            // character and the next.
            if (!hex.empty())
                hex += '-';
            hex += byte;
        }
    }
    return engine::ToUtf16(hex);
}

std::u16string StringUtility::ChangeStringAt(std::u16string_view str, int index, std::u16string_view newStr)
{
    if (index >= static_cast<int>(str.size())) {
        GameLog::Warning(
            u"[StringUtility]ChangeStringAt str.Length({0}) <= index({1})", static_cast<int>(str.size()), index);
        return std::u16string(str);
    }
    std::u16string result;
    // Reaches zero at just the element to replace. For index 1 in "abc" it runs 1, 0, -1, so "b"
    // gives way to newStr, which may be of any length. A negative index never reaches zero and
    // leaves the text as it was.
    int countdown = index;
    for (std::u16string_view element : engine::TextElements::Split(str)) {
        result += countdown == 0 ? newStr : element;
        --countdown;
    }
    return result;
}

List<std::u16string> StringUtility::ConvertStringToStringList(std::u16string_view sourceString)
{
    List<std::u16string> elements;
    // Each element becomes a string of its own, so the list does not depend on sourceString
    // staying alive.
    for (std::u16string_view element : engine::TextElements::Split(sourceString))
        elements.Add(std::u16string(element));
    return elements;
}

bool StringUtility::IsHiragana(std::u16string_view s)
{
    // The char16_t parameter selects the single-character overload, so this does not call itself.
    return EveryUnit(s, [](char16_t c) { return IsHiragana(c); });
}

bool StringUtility::IsKatakana(std::u16string_view s)
{
    return EveryUnit(s, [](char16_t c) { return IsKatakana(c); });
}

char16_t StringUtility::RandRangeAppointOmit(char16_t minChar, char16_t maxChar, const List<char16_t>& omitList)
{
    List<int> omitted;
    for (char16_t c : omitList)
        omitted.Add(c);
    // The sum is an int, so a maxChar of 0xFFFF does not wrap to 0. The extra one serves to keep
    // maxChar itself within the range.
    return static_cast<char16_t>(AppUtility::RandRangeAppointOmit(minChar, maxChar + 1, omitted, false));
}

std::u16string StringUtility::RepeatString(std::u16string_view s, int count)
{
    // Must precede the reserve, where a negative count cast to an unsigned size would become
    // enormous. Zero is allowed and gives "".
    if (count < 0)
        throw ArgumentOutOfRangeException("count");
    std::u16string result;
    result.reserve(s.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        result += s;
    return result;
}

std::u16string StringUtility::ReplaceAll(
    std::u16string_view text, std::u16string_view oldValue, std::u16string_view newValue)
{
    // An empty pattern is found at every position without moving from forward, so the loop below
    // would never end.
    if (oldValue.empty())
        return std::u16string(text);
    std::u16string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(oldValue); at != std::u16string_view::npos; at = text.find(oldValue, from)) {
        result.append(text.substr(from, at - from));
        result.append(newValue);
        // The search goes on behind the match in the source, so inserted text is not searched
        // again and matches do not overlap: in "aaa", replacing "aa" by "b" gives "ba".
        from = at + oldValue.size();
    }
    // Adds what follows the last match, or the whole text when there was none.
    result.append(text.substr(from));
    return result;
}

std::u16string StringUtility::GetRangeString(
    std::u16string_view targetStr, std::u16string_view startStr, std::u16string_view endStr)
{
    const std::size_t start = targetStr.find(startStr);
    if (start == std::u16string_view::npos)
        return {};
    // Searching from start passes over any endStr that lies before it. In "x>y<a>b" with "<" and
    // ">" start is 3 and end is 5, so 5 + 1 - 3 = 3 units are taken: "<a>".
    const std::size_t end = targetStr.find(endStr, start);
    if (end == std::u16string_view::npos)
        return {};
    return std::u16string(targetStr.substr(start, end + endStr.size() - start));
}

} // namespace game
