// Justified text: the spreading on synthetic vertex streams, the line ranges of the text layer, and a
// paragraph drawn headless whose lines end at the element's right edge. With QUORRIN_LOOK_DIR set, the
// drawn paragraph is also written there as a PNG file.
#include "Views/JustifyText.h"

#include "Render/RenderDevice.h"
#include "UI/Text.h"
#include "engine/UiFixture.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace game::test {
namespace {

using engine::UIVertex;
using LineInfo = JustifyText::LineInfo;

// Glyphs 10 units wide side by side from x = 0, six vertices each (corners 0 1 2 2 3 0).
std::vector<UIVertex> Glyphs(int count)
{
    // Each glyph adds six vertices whose x runs left, right, right, right, left, left, so in glyph
    // g the vertex g * 6 is on the left edge and g * 6 + 3 on the right edge. The checks below
    // rely on these two offsets.
    std::vector<UIVertex> stream;
    for (int g = 0; g < count; ++g) {
        const float left = 10.0f * static_cast<float>(g), right = left + 10;
        for (float x : {left, right, right, right, left, left})
            stream.push_back(UIVertex {engine::Vector3(x, 0, 0), engine::Color::black(), engine::Vector2()});
    }
    return stream;
}

// How far each glyph of the stream moved from where Glyphs put it, checked on all six vertices.
std::vector<float> Moves(const std::vector<UIVertex>& stream)
{
    // The stream is compared with a fresh run of the same glyph count, so this works only for a
    // stream made by a single Glyphs call. A stream joined from two runs starts again at x = 0 and
    // has to be checked by position instead.
    const std::vector<UIVertex> original = Glyphs(static_cast<int>(stream.size() / 6));
    std::vector<float> moves;
    for (std::size_t g = 0; g < stream.size() / 6; ++g) {
        // The first vertex gives the glyph's move and the other five must agree with it; a glyph
        // that was stretched or torn rather than shifted fails here.
        const float move = stream[g * 6].position.x - original[g * 6].position.x;
        for (std::size_t v = g * 6; v < g * 6 + 6; ++v)
            EXPECT_FLOAT_EQ(stream[v].position.x - original[v].position.x, move) << "glyph " << g;
        moves.push_back(move);
    }
    return moves;
}

// The size is asserted first because the loop indexes both lists by the expected count. The assert
// leaves only this helper, and the calling test carries on with its next case.
void ExpectMoves(const std::vector<float>& actual, const std::vector<float>& expected, const std::string& what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << ", glyph " << i;
}

TEST(JustifyTextSpreadTest, MovesEachGlyphByItsShareOfTheFreeWidth)
{
    // Five glyphs are 50 wide, so a width of 90 leaves 40 free. With equal gaps the space is cut
    // into six parts, one before, four between and one after the glyphs, and glyph i moves by (i +
    // 1) * 40 / 6. With both ends filled there are only the four inner gaps of 10.
    const float sixth = 40.0f / 6;
    struct Case {
        const char* name;
        int glyphs;
        float width;
        bool bothEnds;
        std::vector<float> moves;
    };
    // The one-glyph rows are the edge cases: filling both ends has no inner gap to share the space
    // out over, so the glyph stays at 0, while equal gaps put half of the 40 free units on its
    // left and centre it.
    const Case cases[] = {
        {"both ends, five glyphs, 40 free", 5, 90, true, {0, 10, 20, 30, 40}},
        {"equal gaps, five glyphs, 40 free", 5, 90, false, {sixth, 2 * sixth, 3 * sixth, 4 * sixth, 5 * sixth}},
        {"both ends, one glyph", 1, 50, true, {0}},
        {"equal gaps, one glyph", 1, 50, false, {20}},
    };
    for (const Case& c : cases) {
        std::vector<UIVertex> stream = Glyphs(c.glyphs);
        EXPECT_TRUE(JustifyText::Spread(stream, {{0, c.glyphs}}, c.width, c.bothEnds)) << c.name;
        ExpectMoves(Moves(stream), c.moves, c.name);
    }
}

TEST(JustifyTextSpreadTest, LinesAreSpreadEachOnItsOwnAndEmptyLinesAddNothing)
{
    // Two lines of 3 and 2 glyphs, the second laid out at x = 0 again; an empty line between them.
    std::vector<UIVertex> stream = Glyphs(3);
    const std::vector<UIVertex> second = Glyphs(2);
    stream.insert(stream.end(), second.begin(), second.end());
    // Each pair is the start and count of a line, and starts are counted over the whole stream:
    // the second line begins at glyph 3 although its x begins at 0 again. The empty line in
    // between must neither fail the call nor shift its neighbours.
    ASSERT_TRUE(JustifyText::Spread(stream, {{0, 3}, {3, 0}, {3, 2}}, 50, true));
    EXPECT_FLOAT_EQ(stream[2 * 6 + 3].position.x, 50); // first line: 30 wide, last glyph moved by 20
    // The middle glyph of three takes half of the 20 free units: 10 as laid out plus 10 is 20.
    EXPECT_FLOAT_EQ(stream[1 * 6].position.x, 20);
    EXPECT_FLOAT_EQ(stream[4 * 6 + 3].position.x, 50); // second line: 20 wide, moved by 30
    EXPECT_FLOAT_EQ(stream[3 * 6].position.x, 0);
}

// Spreading is all or nothing. If one line cannot be spread, the call returns false and the lines
// that could have been spread keep their places too.
TEST(JustifyTextSpreadTest, AStreamItCannotSpreadWhollyIsLeftAsLaidOut)
{
    struct Case {
        const char* name;
        std::vector<LineInfo> lines;
        float width;
    };
    // At width 30 the second line, three glyphs wide, has nothing free, and at 25 it is 5 too
    // wide; the first line is only 20 wide and would fit both times, yet must not move. In the
    // third row 2 + 4 reaches glyph 6 of a stream of 5, and in the last the start is negative.
    const Case cases[] = {
        {"line exactly as wide as the element", {{0, 2}, {2, 3}}, 30},
        {"second line wider than the element", {{0, 2}, {2, 3}}, 25},
        {"line past the end of the stream", {{0, 2}, {2, 4}}, 100},
        {"line before the start of the stream", {{-1, 2}}, 100},
    };
    for (const Case& c : cases) {
        std::vector<UIVertex> stream = Glyphs(5);
        EXPECT_FALSE(JustifyText::Spread(stream, c.lines, c.width, true)) << c.name;
        ExpectMoves(Moves(stream), {0, 0, 0, 0, 0}, c.name);
    }
}

TEST(JustifyTextSpreadTest, JoinedCharactersMoveWithTheGlyphTheyBelongTo)
{
    // Four characters where the third is the second half of the second glyph: three glyphs, 30 free.
    std::vector<UIVertex> stream = Glyphs(4);
    // The flags run parallel to the characters, and true joins a character to the one before it.
    // That leaves two gaps for the 30 free units, 15 each; counted as four separate glyphs the
    // gaps would be 10.
    ASSERT_TRUE(JustifyText::Spread(stream, {{0, 4}}, 70, true, {false, false, true, false}));
    ExpectMoves(Moves(stream), {0, 15, 15, 30}, "pair moved as one");
}

// Labels laid out by the real text layer. They sit in the middle of the canvas and glyph corners
// are relative to the label's centre, so a width of 570 puts the edges at -285 and 285.
class JustifyTextLabelTest : public uitest::UiFixture {
protected:
    // A left-aligned, wrapping label 570 units wide with the modifier beside it.
    JustifyText* MakeLabel(const std::u16string& value, bool bothEnds, int fontSize = 40)
    {
        // At the default font size of 40 a line holds 14 full-width characters, 560 of the 570
        // units, which is where the line counts in the cases below come from.
        engine::GameObject* object = MakeRect("Label", canvasObject, {0, 0}, {570, 600});
        auto* text = object->AddComponent<engine::Text>();
        text->SetFontSize(fontSize);
        text->SetColor(engine::Color::black());
        text->SetText(value);
        auto* justify = object->AddComponent<JustifyText>();
        justify->bothEnds = bothEnds;
        justify->targetText = text;
        // The modifier gets its settings only after it was added to the object, so the text is
        // told to build its vertices again with them in place.
        text->SetVerticesDirty();
        return justify;
    }

    // The index counts UTF-16 units of the text, so a character outside the basic plane takes two
    // entries. The text is asked afresh on each call, which lets a test change the text and then
    // check the new layout.
    static const engine::GlyphQuad& Quad(JustifyText* justify, int index)
    {
        return justify->textComponent()->glyphQuads()[static_cast<std::size_t>(index)];
    }
};

TEST_F(JustifyTextLabelTest, WrappedLinesKeepTheirLastGlyphAndBreaksAndWrapSpacesAreLeftOut)
{
    struct Case {
        const char* name;
        std::u16string text;
        std::vector<std::pair<int, int>> lines; // start, count
    };
    // The first text has 21 characters and wraps after 14, leaving 7. In the second the break sits
    // at index 2 and belongs to neither line, so the next line starts at 3.
    const Case cases[] = {
        {"Japanese wrapped without an ending character", u"漢字の練習は毎日少しずつ続けるのが一番です",
            {{0, 14}, {14, 7}}},
        {"a line break ends the first line", u"漢字\n練習", {{0, 2}, {3, 2}}},
        {"Latin wrapped at a space", u"Justified text spreads every character over the whole width",
            {}}, // checked below: no line ends in a space
    };
    for (const Case& c : cases) {
        JustifyText* justify = MakeLabel(c.text, true);
        const std::vector<LineInfo> lines = justify->GetLineInfo();
        // An empty list marks a case whose exact wrap points are not fixed, since they depend on
        // the widths of the Latin glyphs; only the rule about the last character is checked for
        // it.
        if (!c.lines.empty()) {
            ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                EXPECT_EQ(lines[i].start, c.lines[i].first) << c.name << ", line " << i;
                EXPECT_EQ(lines[i].count, c.lines[i].second) << c.name << ", line " << i;
            }
            continue;
        }
        // At least two lines are required, or the loop below could pass on a text that never
        // wrapped.
        ASSERT_GE(lines.size(), 2u) << c.name;
        for (const LineInfo& line : lines)
            EXPECT_NE(Quad(justify, line.start + line.count - 1).codepoint, U' ') << c.name;
    }
}

TEST_F(JustifyTextLabelTest, EveryLineOfALabelEndsAtTheRightEdge)
{
    JustifyText* justify = MakeLabel(u"漢字の練習は毎日少しずつ続けるのが一番です。\U00020B9Fも一字", true);
    const std::vector<LineInfo> lines = justify->GetLineInfo();
    ASSERT_EQ(lines.size(), 2u);
    for (const LineInfo& line : lines) {
        // Corner 0 is the left edge of a glyph and corner 1 its right edge, so these two checks
        // pin the first glyph to the left side and the last to the right side of the label.
        EXPECT_NEAR(Quad(justify, line.start).corners[0].x, -285, 1e-3f);
        EXPECT_NEAR(Quad(justify, line.start + line.count - 1).corners[1].x, 285, 1e-3f);
    }
    // The character outside the basic plane keeps its two halves together.
    const int pair = lines[1].start + 8;
    ASSERT_EQ(Quad(justify, pair).codepoint, U'\U00020B9F');
    EXPECT_FLOAT_EQ(Quad(justify, pair + 1).corners[0].x, Quad(justify, pair).corners[1].x);
}

TEST_F(JustifyTextLabelTest, ALineWiderThanTheElementLeavesTheWholeLabelAlone)
{
    JustifyText* justify = MakeLabel(u"短い\nOverflowingLatinWordWiderThanTheBox", true);
    // With horizontal overflow the long word stays on one line that is wider than the label. That
    // one line keeps the short first line from being spread as well.
    justify->textComponent()->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    // Unspread, the second character starts one character width of 40 from the left edge. After
    // the next text, where both lines fit, the same character ends at the right edge.
    EXPECT_NEAR(Quad(justify, 1).corners[0].x, -285 + 40, 1e-3f);
    justify->textComponent()->SetText(u"短い\n広い");
    EXPECT_NEAR(Quad(justify, 1).corners[1].x, 285, 1e-3f);
}

TEST_F(JustifyTextLabelTest, ADrawnParagraphEndsEveryLineAtTheRightEdge)
{
    enginetest::ScopedRenderDevice device(engine::PixelSize {640, 1136});
    ASSERT_TRUE(device);
    MakeImage("Paper", canvasObject, {0, 0}, {640, 1136}, engine::Color::white());
    const std::u16string paragraph = u"漢字検定の準備には、毎日10分の練習とWeb版の問題集が役立ちます。"
                                     u"Quorrin2では、読みと書きの問題をバランスよく出題し、苦手な分野を"
                                     u"グラフで示します。結果は何度でも見直せます";
    // Places the paragraph in a box 560 wide at the middle of the 640-wide screen, so it covers
    // columns 40 to 600. The boxes are 400 high and centred at 250 and -250, which leaves 100
    // units between the two copies.
    const auto place = [&](float y, bool justify) {
        engine::GameObject* object = MakeRect(justify ? "Justified" : "Ragged", canvasObject, {0, y}, {560, 400});
        auto* text = object->AddComponent<engine::Text>();
        text->SetFontSize(30);
        text->SetColor(engine::Color::black());
        text->SetText(paragraph);
        if (justify) {
            auto* modifier = object->AddComponent<JustifyText>();
            modifier->bothEnds = true;
            modifier->targetText = text;
        }
        return text;
    };
    engine::Text* justified = place(250, true);
    engine::Text* ragged = place(-250, false);
    Frame(2);
    // The surface read back belongs to the caller, so the pointer carries SDL_FreeSurface as its
    // deleter.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> frame(device->ReadPixels(), SDL_FreeSurface);
    ASSERT_NE(frame, nullptr);
    if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
        device->SavePng(std::string(folder) + "/justified_text.png");

    // The RGBA32 format has its bytes in the order red, green, blue, alpha on every platform,
    // which is what the byte-wise reading below needs.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(frame.get(), SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(shot, nullptr);
    // The right-most dark pixel of each line, in screen columns; the label's right edge is column 600.
    const auto lineEnds = [&](engine::Text* text, float centreY) {
        std::vector<int> ends;
        const std::vector<engine::GlyphQuad>& quads = text->glyphQuads();
        for (int start : text->lineStarts()) {
            const auto& quad = quads[static_cast<std::size_t>(start)];
            const int top = 568 - static_cast<int>(centreY + quad.corners[0].y);
            const int bottom = 568 - static_cast<int>(centreY + quad.corners[3].y);
            int end = -1;
            // Rows are clamped to the picture. Each row is scanned from the right and only as far
            // as the best column so far, so end can only grow over the rows of a line; it stays -1
            // if the line has no dark pixel.
            for (int y = std::max(top, 0); y < std::min(bottom, shot->h); ++y)
                for (int x = shot->w - 1; x > end; --x) {
                    const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
                    // A pixel counts as dark when its three channels average below 128, which
                    // takes in the core of the black text and leaves out the pale fringe of
                    // smoothed edges.
                    if (p[0] + p[1] + p[2] < 3 * 128) {
                        end = x;
                        break;
                    }
                }
            ends.push_back(end);
        }
        return ends;
    };
    const std::vector<int> justifiedEnds = lineEnds(justified, 250);
    const std::vector<int> raggedEnds = lineEnds(ragged, -250);
    ASSERT_GE(justifiedEnds.size(), 3u);
    for (std::size_t i = 0; i < justifiedEnds.size(); ++i) {
        // The ink of a character can stop a little short of the edge of its box, so up to 12
        // columns are allowed before the edge at 600, but none beyond it.
        EXPECT_GE(justifiedEnds[i], 588) << "justified line " << i;
        EXPECT_LE(justifiedEnds[i], 600) << "justified line " << i;
    }
    // The copy without the modifier is the control: at least two of its lines must end before
    // column 585, or the paragraph would fill its lines by itself and the check above would prove
    // nothing.
    int shortLines = 0;
    for (int end : raggedEnds)
        shortLines += end < 585 ? 1 : 0;
    EXPECT_GE(shortLines, 2) << "the paragraph is ragged without the modifier";
    SDL_FreeSurface(shot);
}

} // namespace
} // namespace game::test
