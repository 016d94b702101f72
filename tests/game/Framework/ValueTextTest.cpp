/*
 * Checks the text forms of plain values and the parsers that read such text, including which of
 * two exceptions a bad input raises: FormatException for a wrong shape, OverflowException for a
 * well-formed number out of range.
 */
#include "Framework/ValueText.h"
#include "Framework/FormatException.h"
#include "Framework/OverflowException.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

TEST(ValueTextTest, DefaultTexts)
{
    EXPECT_EQ(ValueText::Of(-12), u"-12");
    EXPECT_EQ(ValueText::Of(0.1f), u"0.1");
    // One third is cut to seven significant digits. Below, 1e8 and 0.00001 take exponent form,
    // while 0.0001 stays plain.
    EXPECT_EQ(ValueText::Of(1.0f / 3), u"0.3333333");
    EXPECT_EQ(ValueText::Of(1e8f), u"1E+08");
    EXPECT_EQ(ValueText::Of(0.00001f), u"1E-05");
    EXPECT_EQ(ValueText::Of(0.0001f), u"0.0001");
    EXPECT_EQ(ValueText::Of(false), u"False");
}

TEST(ValueTextTest, ParsesAndTheirFailures)
{
    EXPECT_EQ(ValueText::ParseInt(u"  -2147483648 "), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ValueText::ParseInt(u"+7"), 7);
    EXPECT_EQ(ValueText::ParseLong(u"9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_FLOAT_EQ(ValueText::ParseFloat(u"1,234.5"), 1234.5f);
    EXPECT_FLOAT_EQ(ValueText::ParseFloat(u"-2.5e1"), -25.0f);
    EXPECT_TRUE(ValueText::ParseBool(u" true "));
    EXPECT_FALSE(ValueText::ParseBool(u"FALSE"));
    // The last entry is made of full-width digits, which don't count as digits here.
    for (const char16_t* bad : {u"", u"-", u"1.5", u"12a", u"True", u"１２"})
        EXPECT_THROW(ValueText::ParseInt(bad), FormatException);
    // One past the int maximum of 2147483647.
    EXPECT_THROW(ValueText::ParseInt(u"2147483648"), OverflowException);
    EXPECT_THROW(ValueText::ParseLong(u"-9223372036854775809"), OverflowException);
    // The largest float is about 3.4e38.
    EXPECT_THROW(ValueText::ParseFloat(u"1e39"), OverflowException);
    EXPECT_THROW(ValueText::ParseFloat(u"."), FormatException);
    EXPECT_THROW(ValueText::ParseBool(u"yes"), FormatException);
}

} // namespace
} // namespace game
