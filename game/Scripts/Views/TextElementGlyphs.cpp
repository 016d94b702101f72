/*
 * Traces drawn glyphs back to the text elements they came from. Measure numbers the UTF-16 units
 * by element, then uses the source index of each glyph quad to add that quad's box to its element.
 * Quad q is paired with the six vertices from q * 6, so the stream must keep the order of
 * glyphQuads.
 */
#include "Views/TextElementGlyphs.h"

#include "Text/TextElements.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::size_t VerticesPerQuad = 6;

// For each UTF-16 unit of text, the index of the text element it belongs to.
std::vector<int> ElementOfEachUnit(std::u16string_view text)
{
    // For "a" followed by "e" and a combining accent, the result is {0, 1, 1}.
    std::vector<int> elementOf(text.size(), 0);
    int element = 0;
    for (std::u16string_view piece : engine::TextElements::Split(text)) {
        const auto start = static_cast<std::size_t>(piece.data() - text.data());
        std::fill_n(elementOf.begin() + static_cast<std::ptrdiff_t>(start), piece.size(), element);
        ++element;
    }
    return elementOf;
}

// The y axis points up, so top takes the larger y and bottom the smaller.
ElementGlyph QuadBox(const engine::UIVertex* quad)
{
    // Vertex 0 is the top-left corner and vertex 2 the bottom-right one.
    return {std::min(quad[0].position.x, quad[2].position.x), std::max(quad[0].position.x, quad[2].position.x),
        std::max(quad[0].position.y, quad[2].position.y), std::min(quad[0].position.y, quad[2].position.y)};
}

void Join(std::optional<ElementGlyph>& box, const ElementGlyph& quad)
{
    // The first quad is copied, since joining it to a zeroed box would stretch the result to the
    // origin.
    if (!box) {
        box = quad;
        return;
    }
    box->left = std::min(box->left, quad.left);
    box->right = std::max(box->right, quad.right);
    box->top = std::max(box->top, quad.top);
    box->bottom = std::min(box->bottom, quad.bottom);
}

} // namespace

std::vector<std::optional<ElementGlyph>> TextElementGlyphs::Measure(
    engine::Text& text, const std::vector<engine::UIVertex>& stream)
{
    const std::u16string& source = text.text();
    const std::vector<int> elementOf = ElementOfEachUnit(source);
    // The last unit belongs to the last element, so {0, 1, 1} gives 1 + 1 = 2 elements.
    const int elementCount = elementOf.empty() ? 0 : elementOf.back() + 1;
    std::vector<std::optional<ElementGlyph>> boxes(static_cast<std::size_t>(elementCount));
    const std::vector<engine::GlyphQuad>& quads = text.glyphQuads();
    // The shorter source sets the limit, and the division drops an incomplete quad: 20 vertices
    // hold 3 quads.
    const std::size_t count = std::min(quads.size(), stream.size() / VerticesPerQuad);
    for (std::size_t q = 0; q < count; ++q) {
        const auto unit = static_cast<std::size_t>(quads[q].sourceIndex);
        // A quad whose source index lies outside the text belongs to no element.
        if (unit >= elementOf.size())
            continue;
        Join(boxes[static_cast<std::size_t>(elementOf[unit])], QuadBox(&stream[q * VerticesPerQuad]));
    }
    return boxes;
}

int TextElementGlyphs::ElementOfUnit(std::u16string_view text, std::size_t unit)
{
    int element = 0;
    for (std::u16string_view piece : engine::TextElements::Split(text)) {
        const auto end = static_cast<std::size_t>(piece.data() - text.data()) + piece.size();
        // Pieces come in text order, so the first end beyond the unit marks its element. With ends
        // 1 and 3, unit 2 is in element 1 and unit 3 gives the count, 2.
        if (unit < end)
            return element;
        ++element;
    }
    return element;
}

} // namespace game
