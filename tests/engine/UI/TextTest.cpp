/*
 * Checks how text becomes glyph quads: tags, line breaking, alignment, mesh modifiers and font
 * fallback. Some tests go through a Text component on a canvas, which lays out again only when
 * something has changed; the others call TextLayout::Layout directly with their own settings. Line
 * starts are indices into the source string, and quads come in source order, so both can be
 * checked against the text itself. The font library is shared, and a test that changes its path
 * has to put it back.
 */
#include "engine/UiFixture.h"

#include "Font/FontLibrary.h"
#include "UI/IMeshModifier.h"
#include "UI/Text.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class TextTest : public uitest::UiFixture {
protected:
    Text* MakeText(const std::u16string& value, Vector2 size, int fontSize = 40)
    {
        auto* text = MakeRect("Text", canvasObject, {0, 0}, size)->AddComponent<Text>();
        text->SetFontSize(fontSize);
        text->SetColor(Color::black());
        text->SetText(value);
        return text;
    }

    // Corners run round the quad: 0 and 2 are opposite, and 1 lies across from 0 horizontally.
    static float CentreX(const GlyphQuad& q) { return (q.corners[0].x + q.corners[2].x) / 2; }
    static float Width(const GlyphQuad& q) { return q.corners[1].x - q.corners[0].x; }
};

// Records the stream it is shown and, when asked, lifts every vertex by 10 units.
class StreamSpy : public Behaviour, public IMeshModifier {
public:
    std::vector<UIVertex> seen;
    int calls = 0;
    bool lift = false;

    void ModifyMesh(std::vector<UIVertex>& stream) override
    {
        ++calls;
        // The copy is taken before the lift, so seen holds the stream as it came in and not as it
        // is drawn.
        seen = stream;
        if (lift)
            for (UIVertex& v : stream)
                v.position.y += 10;
    }
};

TEST_F(TextTest, MixedTextGivesOneQuadPerCharacterInOrderAndTagsGiveNone)
{
    Text* text = MakeText(u"漢字<color=#ff0000>かな</color>AB c<b>d</b><size=20>e</size>", {600, 100});
    const std::vector<GlyphQuad>& quads = text->glyphQuads();
    // Each of these characters is a single UTF-16 unit, so position i here matches quad i. The
    // space has a quad of its own.
    const std::u16string visible = u"漢字かなAB cde";
    ASSERT_EQ(quads.size(), visible.size());
    for (size_t i = 0; i < quads.size(); ++i) {
        EXPECT_EQ(quads[i].codepoint, visible[i]) << i;
        if (i > 0) {
            EXPECT_GT(CentreX(quads[i]), CentreX(quads[i - 1])) << i;
        }
    }
    // Two kanji and the tag come first: 2 + 15 = 17, counted in the source with its tags.
    EXPECT_EQ(quads[2].sourceIndex, 17); // か sits behind the 15-unit colour tag
    EXPECT_EQ(quads[2].color.r, 255);
    EXPECT_EQ(quads[0].color.r, 0);
    EXPECT_FALSE(quads[7].bold);
    EXPECT_TRUE(quads[8].bold);
    EXPECT_EQ(quads[9].fontSize, 20);
    EXPECT_FLOAT_EQ(Width(quads[0]), 40); // a kanji is one em wide
    EXPECT_LT(Width(quads[4]), 40); // Latin letters are narrower
}

TEST_F(TextTest, MalformedAndUnknownTagsStayAsText)
{
    struct Case {
        std::u16string text;
        size_t quads;
    };
    // A rejected tag shows one quad for each of its characters, and its closing tag stays as well:
    // "<size=0>a</size>" gives 8 + 1 + 7 = 16. The last case is well formed and leaves only the
    // letter.
    const Case cases[] = {
        {u"<i>x</i>", 8},
        {u"<color=nonsense>x", 17},
        {u"a</b>", 5},
        {u"a<b", 3},
        {u"<size=0>a</size>", 16},
        {u"<color=red>a</color>", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextLayout::Layout(c.text, TextSettings {}).quads.size(), c.quads);
}

TEST_F(TextTest, MeshModifiersSeeSixVerticesPerQuadAndTheirChangesAreDrawn)
{
    Text* text = MakeText(u"漢字の練習", {600, 100});
    auto* spy = text->gameObject().AddComponent<StreamSpy>();
    text->SetVerticesDirty();
    // A copy, because the mesh is rebuilt later in this test. Asking for the quads is also what
    // runs the modifier.
    const std::vector<GlyphQuad> quads = text->glyphQuads();
    ASSERT_EQ(spy->seen.size(), 6 * quads.size());
    for (size_t q = 0; q < quads.size(); ++q) {
        // Two triangles make a quad: vertices 0, 1, 2 and then 3, 4, 5, where 3 repeats 2 and 5
        // repeats 0.
        const UIVertex* v = &spy->seen[q * 6];
        EXPECT_NEAR((v[0].position.x + v[2].position.x) / 2, CentreX(quads[q]), 1e-3f);
        EXPECT_EQ(v[3].position, v[2].position);
        EXPECT_EQ(v[5].position, v[0].position);
    }
    const int calls = spy->calls;
    text->glyphQuads();
    EXPECT_EQ(spy->calls, calls); // nothing changed, no rebuild

    spy->lift = true;
    text->SetText(u"漢字");
    // The modifier's change reaches the quads: they lie 10 units above what the spy was shown.
    EXPECT_NEAR(text->glyphQuads()[0].corners[0].y, spy->seen[0].position.y + 10, 1e-3f);
}

TEST_F(TextTest, WrapsJapaneseAnywhereAndLatinAtSpacesThenAligns)
{
    TextSettings settings;
    settings.style.fontSize = 40;
    // Three kanji of 40 take 120 and fit; a fourth would need 160.
    settings.width = 130;
    settings.height = 200;
    const TextLayoutResult japanese = TextLayout::Layout(u"漢字かな漢字", settings);
    EXPECT_EQ(japanese.lineCount, 2);
    EXPECT_FLOAT_EQ(japanese.quads[3].corners[0].x, 0); // fourth character starts line two
    EXPECT_EQ(japanese.lineStarts, (std::vector<int> {0, 3}));
    // The empty line between the two breaks has a start of its own, at index 2.
    EXPECT_EQ(TextLayout::Layout(u"漢\n\n字", settings).lineStarts, (std::vector<int> {0, 2, 3}));

    const TextLayoutResult latin = TextLayout::Layout(u"tall word", settings);
    EXPECT_EQ(latin.lineCount, 2);
    EXPECT_FLOAT_EQ(latin.quads[5].corners[0].x, 0); // "word" moved down whole

    // The settings are carried on from here: lines no longer wrap, but the width of 130 still
    // serves for centring.
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(TextLayout::Layout(u"漢字かな漢字", settings).lineCount, 1);

    settings.alignment = TextAnchor::MiddleCenter;
    const TextLayoutResult centred = TextLayout::Layout(u"漢字", settings);
    // Two kanji take 80 of the 130, which leaves 25 on each side.
    EXPECT_NEAR(centred.quads[0].corners[0].x, (130 - 80) / 2.0f, 0.01f);
    const float middle = (centred.quads[0].corners[0].y + centred.quads[0].corners[3].y) / 2;
    EXPECT_NEAR(middle, 100, 3);

    settings.alignment = TextAnchor::UpperLeft;
    settings.lineSpacing = 2;
    const TextLayoutResult spaced = TextLayout::Layout(u"a\nb", settings);
    // The line break takes up a quad too, so "b" is quad 2. Y grows upwards, so the first line has
    // the greater value.
    EXPECT_NEAR(spaced.quads[0].corners[0].y - spaced.quads[2].corners[0].y,
        2 * FontLibrary::Shared().Metrics(40, false).lineSkip, 0.01f);
}

TEST_F(TextTest, WrappingKeepsPunctuationAndBracketsWithTheirWords)
{
    TextSettings settings;
    settings.style.fontSize = 40;
    settings.width = 130; // three full-width characters a line
    const struct {
        std::u16string text;
        std::vector<int> lineStarts;
    } cases[] = {
        {u"漢字かな漢字", {0, 3}},
        {u"漢字か。な", {0, 2}}, // "。" never starts a line: "か" goes down with it
        {u"漢字「かな」", {0, 2, 4}}, // "「" never ends a line, "」" never starts one
        {u"きゃっかん", {0, 3}}, // small kana stay after their kana
        {u"漢字。。。。", {0, 1, 4}}, // after the last break point only a forced cut is left
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextLayout::Layout(c.text, settings).lineStarts, c.lineStarts);

    // The range runs from 2 up to but not including 5. The usual break at 3 would split it, so the
    // line ends early at 2.
    settings.keepTogether = {{2, 5}}; // かな漢 on one line
    EXPECT_EQ(TextLayout::Layout(u"漢字かな漢字", settings).lineStarts, (std::vector<int> {0, 2, 5}));
}

TEST_F(TextTest, PreferredSizeFollowsTheTextForFitters)
{
    Text* text = MakeText(u"漢字かな", {100, 10});
    // The width is that of the unwrapped line, 4 * 40, though the rect is only 100 wide.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 160);
    // The height does depend on the rect's width: two kanji fit in 100, so there are two lines.
    // The rect's own height of 10 plays no part.
    EXPECT_NEAR(text->preferredHeight(), 2 * FontLibrary::Shared().Metrics(40, false).lineSkip, 0.01f);
}

TEST_F(TextTest, AMissingFontStillLaysOutWithFallbackMetrics)
{
    FontLibrary::Shared().SetFontPath("/nonexistent/font.ttf");
    // The message comes during layout, when the font is first needed, so capturing can start after
    // the path is set.
    testing::internal::CaptureStderr();
    TextSettings settings;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    const TextLayoutResult result = TextLayout::Layout(u"漢字ab", settings);
    const std::string log = testing::internal::GetCapturedStderr();
    // Restored before the checks, since a failed ASSERT leaves the test at once and later tests
    // would be left without the font.
    FontLibrary::Shared().SetFontPath(FontLibrary::DefaultFontPath);
    ASSERT_EQ(result.quads.size(), 4u);
    EXPECT_FLOAT_EQ(result.quads[1].corners[0].x, 14);
    EXPECT_NE(log.find("font not found: /nonexistent/font.ttf"), std::string::npos) << log;
    EXPECT_NE(log.find("fonts-ipaexfont-gothic"), std::string::npos);
}

} // namespace
