#pragma once
// A sprite (or a plain colour when there is none) filling the rectangle: stretched (simple), with its
// border kept unscaled (sliced), or repeated at its own size (tiled).
#include "Sprites/Sprite.h"
#include "UI/Graphic.h"
#include "UI/ILayoutElement.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled };

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr value) { sprite_ = std::move(value); }
    // Shown instead of sprite() while set (sprite-swap transitions).
    const SpritePtr& overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void SetOverrideSprite(SpritePtr value) { overrideSprite_ = std::move(value); }
    Type type() const { return type_; }
    void SetType(Type value) { type_ = value; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value) { fillCenter_ = value; }
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Draw(UIDrawContext& context) override;
    void AddDrawState(Digest& digest) const override;

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    // Draws the sprite stretched (or sliced) once into a picture of the exact screen size and blits that:
    // the software renderer blits unscaled pictures far faster than it stretches them.
    bool DrawBaked(UIDrawContext& context, const Rect& local, SDL_Color color, Sprite& sprite);
    void DrawSimple(UIDrawContext& context, const Rect& local, SDL_Color color, Sprite* sprite);
    void DrawSliced(UIDrawContext& context, const Rect& local, SDL_Color color, Sprite& sprite);
    void DrawTiled(UIDrawContext& context, const Rect& local, SDL_Color color, Sprite& sprite);

    SpritePtr sprite_;
    SpritePtr overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;

    struct BakeKey {
        const Sprite* sprite = nullptr;
        int width = 0, height = 0;
        Type type = Type::Simple;
        bool fillCenter = true;
        float pixelsPerUnit = 1;
        bool operator==(const BakeKey&) const = default;
    };
    BakeKey bakedKey_;
    SpritePtr baked_;
    int bakedOpaqueInset_ = -1;
};

} // namespace engine
