/*
 * Checks the text helpers: tests for null and empty, formatting, UTF-8 bytes, half-width
 * conversion and colour parsing. Null is an empty optional and is kept apart from a text of length
 * zero.
 */
#include "Framework/Extensions/StringExtensions.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(StringExtensionsTest, NullAndEmptyTests)
{
    const std::optional<std::u16string> none, empty = u"", text = u"a";
    EXPECT_FALSE(StringExtensions::IsDefined(none));
    EXPECT_TRUE(StringExtensions::IsDefined(empty));
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(none));
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(empty));
    EXPECT_FALSE(StringExtensions::IsNullOrEmpty(text));
    // IsEmpty is true for a present text of length zero only, so null gives false here although
    // IsNullOrEmpty gives true.
    EXPECT_FALSE(StringExtensions::IsEmpty(none));
    EXPECT_TRUE(StringExtensions::IsEmpty(empty));
    EXPECT_EQ(StringExtensions::Formats(u"{0}枚", 3), u"3枚");
    EXPECT_EQ(StringExtensions::ToBytes(u"字"), "\xE5\xAD\x97");
}

TEST(StringExtensionsTest, HalfWidthTouchesOnlyFullWidthAscii)
{
    EXPECT_EQ(StringExtensions::ConvertToHalfWidth(u"ＡＢｃ１！～").value(), u"ABc1!~");
    EXPECT_EQ(StringExtensions::ConvertToHalfWidth(u"漢字ａかな").value(), u"漢字aかな");
    // These two code points lie just outside the full-width ASCII range U+FF01 to U+FF5E and stay
    // unchanged.
    EXPECT_EQ(StringExtensions::ConvertToHalfWidth(u"\uFF00\uFF5F").value(), u"\uFF00\uFF5F");
    // Empty input gives no value at all, not an empty text.
    EXPECT_FALSE(StringExtensions::ConvertToHalfWidth(u"").has_value());
}

TEST(StringExtensionsTest, ToColor)
{
    struct Case {
        const char16_t* text;
        engine::Color color;
    };
    // Three digits are doubled, so f00 means FF0000, and an eighth-digit form carries alpha: 80
    // hex is 128. Text that cannot be read gives all zeros, transparent black.
    const Case cases[] = {
        {u"#FF0000", {1, 0, 0, 1}},
        {u"#f00", {1, 0, 0, 1}},
        {u"#00FF0080", {0, 1, 0, 128 / 255.0f}},
        {u"Blue", {0, 0, 1, 1}},
        {u"#12345", {0, 0, 0, 0}},
        {u"nocolour", {0, 0, 0, 0}},
        {u"#GG0000", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const engine::Color got = StringExtensions::ToColor(c.text);
        EXPECT_FLOAT_EQ(got.r, c.color.r);
        EXPECT_FLOAT_EQ(got.g, c.color.g);
        EXPECT_FLOAT_EQ(got.b, c.color.b);
        EXPECT_FLOAT_EQ(got.a, c.color.a);
    }
}

} // namespace
} // namespace game
