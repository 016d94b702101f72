/*
 * Justifies a label by shifting glyph vertices to the right by an offset that grows along each
 * line. ModifyMesh takes the line ranges and the joined-character flags from the label's current
 * layout and hands them to Spread, which does the arithmetic. Quad i of the label owns stream
 * vertices 6i to 6i + 5, and this shared indexing ties the layout to the mesh.
 */
#include "Views/JustifyText.h"

#include "Text/TextElements.h"

#include <cstddef>

namespace game {

namespace {

constexpr std::size_t VerticesPerCharacter = 6;

bool EndsLine(char16_t unit) { return unit == u'\n' || unit == u'\r' || unit == u' '; }

// The unit of the label's text that a glyph quad draws.
char16_t SourceUnit(const std::u16string& text, const engine::GlyphQuad& quad)
{
    // A negative index becomes a huge unsigned value, so the one bounds check covers both ends;
    // the zero unit returned then doesn't end a line.
    const auto index = static_cast<std::size_t>(quad.sourceIndex);
    return index < text.size() ? text[index] : u'\0';
}

} // namespace

void JustifyText::ModifyMesh(std::vector<engine::UIVertex>& stream)
{
    if (textComponent() == nullptr)
        return;
    Spread(stream, GetLineInfo(), width(), bothEnds, JoinsPrevious());
}

// Each line runs to the next line's start, then loses its trailing blanks and breaks. If "ab \ncd"
// has a quad per unit and starts 0 and 4, the result is {0, 2} and {4, 2}. A line of nothing but
// spaces gets count 0, which Spread skips.
std::vector<JustifyText::LineInfo> JustifyText::GetLineInfo() const
{
    std::vector<LineInfo> lines;
    engine::Text* text = textComponent();
    if (text == nullptr)
        return lines;
    const std::vector<engine::GlyphQuad>& quads = text->glyphQuads();
    const std::vector<int>& starts = text->lineStarts();
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const int start = starts[i];
        int end = i + 1 < starts.size() ? starts[i + 1] : static_cast<int>(quads.size());
        while (end > start && EndsLine(SourceUnit(text->text(), quads[static_cast<std::size_t>(end - 1)])))
            --end;
        lines.push_back({start, end - start});
    }
    return lines;
}

// Needs a label, which ModifyMesh checks before calling.
std::vector<bool> JustifyText::JoinsPrevious() const
{
    engine::Text* text = textComponent();
    const std::vector<engine::GlyphQuad>& quads = text->glyphQuads();
    const std::u16string& source = text->text();
    std::vector<bool> elementStarts(source.size(), false);
    // The pointer difference gives an element's index only because the elements are views into
    // source itself; splitting a temporary copy would break it.
    for (std::u16string_view element : engine::TextElements::Split(source))
        elementStarts[static_cast<std::size_t>(element.data() - source.data())] = true;
    std::vector<bool> joins(quads.size(), false);
    for (std::size_t q = 0; q < quads.size(); ++q) {
        const auto index = static_cast<std::size_t>(quads[q].sourceIndex);
        joins[q] = q > 0 && index < source.size() && !elementStarts[index];
    }
    return joins;
}

float JustifyText::TextWidth(const std::vector<engine::UIVertex>& vertices)
{
    if (vertices.size() < VerticesPerCharacter)
        return 0;
    // The third vertex from the end is the fourth of the last glyph's six, taken as its right
    // edge.
    return vertices[vertices.size() - 3].position.x - vertices[0].position.x;
}

bool JustifyText::Spread(std::vector<engine::UIVertex>& stream, const std::vector<LineInfo>& lines, float width,
    bool bothEnds, const std::vector<bool>& joinsPrevious)
{
    const auto joins = [&](std::size_t character) {
        return character < joinsPrevious.size() && joinsPrevious[character];
    };
    // Shifts go into a copy, so a later line that fails leaves the stream as it was, even after
    // earlier lines were spread.
    std::vector<engine::UIVertex> out = stream;
    for (const LineInfo& line : lines) {
        if (line.count <= 0)
            continue;
        const auto first = static_cast<std::size_t>(line.start);
        const std::size_t last = first + static_cast<std::size_t>(line.count); // one past
        // Checked before the iterators below are formed, as they would otherwise point outside the
        // stream.
        if (line.start < 0 || last * VerticesPerCharacter > stream.size())
            return false;
        const auto begin = stream.begin() + static_cast<std::ptrdiff_t>(first * VerticesPerCharacter);
        const auto end = stream.begin() + static_cast<std::ptrdiff_t>(last * VerticesPerCharacter);
        const float w = TextWidth(std::vector<engine::UIVertex>(begin, end));
        if (w >= width)
            return false;

        // Glyph k of the line is characters glyphStarts[k] up to the next glyph's first.
        std::vector<std::size_t> glyphStarts;
        for (std::size_t c = first; c < last; ++c)
            if (c == first || !joins(c))
                glyphStarts.push_back(c);
        const std::size_t n = glyphStarts.size();
        const std::size_t firstToMove = bothEnds ? 1 : 0;
        if (firstToMove >= n)
            continue;
        const float gap = (width - w) / static_cast<float>(bothEnds ? n - 1 : n + 1);
        float offset = 0;
        for (std::size_t k = firstToMove; k < n; ++k) {
            offset += gap;
            const std::size_t glyphEnd = k + 1 < n ? glyphStarts[k + 1] : last;
            for (std::size_t v = glyphStarts[k] * VerticesPerCharacter; v < glyphEnd * VerticesPerCharacter; ++v)
                out[v].position.x += offset;
        }
    }
    stream = std::move(out);
    return true;
}

} // namespace game
