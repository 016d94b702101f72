/*
 * Pins text handling where one visible character is not one UTF-16 unit: surrogate pairs,
 * combining marks and kana ranges. Conversion and filtering work on whole text elements, so a pair
 * or a letter with its voicing mark is kept or dropped as a unit. Further tests cover list
 * splitting, bracket ranges, replacement and random kana with omissions.
 */
#include "Utility/StringUtility.h"
#include "Framework/GameRandom.h"
#include "Log/Debug.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

// Each of these takes two UTF-16 units; the first, for example, is D842 DF9F.
const std::u16string kanji1 = u"\U00020B9F", kanji2 = u"\U00029E3D", kanji3 = u"\U00029D97";
const std::u16string emoji = u"\U0001F600";

TEST(StringUtilityTest, SpecialKanjiBecomeFullWidthDigits)
{
    EXPECT_EQ(StringUtility::ConvertSurrogate(kanji1 + kanji2 + kanji3), u"１２３");
    // The special kanji turns into a digit, the ordinary kanji stays and the emoji is dropped.
    EXPECT_EQ(StringUtility::ConvertSurrogate(kanji1 + u"家" + emoji), u"１家");
    // The last argument lists the elements to keep. Digits made from special kanji survive without
    // being listed, while the unlisted kanji goes.
    EXPECT_EQ(StringUtility::ConvertSurrogate(kanji1 + u"家" + emoji, u"野"), u"１");
    EXPECT_EQ(StringUtility::ConvertSurrogate(u"か\u3099家", u"か\u3099"), u"か\u3099");
}

TEST(StringUtilityTest, FilterString)
{
    // The flag keeps special kanji that the filter text does not list; with false they need to be
    // listed like any other character.
    EXPECT_EQ(StringUtility::FilterString(kanji2 + u"山川", u"川", true), kanji2 + u"川");
    EXPECT_EQ(StringUtility::FilterString(kanji2 + u"山川", u"川", false), u"川");
    EXPECT_EQ(StringUtility::FilterString(kanji2 + u"山", kanji2, false), kanji2);
}

TEST(StringUtilityTest, ContainSurrogateNeedsAPair)
{
    EXPECT_TRUE(StringUtility::ContainSurrogate(u"a" + kanji1));
    // A high half alone is not enough, and neither are two halves in the wrong order.
    EXPECT_FALSE(StringUtility::ContainSurrogate(u"a\xD842"));
    EXPECT_FALSE(StringUtility::ContainSurrogate(u"\xDFB9\xD842"));
}

TEST(StringUtilityTest, ChangeStringAtCountsTextElements)
{
    const std::u16string text = kanji1 + u"字"; // two elements, three code units
    EXPECT_EQ(StringUtility::ChangeStringAt(text, 0, u"一"), u"一字");
    EXPECT_EQ(StringUtility::ChangeStringAt(text, 1, u""), kanji1);
    EXPECT_EQ(StringUtility::ChangeStringAt(text, 1, u"三文字"), kanji1 + u"三文字");
    std::vector<std::string> warnings;
    engine::Debug::SetSink([&warnings](engine::LogType type, std::string_view line) {
        if (type == engine::LogType::Warning)
            warnings.emplace_back(line);
    });
    EXPECT_EQ(StringUtility::ChangeStringAt(text, 2, u"x"), text); // below the length: no warning
    EXPECT_TRUE(warnings.empty());
    // Index 3 reaches the length in code units and logs the one warning expected below. Index -1
    // also returns the text unchanged, but without a warning.
    EXPECT_EQ(StringUtility::ChangeStringAt(text, 3, u"x"), text);
    EXPECT_EQ(StringUtility::ChangeStringAt(text, -1, u"x"), text);
    engine::Debug::Reset();
    EXPECT_EQ(warnings, std::vector<std::string> {"[StringUtility]ChangeStringAt str.Length(3) <= index(3)"});
}

TEST(StringUtilityTest, KanaRanges)
{
    struct Case {
        std::u16string text;
        bool hiragana, katakana;
    };
    // The cases sit on the edges: hiragana runs from 3041 to 3094 and katakana from 30A1 to 30F4,
    // with the neighbours outside failing. Empty text and the long vowel mark pass as both.
    const Case cases[] = {
        {u"", true, true},
        {u"ー", true, true},
        {u"\u3094", true, false},
        {u"\u3095", false, false},
        {u"\u3041", true, false},
        {u"\u3040", false, false},
        {u"\u30A1\u30F4", false, true},
        {u"\u30F5", false, false},
        {u"カタカナー", false, true},
        {u"ひらがなー", true, false},
        {u"ひらカナ", false, false},
        {u"a", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtility::IsHiragana(c.text), c.hiragana) << c.text.size();
        EXPECT_EQ(StringUtility::IsKatakana(c.text), c.katakana) << c.text.size();
    }
    EXPECT_TRUE(StringUtility::IsFullwidthKatakana(u'\u309B'));
    EXPECT_TRUE(StringUtility::IsFullwidthKatakana(u'\u31F0'));
    EXPECT_FALSE(StringUtility::IsFullwidthKatakana(u'\u3098'));
}

TEST(StringUtilityTest, ListsRangesAndRepeats)
{
    EXPECT_EQ(StringUtility::ConvertStringToStringList(u"a" + kanji1 + u"か\u3099").ToArray(),
        (std::vector<std::u16string> {u"a", kanji1, u"か\u3099"}));
    EXPECT_EQ(StringUtility::RepeatString(u"○", 3), u"○○○");
    EXPECT_EQ(StringUtility::RepeatString(u"○", 0), u"");
    // The result includes both marks and ends at the first closing mark after the opening one. A
    // closing mark that comes earlier does not count.
    EXPECT_EQ(StringUtility::GetRangeString(u"ab[cd:ef]gh]", u"[", u"]"), u"[cd:ef]");
    EXPECT_EQ(StringUtility::GetRangeString(u"ab[cd", u"[", u"]"), u"");
    EXPECT_EQ(StringUtility::GetRangeString(u"a]b[", u"[", u"]"), u"");
    // Each character gives four bytes, lowest first, so 20B9F becomes 9F-0B-02-00.
    EXPECT_EQ(StringUtility::GetEncodeString(u"A" + kanji1), u"41-00-00-00-9F-0B-02-00");
}

TEST(StringUtilityTest, ReplaceAllLeftToRightAndNothingForAnEmptyPattern)
{
    EXPECT_EQ(StringUtility::ReplaceAll(u"[○○:かい]と○", u"○", u"海"), u"[海海:かい]と海");
    // The search goes on behind the replaced part: the first two circles become x and the third
    // has no partner left.
    EXPECT_EQ(StringUtility::ReplaceAll(u"○○○", u"○○", u"x"), u"x○");
    EXPECT_EQ(StringUtility::ReplaceAll(u"abc", u"z", u"y"), u"abc");
    EXPECT_EQ(StringUtility::ReplaceAll(u"abc", u"", u"y"), u"abc") << "an empty pattern never loops";
}

TEST(StringUtilityTest, RandomKanaAvoidsTheOmittedAndEnds)
{
    List<char16_t> omit;
    // Omits all but the last character of the range, so each draw must return it, which also
    // proves that the upper end is included.
    for (char16_t c = u'\u3041'; c < u'\u3093'; ++c)
        omit.Add(c);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(StringUtility::RandRangeAppointOmitHiragana(omit, u'\u3041', u'\u3093'), u'\u3093');
    omit.Add(u'\u3093');
    // With nothing left to draw, the call must throw and not go on drawing for ever.
    EXPECT_THROW(StringUtility::RandRangeAppointOmitHiragana(omit, u'\u3041', u'\u3093'), ArgumentException);
    EXPECT_THROW(StringUtility::RandRangeAppointOmitKatakana(List<char16_t> {u'ア'}, u'ア', u'ア'), ArgumentException);
    EXPECT_EQ(StringUtility::RandRangeAppointOmitKatakana(List<char16_t> {}, u'ア', u'ア'), u'ア');
}

} // namespace
} // namespace game
