#pragma once
// A flat 2D shape filling the rectangle (button bodies): rectangle, rounded rectangle or ellipse, with
// a fill and an outline colour. Drawn anti-aliased at screen resolution and cached until it changes.
#include "Sprites/Sprite.h"
#include "UI/Graphic.h"

namespace engine {

class Shape final : public Graphic {
public:
    enum class ShapeType { Rectangle, RoundedRectangle, Ellipse };

    ShapeType shapeType() const { return type_; }
    void SetShapeType(ShapeType value) { type_ = value; }
    Color fillColor() const { return fill_; }
    void SetFillColor(Color value) { fill_ = value; }
    Color outlineColor() const { return outline_; }
    void SetOutlineColor(Color value) { outline_ = value; }
    float outlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float value) { outlineWidth_ = value; }
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float value) { cornerRadius_ = value; }

    void Draw(UIDrawContext& context) override;
    void AddDrawState(Digest& digest) const override;

private:
    struct Key {
        int width = 0, height = 0;
        ShapeType type = ShapeType::Rectangle;
        Color fill, outline;
        float outlineWidth = 0, radius = 0;
        bool operator==(const Key&) const = default;
    };
    SpritePtr Rasterise(const Key& key, float pixelsPerUnit) const;

    ShapeType type_ = ShapeType::Rectangle;
    Color fill_ {1, 1, 1, 1};
    Color outline_ {0, 0, 0, 1};
    float outlineWidth_ = 0;
    float cornerRadius_ = 12;
    Key cachedKey_;
    SpritePtr cached_;
};

} // namespace engine
