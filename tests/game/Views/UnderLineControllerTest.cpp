// The underline: under the first occurrence of a target or the character at a position (behind an
// opening tag there), counted in text elements, on the target's own line, found once per Initialize
// (retried on later rebuilds while the target is missing) and kept under it as the text wraps anew.
#include "Views/UnderLineController.h"
#include "UI/Image.h"
#include "Views/TextElementGlyphs.h"
#include "engine/UiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace game::test {
namespace {

class UnderLineControllerTest : public uitest::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        engine::GameObject* object = MakeRect("Question", canvasObject, {0, 0}, {600, 300});
        text = object->AddComponent<engine::Text>();
        text->SetFontSize(40);
        line = &MakeImage("UnderLine", object, {-500, -100}, {10, 4})->transform();
        underline = object->AddComponent<UnderLineController>();
        underline->targetRectTransform = line;
    }

    ElementGlyph Glyph(int element)
    {
        glyphs = TextElementGlyphs::Measure(*text, text->vertexStream());
        return glyphs.at(static_cast<std::size_t>(element)).value();
    }

    engine::Text* text = nullptr;
    engine::RectTransform* line = nullptr;
    UnderLineController* underline = nullptr;
    std::vector<std::optional<ElementGlyph>> glyphs;
};

TEST_F(UnderLineControllerTest, UnderlinesTheCharacterItIsGivenCountingTextElements)
{
    struct Case {
        const char* name;
        std::u16string text;
        std::u16string target; // empty: by position
        int position;
        int expected; // text element under the line
        float width;
    };
    const Case cases[] = {
        {"first occurrence of a placeholder", u"漢字を○○で", u"○", -1, 3, 40},
        {"occurrence after characters outside the basic plane", u"\U00020B9Fる\U00029E3D○○", u"○", -1, 3, 40},
        {"a target outside the basic plane is one character wide", u"を\U00029D97と", u"\U00029D97", -1, 1, 40},
        {"by position", u"漢字を書く", u"", 3, 3, 40},
        {"by position after characters outside the basic plane", u"\U00029E3D\U00029D97○○", u"", 2, 2, 40},
        {"by position on an opening tag", u"漢<color=red>？</color>字", u"", 1, 12, 40},
    };
    for (const Case& c : cases) {
        text->SetText(c.text);
        if (c.target.empty())
            underline->Initialize(c.position, 1);
        else
            underline->Initialize(c.target);
        Frame();
        ASSERT_TRUE(underline->IsSet()) << c.name;
        EXPECT_EQ(underline->PlacedIndex(), c.expected) << c.name;
        EXPECT_NEAR(line->localPosition().x, Glyph(c.expected).centre().x, 1e-3f) << c.name;
        EXPECT_FLOAT_EQ(line->localPosition().y, -100) << c.name << ": first line keeps its layout y";
        EXPECT_FLOAT_EQ(line->sizeDelta().x, c.width) << c.name;
        EXPECT_FLOAT_EQ(line->sizeDelta().y, 4) << c.name;
    }
}

TEST_F(UnderLineControllerTest, AMissingTargetLeavesTheLineUntilALaterRebuildFindsIt)
{
    text->SetText(u"漢字を書く");
    underline->Initialize(u"○");
    Frame();
    EXPECT_FALSE(underline->IsSet());
    EXPECT_FLOAT_EQ(line->localPosition().x, -500);
    underline->Initialize(9, 1); // beyond the text
    Frame();
    EXPECT_FALSE(underline->IsSet());
    underline->Initialize(u"○");
    text->SetText(u"漢字を○く");
    Frame();
    EXPECT_TRUE(underline->IsSet());
    EXPECT_NEAR(line->localPosition().x, Glyph(3).centre().x, 1e-3f);
    // Placed once: a later change of the text leaves it until the next Initialize.
    text->SetText(u"○字を書く");
    Frame();
    EXPECT_NEAR(line->localPosition().x, Glyph(3).centre().x, 1e-3f);
}

// The text wraps anew (a red answer in place of the placeholder, a narrower box): the line stays under
// the same character as it is laid out now, tags not counted.
TEST_F(UnderLineControllerTest, StaysUnderItsCharacterWhenTheTextWrapsAnew)
{
    text->SetText(u"一二三四五六七八九十一二三四○五"); // 15 a line: ○ ends line 1
    underline->Initialize(u"○");
    Frame();
    ASSERT_EQ(underline->PlacedIndex(), 14);
    text->SetText(u"一二三四五六七八九十一二三四<color=red>誤</color>五");
    text->transform().SetSizeDelta({560, 300}); // 14 a line: the answer opens line 2
    Frame();
    const int answer = 14 + 11; // behind the opening tag
    EXPECT_EQ(underline->PlacedIndex(), answer);
    EXPECT_NEAR(line->localPosition().x, Glyph(answer).centre().x, 1e-3f);
    EXPECT_NEAR(line->localPosition().y, -100 - (Glyph(0).centre().y - Glyph(answer).centre().y), 1e-3f);
}

TEST_F(UnderLineControllerTest, FollowsItsPivotItsPositionKindAndTheTargetsLine)
{
    const std::u16string sentence = u"一二三四五六七八九十一二三四五六七八九十○"; // 15 a line: ○ on line 2
    text->SetText(sentence);
    line->SetPivot({0, 0.5f});
    underline->Initialize(u"○");
    Frame();
    const ElementGlyph& target = Glyph(20);
    const float drop = Glyph(0).centre().y - target.centre().y;
    ASSERT_GE(drop, 39.0f);
    EXPECT_NEAR(line->localPosition().x, target.left, 1e-3f) << "left edge for pivot 0";
    EXPECT_NEAR(line->localPosition().y, -100 - drop, 1e-3f) << "moved down a line";

    underline->isAnchoredPosition = true;
    line->SetPivot({0.5f, 0.5f});
    line->SetAnchoredPosition({0, -100});
    underline->Initialize(0, 1);
    Frame();
    EXPECT_NEAR(line->anchoredPosition().x, Glyph(0).centre().x, 1e-3f);
    EXPECT_FLOAT_EQ(line->anchoredPosition().y, -100);
}

} // namespace
} // namespace game::test
