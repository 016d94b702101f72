// Furigana: cutting the "[base:reading]" markup (text elements, malformed groups kept as text), the
// colour-tag removal, and readings placed over their characters of a laid-out text, on later lines,
// after characters outside the basic plane, behind a coloured answer and in texts of any length.
#include "Views/TextElementGlyphs.h"
#include "Views/ruby_text.h"
#include "engine/UiFixture.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

TEST(RubyTextCutTest, GroupsBecomeTheirBasesWithReadingsAtElementPositions)
{
    struct Case {
        const char* name;
        std::u16string markup;
        std::u16string shown;
        std::vector<ruby_data> readings;
    };
    const Case cases[] = {
        {"two groups", u"[漢字:かんじ]の[練習:れんしゅう]", u"漢字の練習", {{0, 1, u"かんじ"}, {3, 4, u"れんしゅう"}}},
        {"one-character base", u"[書:か]く", u"書く", {{0, 0, u"か"}}},
        {"characters outside the basic plane count once", u"[\U00020B9F:しか]る\U00029E3Dと[漢字:かんじ]",
            u"\U00020B9Fる\U00029E3Dと漢字", {{0, 0, u"しか"}, {4, 5, u"かんじ"}}},
        {"a base outside the basic plane", u"の[\U00029D97\U00029E3D:あじほっけ]", u"の\U00029D97\U00029E3D",
            {{1, 2, u"あじほっけ"}}},
        {"a placeholder base with a coloured reading", u"[漢字:か<color=red>ん</color>○]", u"漢字",
            {{0, 1, u"か<color=red>ん</color>○"}}},
        {"no markup", u"漢字を書く", u"漢字を書く", {}},
        {"an unclosed group stays as it is", u"[書:か]く[漢字:かんじ", u"書く[漢字:かんじ", {{0, 0, u"か"}}},
    };
    for (const Case& c : cases) {
        std::vector<ruby_data> found;
        EXPECT_EQ(ruby_text::cut_ruby(c.markup, found), c.shown) << c.name;
        ASSERT_EQ(found.size(), c.readings.size()) << c.name;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].num1, c.readings[i].num1) << c.name << ", reading " << i;
            EXPECT_EQ(found[i].num2, c.readings[i].num2) << c.name << ", reading " << i;
            EXPECT_EQ(found[i].txt, c.readings[i].txt) << c.name << ", reading " << i;
        }
    }
}

TEST(RubyTextCutTest, BaseSpansCountUtf16UnitsOfTheCutText)
{
    std::vector<ruby_data> found;
    const std::u16string shown = ruby_text::cut_ruby(u"[\U00020B9F:しか]る[漢字:かんじ]", found);
    EXPECT_EQ(ruby_text::BaseSpans(shown, found), (std::vector<engine::TextSpan> {{0, 2}, {3, 5}}));
    found.push_back({4, 9, u"はみだし"}); // beyond the text: no span
    EXPECT_EQ(ruby_text::BaseSpans(shown, found).size(), 2u);
}

TEST(RubyTextCutTest, MalformedMarkupStaysTextWithALogLineAndLaterGroupsStillCount)
{
    struct Case {
        const char* name;
        std::u16string markup;
        std::u16string shown;
        int num1; // of the one well-formed group, 漢字
    };
    const Case cases[] = {
        {"colon before the first bracket", u"時刻:[漢字:かんじ]", u"時刻:漢字", 3},
        {"closing bracket before the first bracket", u"注]と[漢字:かんじ]", u"注]と漢字", 3},
        {"a group without a reading", u"[注]と[漢字:かんじ]", u"[注]と漢字", 4},
        {"a group without a base", u"[:ちゅう]と[漢字:かんじ]", u"[:ちゅう]と漢字", 7},
        {"a bracket opened twice", u"[注[漢字:かんじ]", u"[注漢字", 2},
    };
    for (const Case& c : cases) {
        GameWorld world;
        std::vector<ruby_data> found;
        EXPECT_EQ(ruby_text::cut_ruby(c.markup, found), c.shown) << c.name;
        ASSERT_EQ(found.size(), 1u) << c.name;
        EXPECT_EQ(found[0].num1, c.num1) << c.name;
        EXPECT_EQ(found[0].num2, c.num1 + 1) << c.name;
        EXPECT_EQ(found[0].txt, u"かんじ") << c.name;
        int logged = 0;
        for (const std::string& line : world.log())
            logged += line.find("[ruby_text] malformed ruby markup") != std::string::npos ? 1 : 0;
        EXPECT_EQ(logged, 1) << c.name;
    }
}

TEST(RubyTextCutTest, ColourTagRemovalTakesTheFirstOpeningTagEverywhereAndEveryClosingTag)
{
    EXPECT_EQ(
        ruby_text::RemoveColorTags(u"[<color=red>○</color>字:かんじ]を<color=red>書</color>く"), u"[○字:かんじ]を書く");
    EXPECT_EQ(ruby_text::RemoveColorTags(u"<color=red>赤</color><color=blue>青</color>"), u"赤<color=blue>青");
    EXPECT_EQ(ruby_text::RemoveColorTags(u"赤<color=red"), u"赤<color=red");
}

class RubyTextLayoutTest : public uitest::UiFixture {
protected:
    // A wrapping, left-aligned text 600 wide with its furigana, given markup the way screens do it.
    ruby_text* Sentence(const std::u16string& markup, bool removeColorTag = false)
    {
        engine::GameObject* object = MakeRect("Question", canvasObject, {0, 0}, {600, 400});
        text = object->AddComponent<engine::Text>();
        text->SetFontSize(40);
        text->SetLineSpacing(1.8f);
        auto* ruby = object->AddComponent<ruby_text>();
        text->SetText(markup);
        ruby->SetIsRemoveTemporalyColorTag(removeColorTag);
        ruby->SetEnabled(false);
        ruby->SetEnabled(true);
        return ruby;
    }

    // Where reading index should sit: over the middle of its first and last glyph, 0.7 font sizes
    // above their centre line.
    void ExpectOver(ruby_text* ruby, int index, int firstElement, int lastElement)
    {
        const auto glyphs = TextElementGlyphs::Measure(*text, text->vertexStream());
        const ElementGlyph first = glyphs.at(static_cast<std::size_t>(firstElement)).value();
        const ElementGlyph last = glyphs.at(static_cast<std::size_t>(lastElement)).value();
        ASSERT_EQ(first.top, last.top) << "reading " << index << ": base on one line";
        engine::GameObject* reading = ruby->ReadingObject(index);
        ASSERT_NE(reading, nullptr);
        EXPECT_TRUE(reading->activeSelf());
        const engine::Vector3 at = reading->transform().localPosition();
        EXPECT_NEAR(at.x, (first.centre().x + last.centre().x) / 2, 1e-3f) << "reading " << index;
        EXPECT_NEAR(at.y, first.centre().y + 0.7f * 40, 1e-3f) << "reading " << index;
    }

    engine::Text* text = nullptr;
};

TEST_F(RubyTextLayoutTest, ReadingsAreCentredOverTheirBasesAndCopyTheTextsLook)
{
    ruby_text* ruby = Sentence(u"[漢字:かんじ]の[練習:れんしゅう]");
    EXPECT_EQ(text->text(), u"漢字の練習");
    Frame(2);
    ASSERT_EQ(ruby->RubyCount(), 2);
    ExpectOver(ruby, 0, 0, 1);
    ExpectOver(ruby, 1, 3, 4);
    auto* reading = ruby->ReadingObject(1)->GetComponent<engine::Text>();
    EXPECT_EQ(reading->text(), u"れんしゅう");
    EXPECT_EQ(reading->fontSize(), 36);
    EXPECT_EQ(reading->color(), text->color());
    EXPECT_FLOAT_EQ(ruby->ReadingObject(1)->transform().localScale().x, 0.35f);
    EXPECT_FLOAT_EQ(ruby->ReadingObject(1)->transform().sizeDelta().y, 400);
}

TEST_F(RubyTextLayoutTest, CharactersOutsideTheBasicPlaneShiftNoReading)
{
    ruby_text* ruby = Sentence(u"[\U00020B9F:しか]る\U00029E3Dと\U00029D97の[漢字:かんじ]");
    Frame(2);
    ASSERT_EQ(ruby->RubyCount(), 2);
    ExpectOver(ruby, 0, 0, 0);
    ExpectOver(ruby, 1, 6, 7);
    // Glyph quads count UTF-16 units: 漢 is quad 9, after three pairs.
    const auto glyphs = TextElementGlyphs::Measure(*text, text->vertexStream());
    EXPECT_FLOAT_EQ(glyphs[6]->left, text->glyphQuads()[9].corners[0].x);
}

TEST_F(RubyTextLayoutTest, ReadingsOfAnyNumberAndOnLaterLinesSitOverTheirOwnLine)
{
    // Sixty groups over 240 characters: far more readings and glyphs than a sentence has.
    std::u16string markup;
    for (int i = 0; i < 60; ++i)
        markup += u"の[漢字:かんじ]を";
    ruby_text* ruby = Sentence(markup);
    Frame(2);
    ASSERT_EQ(ruby->RubyCount(), 60);
    ASSERT_GT(text->lineCount(), 10);
    for (int i : {0, 11, 36, 59})
        ExpectOver(ruby, i, 4 * i + 1, 4 * i + 2);
    // Fifteen characters a line: 漢字 of group 37 would straddle lines 10 and 11; a base stays on one
    // line, so it moves down whole with its reading.
    ExpectOver(ruby, 37, 149, 150);
}

TEST_F(RubyTextLayoutTest, AColouredAnswerIsLaidOutWithoutItsTagsAndShownAFrameLater)
{
    ruby_text* ruby = Sentence(u"を[<color=red>○○</color>:かんじ]で[書:か]く", true);
    EXPECT_EQ(text->text(), u"を○○で書く");
    EXPECT_EQ(ruby->BaseString(), u"を<color=red>○○</color>で書く");
    Frame();
    ExpectOver(ruby, 0, 1, 2);
    ExpectOver(ruby, 1, 4, 4);
    Frame();
    EXPECT_EQ(text->text(), u"を<color=red>○○</color>で書く");
    const engine::Vector3 frozen = ruby->ReadingObject(1)->transform().localPosition();
    Frame(2);
    EXPECT_EQ(ruby->ReadingObject(1)->transform().localPosition().x, frozen.x);
    // Over the same characters as drawn now, tags and all.
    const auto glyphs = TextElementGlyphs::Measure(*text, text->vertexStream());
    EXPECT_NEAR(frozen.x, glyphs[23]->centre().x, 1e-3f);
}

// The sentence wraps anew after the readings were placed (its box narrowed here, as a filled-in
// answer moves a line break): each reading moves with its base, coloured or not.
TEST_F(RubyTextLayoutTest, ReadingsFollowTheirBasesWhenTheTextWrapsAnew)
{
    struct Case {
        std::u16string markup;
        bool removeColorTag;
        int base; // element of 迷 in the text as finally shown
    };
    const Case cases[] {{u"あいうえおかきくけこさしすせそ[迷:まよ]う", false, 15},
        {u"あいうえおかきくけこさしす<color=red>せ</color>そ[迷:まよ]う", true, 34}};
    for (const Case& c : cases) {
        ruby_text* ruby = Sentence(c.markup, c.removeColorTag);
        Frame(3);
        ExpectOver(ruby, 0, c.base, c.base);
        text->transform().SetSizeDelta({560, 400}); // 14 a line
        Frame(2);
        ExpectOver(ruby, 0, c.base, c.base);
        engine::Object::Destroy(&text->gameObject());
        Frame();
    }
}

TEST_F(RubyTextLayoutTest, TurningItOffAndOnRebuildsTheReadingsOfTheNewText)
{
    ruby_text* ruby = Sentence(u"[漢字:かんじ]の[練習:れんしゅう]");
    Frame(2);
    engine::Ref<engine::GameObject> old = ruby->ReadingObject(0);
    text->SetText(u"[書:か]く");
    ruby->SetEnabled(false);
    EXPECT_EQ(ruby->RubyCount(), 0);
    EXPECT_FALSE(old->activeSelf()) << "not drawn in the frame it goes";
    ruby->SetEnabled(true);
    Frame(2);
    EXPECT_EQ(old, nullptr);
    ASSERT_EQ(ruby->RubyCount(), 1);
    EXPECT_EQ(ruby->ReadingObject(0)->GetComponent<engine::Text>()->text(), u"か");
    ExpectOver(ruby, 0, 0, 0);
    EXPECT_EQ(text->transform().childCount(), 1);
}

} // namespace
} // namespace game::test
