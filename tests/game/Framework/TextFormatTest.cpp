/*
 * Holds the composite formatter to a table of arguments and expected text, then to a list of
 * malformed formats. Every Format call in the table runs while the array is being built, so one
 * that throws ends that test before a single row is compared.
 */
#include "Framework/TextFormat.h"
#include "Framework/FormatException.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace game {
namespace {

// Formatted with {0}, the enumerator appears as its number, 1, and not as Low.
enum class Tone { Low = 1 };

TEST(TextFormatTest, FormatsOfTheGame)
{
    struct Case {
        std::u16string got, expected;
    };
    // Rounding goes half away from zero on the decimal digits: the double 1.005 lies just below
    // that value in binary, yet F2 must give 1.01. A negative that rounds to zero loses its sign,
    // so -0.04 gives 0.0. The width in {0,4} pads 7 on the left to four characters, and -4 pads on
    // the right. A text argument ignores a numeric format such as 00.
    const Case cases[] = {
        {TextFormat::Format(u"{0}", 42), u"42"},
        {TextFormat::Format(u"{0}枚", 1234567), u"1234567枚"},
        {TextFormat::Format(u"{0:#,0}枚", 1234567), u"1,234,567枚"},
        {TextFormat::Format(u"{0:#,0}", 999), u"999"},
        {TextFormat::Format(u"{0:#,0}", 0), u"0"},
        {TextFormat::Format(u"{0:#,0}", -1234), u"-1,234"},
        {TextFormat::Format(u"{0:#,0}", std::int64_t {9876543210}), u"9,876,543,210"},
        {TextFormat::Format(u"{0:#,0}", 1234.5f), u"1,235"},
        {TextFormat::Format(u"{0:F1}秒", 12.34f), u"12.3秒"},
        {TextFormat::Format(u"{0:F1}", 2.25f), u"2.3"}, // half away from zero
        {TextFormat::Format(u"{0:F1}", 0.05f), u"0.1"},
        {TextFormat::Format(u"{0:F1}", -0.04f), u"0.0"},
        {TextFormat::Format(u"{0:F1}", 9.96), u"10.0"},
        {TextFormat::Format(u"{0:F1}", 7), u"7.0"},
        {TextFormat::Format(u"{0:F2}", 1.005), u"1.01"},
        {TextFormat::Format(u"{0}:{1:00}", 3, 7), u"3:07"},
        {TextFormat::Format(u"{1:00}", 0, 123), u"123"},
        {TextFormat::Format(u"{2:000}", 0, 0, 7), u"007"},
        {TextFormat::Format(u"{0:000}", -7), u"-007"},
        {TextFormat::Format(u"{0:D2}", 5), u"05"},
        {TextFormat::Format(u"{0:D2}", -5), u"-05"},
        {TextFormat::Format(u"{0:D2}", 123), u"123"},
        {TextFormat::Format(u"{0:00}", 59.6f), u"60"},
        {TextFormat::Format(u"{0:00}", 4), u"04"},
        {TextFormat::Format(u"{0:0.0}", 3.14159), u"3.1"},
        {TextFormat::Format(u"{0:0.##}", 2.5), u"2.5"},
        {TextFormat::Format(u"{0:N0}", 1234567), u"1,234,567"},
        {TextFormat::Format(u"{0:G3}", 3.14159), u"3.14"},
        {TextFormat::Format(u"{0:G}", 0.5f), u"0.5"},
        {TextFormat::Format(u"{0}と{1}", u"字", u"かな"), u"字とかな"},
        {TextFormat::Format(u"{0}", 0.1f), u"0.1"},
        {TextFormat::Format(u"{0}", 1.5), u"1.5"},
        {TextFormat::Format(u"{0}", true), u"True"},
        {TextFormat::Format(u"{0}", Tone::Low), u"1"},
        {TextFormat::Format(u"{0}さん", std::u16string(u"太郎")), u"太郎さん"},
        {TextFormat::Format(u"[{0}:{1}]", std::u16string(u"漢字"), std::u16string(u"かんじ")), u"[漢字:かんじ]"},
        {TextFormat::Format(u"{{{0}}}", 1), u"{1}"},
        {TextFormat::Format(u"{0,4}|{0,-4}|", 7), u"   7|7   |"},
        {TextFormat::Format(u"{0:00}", std::u16string(u"text")), u"text"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(TextFormatTest, MalformedFormatsThrow)
{
    // In turn: two unclosed braces, a lone closing brace, an index that isn't a number, index 1
    // with one argument, D2 given a float, and the unknown specifier Q.
    for (const char16_t* format : {u"{", u"{0", u"}", u"{x}", u"{1}", u"{0:D2}", u"{0:Q}"})
        EXPECT_THROW(TextFormat::Format(format, 1.5f), FormatException);
}

} // namespace
} // namespace game
