/*
 * Paints a flat shape as a single textured quad, using a sprite rasterised at screen pixel size
 * and kept between frames. Draw gathers the pixel size and the shape settings into a key, and
 * Rasterise runs again only when that key differs from the cached one. Tint and group alpha go
 * into the quad instead of the key, so a fade reuses the picture.
 */
#include "UI/Shape.h"

#include "Core/GameObject.h"
#include "Render/PixelCanvas.h"

#include <cmath>

namespace engine {

SpritePtr Shape::Rasterise(const Key& key, float pixelsPerUnit) const
{
    PixelCanvas canvas(key.width, key.height);
    const float w = static_cast<float>(key.width), h = static_cast<float>(key.height);
    const float line = key.outlineWidth * pixelsPerUnit;
    const SDL_Color fill = ToSdl(key.fill, 1), outline = ToSdl(key.outline, 1);
    const float radius = key.type == ShapeType::RoundedRectangle ? key.radius * pixelsPerUnit : 0.0f;
    if (key.type == ShapeType::Ellipse) {
        canvas.FillEllipse({w / 2, h / 2}, w / 2 - line / 2, h / 2 - line / 2, fill);
        if (line > 0)
            canvas.StrokeEllipse({w / 2, h / 2}, w / 2 - line / 2, h / 2 - line / 2, line, outline);
    } else {
        // With w = 100, a line of 4 and a radius of 12, the path starts at 2, is 96 wide and has a
        // corner radius of 10. The max keeps the radius at 0 for a plain rectangle, where it would
        // be -2.
        canvas.FillRoundedRect(line / 2, line / 2, w - line, h - line, std::max(radius - line / 2, 0.0f), fill);
        if (line > 0)
            canvas.StrokeRoundedRect(
                line / 2, line / 2, w - line, h - line, std::max(radius - line / 2, 0.0f), line, outline);
    }
    return std::make_shared<Sprite>("shape", canvas.Release());
}

void Shape::Draw(UIDrawContext& context)
{
    const SDL_Color tint = ToSdl(drawColor(), context.groupAlpha);
    if (tint.a == 0)
        return;
    const ScreenRect screen = ScreenRectFor(context.screenHeight);
    const Rect local = transform().rect();
    if (screen.w < 1 || screen.h < 1 || local.width <= 0)
        return;
    const float pixelsPerUnit = screen.w / local.width;
    const Key key {static_cast<int>(std::ceil(screen.w)), static_cast<int>(std::ceil(screen.h)), type_, fill_, outline_,
        outlineWidth_, cornerRadius_};
    if (cached_ == nullptr || !(key == cachedKey_)) {
        cached_ = Rasterise(key, pixelsPerUnit);
        cachedKey_ = key;
    }
    const SDL_FPoint corners[4] = {{screen.x, screen.y}, {screen.x + screen.w, screen.y},
        {screen.x + screen.w, screen.y + screen.h}, {screen.x, screen.y + screen.h}};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    context.painter.Quad(cached_->Texture(), corners, uv, tint);
}

void Shape::AddDrawState(Digest& digest) const
{
    Graphic::AddDrawState(digest);
    // The setters only store their values, so a change of shape shows up through this digest.
    digest.Add(type_).Add(fill_).Add(outline_).Add(outlineWidth_).Add(cornerRadius_);
}

} // namespace engine
