/*
 * Checks that Split cuts UTF-16 text into whole characters, keeping a base together with its
 * combining marks or variation selector, and both halves of a surrogate pair together.
 */
#include "Text/TextElements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(TextElementsTest, SurrogatePairsAndCombiningMarksStayWhole)
{
    struct Case {
        std::u16string text;
        std::vector<std::u16string> elements;
    };
    const Case cases[] = {
        {u"", {}}, {u"漢字", {u"漢", u"字"}}, {u"\U00020B9F野家", {u"\U00020B9F", u"野", u"家"}},
        {u"か\u3099き", {u"か\u3099", u"き"}}, // combining voiced mark
        {u"e\u0301\u0302x", {u"e\u0301\u0302", u"x"}}, // two combining marks
        {u"葛\U000E0100城", {u"葛\U000E0100", u"城"}}, // ideographic variation selector
        {u"a\xD800"
         u"b",
            {u"a", u"\xD800", u"b"}}, // a lone surrogate stands alone
    };
    for (const Case& c : cases) {
        // Split hands out string views, so each one is copied into an owned string to compare with
        // the expected list.
        std::vector<std::u16string> got;
        for (std::u16string_view element : TextElements::Split(c.text))
            got.emplace_back(element);
        EXPECT_EQ(got, c.elements);
    }
}

} // namespace
} // namespace engine
