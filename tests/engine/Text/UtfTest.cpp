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

} // namespace
