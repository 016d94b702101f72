#include "Text/Utf.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(UtfTest, RoundTripsBmpAndSurrogatePairs)
{
    const std::string utf8 = "a漢𠮷ー";
    const std::u16string utf16 = ToUtf16(utf8);
    EXPECT_EQ(utf16, u"a漢𠮷ー");
    EXPECT_EQ(utf16.size(), 5u);
    EXPECT_EQ(ToUtf8(utf16), utf8);
}

TEST(UtfTest, MalformedInputBecomesReplacementCharacters)
{
    struct Case {
        std::string bytes;
        std::u16string expected;
        std::size_t badOffset;
    };
    const Case cases[] = {
        {"a\xFF"
         "b",
            u"a\uFFFDb", 1},
        {"\xE6\xBC", u"\uFFFD", 0}, // one cut-off sequence
        {"\xE6\xBC"
         "a",
            u"\uFFFDa", 0},
        {"\xC0\xAF", u"\uFFFD\uFFFD", 0}, // an overlong form: two bad bytes
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", 0}, // a surrogate
        {"ok\xF4\x90\x80\x80", u"ok\uFFFD\uFFFD\uFFFD\uFFFD", 2}, // above U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf16(c.bytes), c.expected);
        std::size_t offset = 99;
        EXPECT_FALSE(IsValidUtf8(c.bytes, &offset));
        EXPECT_EQ(offset, c.badOffset);
    }
    EXPECT_TRUE(IsValidUtf8("漢字"));
    EXPECT_EQ(ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
}

TEST(UtfTest, UnitsDecodeAsPairsOnlyWhenBothHalvesAreThere)
{
    constexpr char16_t High = 0xD842, Low = 0xDF9F;
    struct Case {
        std::u16string text;
        std::size_t at;
        char32_t code;
        std::size_t length;
        bool hasPair;
    };
    const Case cases[] = {
        {u"漢", 0, U'漢', 1, false}, // a unit of the basic plane
        {u"a\U00020B9F", 1, 0x20B9F, 2, true}, // a pair
        {u"a\U00020B9F", 2, Low, 1, true}, // the low half on its own
        {{High, u'a'}, 0, High, 1, false}, // a high half without its low one
        {{Low, High}, 0, Low, 1, false}, // the halves in the wrong order
        {{High}, 0, High, 1, false}, // cut off at the end
    };
    for (const Case& c : cases) {
        const Utf16Decoded decoded = DecodeUtf16(c.text, c.at);
        EXPECT_EQ(decoded.code, c.code) << c.at;
        EXPECT_EQ(decoded.length, c.length) << c.at;
        EXPECT_EQ(ContainsSurrogatePair(c.text), c.hasPair);
    }
}

} // namespace
