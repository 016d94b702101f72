/*
 * Shapes parsed markup into one glyph per UTF-16 unit, breaks the glyphs into lines, measures the
 * lines and stacks them down from an aligned top edge as quads. Lines are half-open index ranges
 * into the glyph list, so surrogates and line breaks keep an entry there even though they have no
 * width. BreakLines tracks widths just to find the breaks; MeasureLines then replaces them with
 * the widths used for alignment. A second, unwrapped run of BreakLines gives the preferred width.
 */
#include "Font/TextLayout.h"

#include "Font/FontLibrary.h"
#include "Text/Utf.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

struct Glyph {
    StyledUnit style;
    char32_t codepoint = 0; // 0 for a trailing surrogate and for '\n'
    float advance = 0;
};

struct Line {
    size_t begin = 0;
    size_t end = 0; // one past the last glyph, including a closing '\n'
    float width = 0;
    // Distance from the top of the line down to its baseline, taken from the largest font size in
    // the line.
    float ascent = 0;
    float skip = 0;
};

// Hangul syllables fall outside these ranges, so Korean text breaks at spaces, not between any two
// characters.
bool IsCjk(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}

// A surrogate pair puts its whole codepoint and advance on the first unit and zero on the second,
// so its width counts once: D842 DFB7 becomes U+20BB7 followed by 0. An unpaired surrogate keeps
// its own value as codepoint.
std::vector<Glyph> Shape(const std::vector<StyledUnit>& units)
{
    FontLibrary& fonts = FontLibrary::Shared();
    std::vector<Glyph> glyphs(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        glyphs[i].style = units[i];
        const char16_t c = units[i].unit;
        char32_t cp = c;
        if (IsLowSurrogate(c) && i > 0 && IsHighSurrogate(units[i - 1].unit))
            cp = 0;
        else if (IsHighSurrogate(c) && i + 1 < units.size() && IsLowSurrogate(units[i + 1].unit))
            cp = CombineSurrogates(c, units[i + 1].unit);
        // A carriage return takes no width and does not end a line, so "\r\n" makes a single
        // break.
        if (c == u'\n' || c == u'\r')
            cp = 0;
        glyphs[i].codepoint = cp;
        if (cp != 0)
            glyphs[i].advance = fonts.Advance(cp, units[i].fontSize, units[i].bold);
    }
    return glyphs;
}

// Japanese line-breaking rules: closing brackets, small kana, marks and punctuation never start a line,
// opening brackets never end one.
bool NeverStartsLine(char32_t c)
{
    constexpr std::u32string_view marks = U"、。，．・：；？！ー―‐〜…‥」』）］｝〕〉》】〙〗〟’”"
                                          U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
                                          U"々〻ゝゞヽヾ)]},.!?:;%";
    return marks.find(c) != std::u32string_view::npos;
}

bool NeverEndsLine(char32_t c)
{
    constexpr std::u32string_view marks = U"「『（［｛〔〈《【〘〖〝‘“([{";
    return marks.find(c) != std::u32string_view::npos;
}

// Both comparisons are strict because a break falls before the glyph: a span [3, 7) forbids breaks
// before 4, 5 and 6 but allows them before 3 and 7.
bool InsideSpan(int sourceIndex, const std::vector<TextSpan>& spans)
{
    return std::any_of(spans.begin(), spans.end(),
        [sourceIndex](const TextSpan& span) { return span.begin < sourceIndex && sourceIndex < span.end; });
}

// A line may break before glyph i when it follows a space or either side is CJK, the Japanese
// line-breaking rules allow it and no kept-together span holds it.
bool CanBreakBefore(const std::vector<Glyph>& glyphs, size_t i, const std::vector<TextSpan>& keepTogether)
{
    if (i == 0)
        return false;
    // Looks past a trailing surrogate, whose codepoint is 0, to the character the pair stands for.
    const char32_t previous =
        glyphs[i - 1].codepoint == 0 && i >= 2 ? glyphs[i - 2].codepoint : glyphs[i - 1].codepoint;
    const char32_t current = glyphs[i].codepoint;
    if (current == 0 || NeverStartsLine(current) || NeverEndsLine(previous)
        || InsideSpan(glyphs[i].style.sourceIndex, keepTogether))
        return false;
    return previous == U' ' || previous == U'\u3000' || IsCjk(previous) || IsCjk(current);
}

// Greedy breaking: each line takes glyphs until one no longer fits, then ends at the last allowed
// break. There is at least one line, even for empty text, and a closing '\n' leaves an empty line
// after it.
std::vector<Line> BreakLines(
    const std::vector<Glyph>& glyphs, float maxWidth, bool wrap, const std::vector<TextSpan>& keepTogether = {})
{
    std::vector<Line> lines;
    Line line;
    size_t lastBreak = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (g.style.unit == u'\n') {
            line.end = i + 1;
            lines.push_back(line);
            line = Line {i + 1, i + 1};
            lastBreak = i + 1;
            continue;
        }
        if (CanBreakBefore(glyphs, i, keepTogether))
            lastBreak = i;
        // The 0.01 absorbs rounding in the summed advances. A plain space may hang over the edge,
        // since MeasureLines takes trailing spaces off the width again.
        const bool overflows = wrap && line.width + g.advance > maxWidth + 0.01f && g.codepoint != U' ';
        // Without the second test a glyph wider than the box would push an empty line in front of
        // itself.
        if (overflows && i > line.begin) {
            // With no allowed break in the line the cut falls right before this glyph. With
            // advances of 1 and width 5, "aa bbb" overflows at index 5, cuts at 3 and carries a
            // width of 2 for the two glyphs moved down.
            const size_t cut = lastBreak > line.begin ? lastBreak : i;
            line.end = cut;
            lines.push_back(line);
            line = Line {cut, cut};
            for (size_t j = cut; j < i; ++j)
                line.width += glyphs[j].advance;
            lastBreak = cut;
        }
        line.width += g.advance;
    }
    line.end = glyphs.size();
    lines.push_back(line);
    return lines;
}

void MeasureLines(std::vector<Line>& lines, const std::vector<Glyph>& glyphs, const TextSettings& settings)
{
    FontLibrary& fonts = FontLibrary::Shared();
    for (Line& line : lines) {
        // An empty line has no glyph to take a size from and uses the base size, so it keeps its
        // height. Other lines start from 0, so text made smaller by tags can give a lower line.
        int size = line.end > line.begin ? 0 : settings.style.fontSize;
        float width = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            size = std::max(size, glyphs[i].style.fontSize);
            width += glyphs[i].advance;
        }
        // Trailing spaces of a wrapped line do not push it out of its alignment.
        for (size_t i = line.end; i > line.begin && (glyphs[i - 1].codepoint == U' ' || glyphs[i - 1].codepoint == 0);
             --i)
            width -= glyphs[i - 1].advance;
        const FontMetrics metrics = fonts.Metrics(size, settings.style.bold);
        line.width = width;
        line.ascent = metrics.ascent;
        line.skip = metrics.lineSkip;
    }
}

// Column and Row rely on the order of TextAnchor, three columns to a row: MiddleRight is 5, so its
// column is 2 * 0.5 = 1 and its row 1 * 0.5 = 0.5.
float Column(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }

float Row(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

} // namespace

TextLayoutResult TextLayout::Layout(const std::u16string& text, const TextSettings& settings)
{
    TextLayoutResult result;
    const std::vector<Glyph> glyphs = Shape(RichText::Parse(text, settings.style, settings.richText));
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    std::vector<Line> lines = BreakLines(glyphs, settings.width, wrap, settings.keepTogether);
    MeasureLines(lines, glyphs, settings);

    std::vector<float> lineTops;
    float height = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        lineTops.push_back(height);
        // Spacing applies between lines and not below the last. Three lines with skip 20 and
        // spacing 1.5 start at 0, 30 and 60 and are 80 high in total.
        height += i + 1 < lines.size() ? lines[i].skip * settings.lineSpacing : lines[i].skip;
    }
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        // Keeps whole lines while their bottom fits, with half a unit of tolerance. In a box 50
        // high the lines above end at 20, 50 and 80, so two stay and the height becomes 50, which
        // the alignment below then uses.
        size_t kept = 0;
        while (kept < lines.size() && lineTops[kept] + lines[kept].skip <= settings.height + 0.5f)
            ++kept;
        lines.resize(kept);
        height = kept == 0 ? 0 : lineTops[kept - 1] + lines[kept - 1].skip;
    }
    result.lineCount = static_cast<int>(lines.size());
    result.preferredHeight = height;
    // Runs over the full glyph list, so truncated lines still count, and so do trailing spaces, as
    // these widths do not pass through MeasureLines.
    for (const Line& line : BreakLines(glyphs, 0, false))
        result.preferredWidth = std::max(result.preferredWidth, line.width);

    FontLibrary& fonts = FontLibrary::Shared();
    // For a box from 0 to 100 and text 80 high, the top is 100, 90 or 80 for upper, middle and
    // lower. Text taller than the box makes the difference negative, so middle alignment spills
    // equally at both ends.
    const float top = settings.bottom + settings.height - (settings.height - height) * Row(settings.alignment);
    result.quads.reserve(glyphs.size());
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float x = settings.left + (settings.width - line.width) * Column(settings.alignment);
        const float baseline = top - lineTops[l] - line.ascent;
        result.lineStarts.push_back(static_cast<int>(result.quads.size()));
        for (size_t i = line.begin; i < line.end; ++i) {
            const Glyph& g = glyphs[i];
            // Each cell uses the metrics of its own glyph but hangs from the shared baseline, so
            // mixed sizes in one line stand level.
            const FontMetrics m = fonts.Metrics(g.style.fontSize, g.style.bold);
            const float cellTop = baseline + m.ascent;
            const float cellBottom = cellTop - m.height;
            GlyphQuad quad;
            quad.corners[0] = {x, cellTop};
            quad.corners[1] = {x + g.advance, cellTop};
            quad.corners[2] = {x + g.advance, cellBottom};
            quad.corners[3] = {x, cellBottom};
            quad.codepoint = g.codepoint;
            quad.fontSize = g.style.fontSize;
            quad.bold = g.style.bold;
            quad.color = g.style.color;
            quad.sourceIndex = g.style.sourceIndex;
            result.quads.push_back(quad);
            x += g.advance;
        }
    }
    return result;
}

} // namespace engine
