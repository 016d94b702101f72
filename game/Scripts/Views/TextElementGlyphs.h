#pragma once
// Where each character of a laid-out text is drawn, counted in text elements: a character outside the
// basic plane (two UTF-16 units, two glyph quads) or a base with its combining marks is one entry.
// Read from the vertex stream that a text's mesh modifiers see (six vertices per glyph quad).
#include "Math/Vector2.h"
#include "UI/Text.h"
#include "UI/UIVertex.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

struct ElementGlyph {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    engine::Vector2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

class TextElementGlyphs final {
public:
    // One entry per text element of text.text(): the box of its glyph quads in the text's local space,
    // or empty when it draws none (a rich-text tag, a line truncated away).
    static std::vector<std::optional<ElementGlyph>> Measure(
        engine::Text& text, const std::vector<engine::UIVertex>& stream);
    // The text element that holds UTF-16 unit `unit` of text; the element count when past the end.
    static int ElementOfUnit(std::u16string_view text, std::size_t unit);
};

} // namespace game
