#pragma once
// A mesh modifier beside a text label: spreads the characters of every line over the element's full
// width, flush with both edges (bothEnds) or with equal gaps before, between and after them. A label
// with a line as wide as the element or wider keeps its ordinary layout.
#include "Core/Behaviour.h"
#include "Core/Ref.h"
#include "UI/IMeshModifier.h"
#include "UI/Text.h"
#include "UI/UIVertex.h"

#include <vector>

namespace game {

class JustifyText : public engine::Behaviour, public engine::IMeshModifier {
public:
    // The characters of one line that are spread: glyph quads start .. start + count - 1.
    struct LineInfo {
        int start = 0;
        int count = 0;
    };

    bool bothEnds = false;
    engine::Ref<engine::Text> targetText;

    engine::Text* textComponent() const { return targetText.get(); }
    float width() const { return transform().sizeDelta().x; }

    void ModifyMesh(std::vector<engine::UIVertex>& stream) override;

    // The lines of the label's current layout; a line break or the spaces at which a line wraps end
    // the line and are not spread.
    std::vector<LineInfo> GetLineInfo() const;
    // The right edge of the last glyph minus the left edge of the first; 0 for fewer than one glyph.
    static float TextWidth(const std::vector<engine::UIVertex>& vertices);

    // Spreads the lines of a stream of six vertices per character. joinsPrevious (empty, or one flag
    // per character) marks characters drawn as part of the one before (the second half of a surrogate
    // pair, a combining mark): they move with it. Leaves the stream untouched and returns false when
    // a line is at least width wide or lies outside the stream.
    static bool Spread(std::vector<engine::UIVertex>& stream, const std::vector<LineInfo>& lines, float width,
        bool bothEnds, const std::vector<bool>& joinsPrevious = {});

private:
    std::vector<bool> JoinsPrevious() const;
};

} // namespace game
