// Choosing the entered character from the recogniser's candidates, with the font's real kanji list.
#include "Commons/Const.h"
#include "Headless/HeadlessEngine.h"
#include "Views/FreeHand/FreeHandCandidate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

TEST(FreeHandCandidateTest, EntersAnAcceptedCharacterAmongTheFirstTwoElseTheFirstTheFontShows)
{
    engine::HeadlessEngine headless; // GameManager's kanji list is loaded on first use
    // One drawing: the candidates in order of rank, the accepted answers in order of preference,
    // the number of strokes and the character that must be entered.
    struct Case {
        const char16_t* values;
        std::vector<std::u16string> accepted;
        int strokes;
        const char16_t* entered;
        const char* why;
    };
    // Only the first two candidates can match an answer, and the order of the answers wins over
    // the order of the candidates. A surrogate pair takes one place, so the mouth kanji after it
    // is still second. With no candidates the stroke count decides: one stroke gives the question
    // mark, none gives the circle.
    const Case cases[] = {
        {u"十千土", {u"十"}, 2, u"十", "the best candidate"},
        {u"千十土", {u"十"}, 2, u"十", "the second candidate"},
        {u"千土十", {u"十"}, 2, u"千", "third or later: the best candidate"},
        {u"千土十", {u"十", u"土"}, 2, u"土", "an alternative answer among the first two"},
        {u"土千", {u"千", u"土"}, 2, u"千", "the expected character before the alternative"},
        {u"十", {u"十"}, 2, u"十", "a single candidate still counts"},
        {u"く", {u"く"}, 1, u"く", "a single kana candidate"},
        {u"\U00020B9F口", {u"口"}, 2, u"口", "a candidate outside the basic plane is one element"},
        {u"\U00020B9F口叱", {u"叱"}, 2, u"\U00020B9F", "the special kanji passes the font filter"},
        {u"AＢ口", {u"十"}, 2, u"口", "elements the font's lists lack are skipped"},
        {u"つし", {u"く"}, 1, u"つ", "a kana that is not the answer is entered as written"},
        {u"AＢ", {u"く"}, 1, u"？", "nothing the font's lists hold"},
        {u"", {u"く"}, 1, u"？", "no candidates after a stroke"},
        {u"", {u"く"}, 0, u"○", "nothing drawn"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FreeHandCandidate::AnswerOne(c.values, c.accepted, c.strokes), c.entered) << c.why;
    // The table spells these two characters out, so the constants are tied to them here.
    EXPECT_EQ(FreeHandCandidate::Unrecognized, u"？");
    EXPECT_EQ(Const::Maru, u"○");
}

} // namespace
} // namespace game::test
