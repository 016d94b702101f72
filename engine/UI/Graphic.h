#pragma once
// The base of everything the UI draws: a colour, a raycast-target switch, and a cross-fade tint that
// the selectables animate. World space is screen pixels with y up, as the canvases lay it out.
#include "Core/Behaviour.h"
#include "Math/Color.h"
#include "Math/Rect.h"
#include "Render/Digest.h"
#include "Render/Painter.h"
#include "Render/ScreenMapping.h"
#include "UI/UIDrawContext.h"

namespace engine {

class Canvas;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    virtual void SetColor(Color value);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // Tints the graphic towards a colour over a duration (0: at once), on real or game time.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // The cross-fade tint at this moment; the graphic draws color() times this.
    Color tint() const;
    Color drawColor() const { return color_ * tint(); }

    Canvas* canvas() const;
    // Marks the mesh for rebuilding at the next layout pass.
    void SetVerticesDirty() { verticesDirty_ = true; }
    bool verticesDirty() const { return verticesDirty_; }
    // Rebuilds the mesh when dirty (texts lay out here); the layout pass calls it.
    virtual void Rebuild() { verticesDirty_ = false; }

    virtual void Draw(UIDrawContext& context) = 0;
    // Adds everything Draw depends on besides placement, clip and group alpha: the colour and tint here,
    // a derived graphic's content in its override. A frame whose digests agree with the last one is not drawn.
    virtual void AddDrawState(Digest& digest) const { digest.Add(drawColor()); }
    // Whether a screen point (pixels, y up) hits the graphic; its rectangle by default.
    virtual bool HitTest(Vector2 screenPoint) const;

    // The world rectangle (y up); the mapping from local space to screen pixels (y down).
    Rect WorldRect() const;
    ScreenMapping MappingFor(int screenHeight) const;
    ScreenRect ScreenRectFor(int screenHeight) const;

    // A colour in 8-bit channels, its alpha times alpha (for drawing into pixels).
    static SDL_Color ToSdl(Color color, float alpha);

private:
    struct Fade {
        Color from {1, 1, 1, 1};
        Color to {1, 1, 1, 1};
        float start = 0;
        float duration = 0;
        bool realTime = true;
    };

    Color color_ {1, 1, 1, 1};
    bool raycastTarget_ = true;
    bool verticesDirty_ = true;
    Fade fade_;
};

} // namespace engine
