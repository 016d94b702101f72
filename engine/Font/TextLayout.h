#pragma once
// Lays out a UI text into glyph quads: one quad per UTF-16 unit of visible text, in text order (tags
// make none), in the text's local space (y up, relative to its pivot). A quad is a glyph cell: the
// pen advance wide and the font's height tall.
#include "Font/RichText.h"

#include <SDL2/SDL.h>

#include <string>
#include <vector>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// Positions [begin, end) in the marked-up text whose glyphs stay on one line.
struct TextSpan {
    int begin = 0;
    int end = 0;
    bool operator==(const TextSpan&) const = default;
};

struct TextSettings {
    TextStyle style;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    float lineSpacing = 1.0f;
    bool richText = true;
    // The box to lay out in, local to the pivot, y up.
    float left = 0;
    float bottom = 0;
    float width = 0;
    float height = 0;
    std::vector<TextSpan> keepTogether; // no line break falls inside these
};

struct GlyphQuad {
    SDL_FPoint corners[4] {}; // top left, top right, bottom right, bottom left; local, y up
    char32_t codepoint = 0; // 0 for the second unit of a surrogate pair and for line breaks
    int fontSize = 0;
    bool bold = false;
    SDL_Color color {};
    int sourceIndex = 0; // position in the marked-up text
};

struct TextLayoutResult {
    std::vector<GlyphQuad> quads;
    std::vector<int> lineStarts; // index in quads of each line's first glyph
    int lineCount = 0;
    float preferredWidth = 0; // widest line without wrapping
    float preferredHeight = 0; // height of all lines as wrapped in the box
};

class TextLayout final {
public:
    static TextLayoutResult Layout(const std::u16string& text, const TextSettings& settings);
};

} // namespace engine
