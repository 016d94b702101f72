#pragma once
// A UI text: UTF-16 text with size, colour, alignment, wrapping, line spacing and rich text. Its glyph
// quads (one per UTF-16 unit of visible text, in text order) are rebuilt when something changes; mesh
// modifiers on the object then see the six-vertex-per-quad stream.
#include "Font/TextLayout.h"
#include "Font/TextPainter.h"
#include "Sprites/Sprite.h"
#include "UI/Graphic.h"
#include "UI/ILayoutElement.h"
#include "UI/UIVertex.h"

#include <string>
#include <vector>

namespace engine {

enum class FontStyle { Normal, Bold };

class Text : public Graphic, public ILayoutElement {
public:
    const std::u16string& text() const { return text_; }
    void SetText(std::u16string value);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int value);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle value);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor value);
    HorizontalWrapMode horizontalOverflow() const { return horizontal_; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode verticalOverflow() const { return vertical_; }
    void SetVerticalOverflow(VerticalWrapMode value);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value);
    // Spans of the text (UTF-16 positions) that a wrap keeps on one line; cleared with every SetText.
    const std::vector<TextSpan>& keepTogether() const { return keepTogether_; }
    void SetKeepTogether(std::vector<TextSpan> spans);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool value);
    void SetColor(Color value) override;

    // The laid-out glyph quads and the vertex stream as the mesh modifiers left it (rebuilt first when
    // stale).
    const std::vector<GlyphQuad>& glyphQuads();
    const std::vector<UIVertex>& vertexStream();
    int lineCount();
    // Index in glyphQuads() of each line's first glyph, first line first.
    const std::vector<int>& lineStarts();

    void Rebuild() override;
    void Draw(UIDrawContext& context) override;
    void AddDrawState(Digest& digest) const override;

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnEnable() override { SetVerticesDirty(); }

private:
    TextSettings Settings() const;
    bool IsStale() const;
    void RunModifiers();
    // Draws the whole text as one picture composed at screen resolution; false when it cannot be.
    bool DrawComposed(Painter& painter, const ScreenMapping& mapping, float alpha, const TextOutline* outline);

    std::u16string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical_ = VerticalWrapMode::Overflow;
    float lineSpacing_ = 1;
    bool richText_ = true;
    std::vector<TextSpan> keepTogether_;

    TextLayoutResult layout_;
    std::vector<UIVertex> stream_;
    Rect builtRect_ {-1, -1, -1, -1};
    unsigned version_ = 0; // bumped by every rebuild

    struct ComposedKey {
        unsigned version = 0;
        float scale = 0;
        bool hasOutline = false;
        TextOutline outline;
        bool operator==(const ComposedKey& o) const
        {
            return version == o.version && scale == o.scale && hasOutline == o.hasOutline &&
                (!hasOutline ||
                    (outline.color.r == o.outline.color.r && outline.color.g == o.outline.color.g &&
                        outline.color.b == o.outline.color.b && outline.color.a == o.outline.color.a &&
                        outline.distanceX == o.outline.distanceX && outline.distanceY == o.outline.distanceY));
        }
    };
    ComposedKey composedKey_;
    SpritePtr composed_;
    int composedOffsetX_ = 0;
    int composedOffsetY_ = 0;
};

} // namespace engine
