/*
 * Draws a polygon by rasterizing it on the CPU into a sprite and placing that sprite as a textured
 * quad. The sprite is kept between draws and rebuilt only when the shape, colours, outline or
 * screen scale change. Position and tint are applied to the quad, so moving or fading the polygon
 * reuses the same picture.
 */
#include "UI/FilledPolygon.h"

#include "Core/GameObject.h"
#include "Render/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FilledPolygon::Draw(UIDrawContext& context)
{
    if (points_.size() < 2)
        return;
    const SDL_Color tint = ToSdl(drawColor(), context.groupAlpha);
    if (tint.a == 0)
        return;
    const ScreenMapping mapping = MappingFor(context.screenHeight);
    // Holds everything that alters the baked pixels; an input missing from it would leave a stale
    // sprite on screen.
    Key key {points_, fill_, outline_, outlineWidth_, mapping.scaleX, mapping.scaleY};
    if (cached_ == nullptr || !(key == cachedKey_)) {
        // Offsets in screen pixels from the local origin, y down.
        std::vector<Point2> pixels;
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (const Vector2& p : points_) {
            // The y axis is flipped because local space points up and screen pixels point down.
            const Point2 q {p.x * mapping.scaleX, -p.y * mapping.scaleY};
            pixels.push_back(q);
            minX = std::min(minX, q.x), minY = std::min(minY, q.y), maxX = std::max(maxX, q.x),
            maxY = std::max(maxY, q.y);
        }
        // Leaves room around the points for the outline and soft edges, so the stroke is not cut
        // at the picture's border.
        const float margin = outlineWidth_ * std::abs(mapping.scaleX) + 2;
        // Rounded down to whole pixels: a minimum of 3.4 with a margin of 4 gives -0.6 and an
        // origin of -1, and the points then shift by +1.
        originX_ = std::floor(minX - margin);
        originY_ = std::floor(minY - margin);
        for (Point2& q : pixels)
            q = Point2 {q.x - originX_, q.y - originY_};
        PixelCanvas canvas(static_cast<int>(std::ceil(maxX + margin - originX_)),
            static_cast<int>(std::ceil(maxY + margin - originY_)));
        // Two points enclose no area, so they get only the outline.
        if (points_.size() >= 3)
            canvas.FillPolygon(pixels, ToSdl(fill_, 1));
        if (outlineWidth_ > 0)
            canvas.StrokePolyline(pixels, outlineWidth_ * std::abs(mapping.scaleX), true, ToSdl(outline_, 1));
        // Baked with the polygon's own colours at full group alpha; the tint comes in when the
        // quad is drawn.
        cached_ = std::make_shared<Sprite>("polygon", canvas.Release());
        cachedKey_ = std::move(key);
    }
    // The stored offset leads from the polygon's local origin on screen to the picture's top left
    // corner.
    const float x = mapping.originX + originX_, y = mapping.originY + originY_;
    const float w = static_cast<float>(cached_->width()), h = static_cast<float>(cached_->height());
    const SDL_FPoint corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    context.painter.Quad(cached_->Texture(), corners, uv, tint);
}

void FilledPolygon::AddDrawState(Digest& digest) const
{
    Graphic::AddDrawState(digest);
    digest.Add(points_).Add(fill_).Add(outline_).Add(outlineWidth_);
}

} // namespace engine
