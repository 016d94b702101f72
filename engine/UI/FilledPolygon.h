#pragma once
// A filled polygon with an outline (the radar chart), its points in the object's local space. Drawn
// anti-aliased at screen resolution and cached until the points or colours change.
#include "Math/Vector2.h"
#include "Sprites/Sprite.h"
#include "UI/Graphic.h"

#include <vector>

namespace engine {

class FilledPolygon final : public Graphic {
public:
    FilledPolygon() { SetRaycastTarget(false); }

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> value) { points_ = std::move(value); }
    Color fillColor() const { return fill_; }
    void SetFillColor(Color value) { fill_ = value; }
    Color outlineColor() const { return outline_; }
    void SetOutlineColor(Color value) { outline_ = value; }
    float outlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float value) { outlineWidth_ = value; }

    void Draw(UIDrawContext& context) override;
    void AddDrawState(Digest& digest) const override;

private:
    struct Key {
        std::vector<Vector2> points;
        Color fill, outline;
        float width = 0;
        float scaleX = 0, scaleY = 0;
        bool operator==(const Key&) const = default;
    };

    std::vector<Vector2> points_;
    Color fill_ {0.5f, 0.5f, 0.5f, 0.5f};
    Color outline_ = Color::black();
    float outlineWidth_ = 2;
    Key cachedKey_;
    SpritePtr cached_;
    float originX_ = 0, originY_ = 0; // top-left of the cached picture, relative to the local origin on screen
};

} // namespace engine
