/*
 * Picks the way a rectangle is painted and emits it as quads in screen space. Draw drops anything
 * invisible or empty, then branches on the type and the shown sprite. Simple and sliced images may
 * pass through DrawBaked, which keeps one prepared picture per image and rebuilds it when its key
 * changes; when it returns false, the caller paints straight from the sprite's texture. Tiled
 * images skip the baked picture. Local y runs upwards while texture v and surface rows run
 * downwards, so each path has to flip the vertical order exactly once.
 */
#include "UI/Image.h"

#include "Core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Corners go clockwise on screen from the top left, and the uv list follows the same order. So v0
// belongs to the top edge (yMax) and v1 to the bottom edge; swapping them turns the sprite upside
// down.
void LocalQuad(Painter& painter, const ScreenMapping& m, SDL_Texture* texture, const Rect& r, float u0, float v0,
    float u1, float v1, SDL_Color color)
{
    const SDL_FPoint corners[4] = {m.ToScreen(r.xMin(), r.yMax()), m.ToScreen(r.xMax(), r.yMax()),
        m.ToScreen(r.xMax(), r.yMin()), m.ToScreen(r.xMin(), r.yMin())};
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    painter.Quad(texture, corners, uv, color);
}

// Stretches the sprite's pixels (all of them, or the nine slices of a sliced sprite) into a new picture.
SDL_Surface* Stretch(Sprite& sprite, int width, int height, bool sliced, bool fillCenter, float pixelsPerUnit)
{
    // The surfaces are stretched pixel by pixel on the CPU. If either one is missing, the target
    // comes back as it is, which may be null; OpaqueInset accepts null and answers -1.
    SDL_Surface* source = sprite.ArgbSurface();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (source == nullptr || target == nullptr)
        return target;
    // Zero is fully transparent in ARGB, so cells skipped below, such as an unfilled centre, show
    // nothing.
    SDL_FillRect(target, nullptr, 0);
    if (!sliced) {
        SDL_SoftStretchLinear(source, nullptr, target, nullptr);
        return target;
    }
    const SpriteBorder& b = sprite.border();
    const int sw = source->w, sh = source->h;
    // Borders wider than the target shrink by a common factor, and the floor of 1 avoids dividing
    // by zero when there are no borders. With borders of 16 and 16 in 17 pixels the factor is
    // 17/32, so each becomes 8.5 and rounds to 9.
    const float fitX = std::min(1.0f, static_cast<float>(width) / std::max(1.0f, (b.left + b.right) * pixelsPerUnit));
    const float fitY = std::min(1.0f, static_cast<float>(height) / std::max(1.0f, (b.top + b.bottom) * pixelsPerUnit));
    const int sx[4] = {0, static_cast<int>(b.left), sw - static_cast<int>(b.right), sw};
    const int sy[4] = {0, static_cast<int>(b.top), sh - static_cast<int>(b.bottom), sh};
    const int left = static_cast<int>(std::lround(b.left * pixelsPerUnit * fitX));
    const int right = static_cast<int>(std::lround(b.right * pixelsPerUnit * fitX));
    const int top = static_cast<int>(std::lround(b.top * pixelsPerUnit * fitY));
    const int bottom = static_cast<int>(std::lround(b.bottom * pixelsPerUnit * fitY));
    // After that rounding the middle can come out negative: 17 - 9 - 9 gives -1. The size test in
    // the loop skips such cells.
    const int dx[4] = {0, left, width - right, width};
    const int dy[4] = {0, top, height - bottom, height};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter)
                continue;
            SDL_Rect from {sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            SDL_Rect to {dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
            if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0)
                SDL_SoftStretchLinear(source, &from, target, &to);
        }
    return target;
}

// The widest inset at which everything inside is fully opaque, or -1 when there is none worth using.
int OpaqueInset(SDL_Surface* surface)
{
    if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        return -1;
    // A rim of up to a third of the shorter side is accepted: a 30 pixel side allows insets 0 to
    // 10, which leaves at least 10 pixels in the middle.
    const int limit = std::min(surface->w, surface->h) / 3;
    // Tests the one pixel wide frame that lies d pixels inside the edge. The pitch is in bytes,
    // hence the division by 4 to step in 32-bit pixels.
    const auto opaqueRing = [surface](int d) {
        const auto alpha = [surface](int x, int y) {
            return static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x] >> 24;
        };
        for (int x = d; x < surface->w - d; ++x)
            if (alpha(x, d) != 255 || alpha(x, surface->h - 1 - d) != 255)
                return false;
        for (int y = d; y < surface->h - d; ++y)
            if (alpha(d, y) != 255 || alpha(surface->w - 1 - d, y) != 255)
                return false;
        return true;
    };
    // Finds the first opaque ring counting from the edge. A see-through ring further in, such as a
    // hole in the middle, gives up at once instead of trying a larger inset.
    for (int d = 0; d <= limit; ++d) {
        if (!opaqueRing(d))
            continue;
        // Rings further in must be opaque too.
        for (int inner = d + 1; inner < std::min(surface->w, surface->h) / 2; ++inner)
            if (!opaqueRing(inner))
                return -1;
        return d;
    }
    return -1;
}

} // namespace

// Returns false without drawing when the picture can't be baked, so callers must then paint by
// another route.
bool Image::DrawBaked(UIDrawContext& context, const Rect& local, SDL_Color color, Sprite& s)
{
    const ScreenMapping m = MappingFor(context.screenHeight);
    const SDL_FPoint topLeft = m.ToScreen(local.xMin(), local.yMax());
    const SDL_FPoint bottomRight = m.ToScreen(local.xMax(), local.yMin());
    // Both edges are rounded, not the size, so rectangles that share an edge still meet on the
    // same pixel. Edges at 10.4 and 20.6 become 10 and 21, a width of 11.
    const float x0 = std::round(topLeft.x), y0 = std::round(topLeft.y);
    const int width = static_cast<int>(std::round(bottomRight.x) - x0);
    const int height = static_cast<int>(std::round(bottomRight.y) - y0);
    // A mirrored mapping puts the right edge left of the left one, so its width is negative and it
    // is refused here too. The upper limit bounds the memory of one baked picture.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || local.width <= 0)
        return false;
    // Holds what the baked pixels depend on. The colour is left out because it is applied when
    // drawing, so a fade or tint doesn't force a new bake. The scale matters for sliced sprites,
    // where a border of 8 units covers 16 pixels at scale 2.
    const BakeKey key {&s, width, height, type_, fillCenter_, std::abs(m.scaleX)};
    if (baked_ == nullptr || !(key == bakedKey_)) {
        baked_ = std::make_shared<Sprite>(
            "baked", Stretch(s, width, height, type_ == Type::Sliced, fillCenter_, key.pixelsPerUnit));
        bakedKey_ = key;
        // Measured once per bake, since it reads pixels one by one and its answer holds until the
        // picture changes.
        bakedOpaqueInset_ = OpaqueInset(baked_->surface());
    }
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const int d = bakedOpaqueInset_;
    // The plain copy further down takes no colour, so a tint or any transparency needs one blended
    // quad over the whole picture. The same goes for a picture without a usable opaque middle.
    if (color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255 || d < 0 ||
        2 * d >= std::min(width, height)) {
        const SDL_FPoint corners[4] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
        const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        context.painter.Quad(baked_->Texture(), corners, uv, color);
        return true;
    }
    // The opaque middle is copied without blending; only the rim around it is blended.
    SDL_Texture* texture = baked_->Texture();
    const float fd = static_cast<float>(d);
    // Draws one piece of the baked picture. Position and uv come from the same pixel offsets, so
    // the piece stays unscaled.
    const auto part = [&](float px, float py, float pw, float ph) {
        const SDL_FPoint corners[4] = {
            {x0 + px, y0 + py}, {x0 + px + pw, y0 + py}, {x0 + px + pw, y0 + py + ph}, {x0 + px, y0 + py + ph}};
        const SDL_FPoint uv[4] = {
            {px / w, py / h}, {(px + pw) / w, py / h}, {(px + pw) / w, (py + ph) / h}, {px / w, (py + ph) / h}};
        context.painter.Quad(texture, corners, uv, color);
    };
    // The top and bottom strips span the full width and the side strips fit between them, so no
    // pixel is blended twice. For 100 by 50 with d = 4 that is two strips of 100 by 4, two of 4 by
    // 42, and a middle of 92 by 42.
    if (d > 0) {
        part(0, 0, w, fd);
        part(0, h - fd, w, fd);
        part(0, fd, fd, h - 2 * fd);
        part(w - fd, fd, fd, h - 2 * fd);
    }
    context.painter.CopyOpaque(
        texture, SDL_Rect {d, d, width - 2 * d, height - 2 * d}, SDL_FRect {x0 + fd, y0 + fd, w - 2 * fd, h - 2 * fd});
    return true;
}

void Image::SetNativeSize()
{
    if (const SpritePtr& s = overrideSprite())
        transform().SetSizeDelta(Vector2(static_cast<float>(s->width()), static_cast<float>(s->height())));
}

// Without a sprite this is 0 rather than the interface's -1, so the image still counts as having
// an opinion.
float Image::preferredWidth() const
{
    const SpritePtr& s = overrideSprite();
    return s ? static_cast<float>(s->width()) : 0.0f;
}

float Image::preferredHeight() const
{
    const SpritePtr& s = overrideSprite();
    return s ? static_cast<float>(s->height()) : 0.0f;
}

void Image::Draw(UIDrawContext& context)
{
    // The group's alpha is already folded in here, so a fully faded group ends the work before any
    // baking.
    const SDL_Color color = ToSdl(drawColor(), context.groupAlpha);
    if (color.a == 0)
        return;
    const Rect local = transform().rect();
    if (local.width <= 0 || local.height <= 0)
        return; // an empty rectangle covers nothing, borders included
    Sprite* s = overrideSprite().get();
    // A sprite without width must not go on to slicing or tiling, because both divide by the
    // width.
    if (s == nullptr || s->width() == 0 || type_ == Type::Simple) {
        DrawSimple(context, local, color, s);
        return;
    }
    if (type_ == Type::Sliced) {
        if (!DrawBaked(context, local, color, *s))
            DrawSliced(context, local, color, *s);
    } else {
        DrawTiled(context, local, color, *s);
    }
}

void Image::DrawSimple(UIDrawContext& context, const Rect& local, SDL_Color color, Sprite* s)
{
    // Keeping the aspect fits the sprite inside the rectangle and centres it. A 200 by 100 sprite
    // has aspect 2: in 300 by 100 it stays 200 wide and moves right by 50, in 100 by 100 it
    // becomes 50 high and moves up by 25.
    Rect r = local;
    if (s != nullptr && preserveAspect_ && s->width() > 0 && s->height() > 0) {
        const float aspect = static_cast<float>(s->width()) / static_cast<float>(s->height());
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r = Rect(r.x + (r.width - w) / 2, r.y, w, r.height);
        } else {
            const float h = r.width / aspect;
            r = Rect(r.x, r.y + (r.height - h) / 2, r.width, h);
        }
    }
    // Baking pays off only when the sprite would be scaled. At its own size and scale 1 the direct
    // quad is already unscaled.
    if (s != nullptr && !preserveAspect_ &&
        (s->width() != static_cast<int>(r.width) || s->height() != static_cast<int>(r.height) ||
            MappingFor(context.screenHeight).scaleX != 1) &&
        DrawBaked(context, r, color, *s))
        return;
    // With no sprite the texture is null and the quad is filled with the colour alone.
    LocalQuad(
        context.painter, MappingFor(context.screenHeight), s != nullptr ? s->Texture() : nullptr, r, 0, 0, 1, 1, color);
}

// The nine cells are laid out in local units here, with row 0 at the bottom, whereas Stretch
// counts rows from the top.
void Image::DrawSliced(UIDrawContext& context, const Rect& r, SDL_Color color, Sprite& s)
{
    const SpriteBorder& b = s.border();
    const float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
    // Borders shrink together when the rectangle is smaller than they are.
    const float fitX = (b.left + b.right) > r.width && r.width > 0 ? r.width / (b.left + b.right) : 1.0f;
    const float fitY = (b.bottom + b.top) > r.height && r.height > 0 ? r.height / (b.bottom + b.top) : 1.0f;
    // The position and uv grids are cut at matching borders. With left and right borders of 20, a
    // rectangle 100 wide is cut at 0, 20, 80 and 100, and a sprite 50 wide at 0, 0.4, 0.6 and 1.
    const float xs[4] = {r.xMin(), r.xMin() + b.left * fitX, r.xMax() - b.right * fitX, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.bottom * fitY, r.yMax() - b.top * fitY, r.yMax()};
    const float us[4] = {0, b.left / w, 1 - b.right / w, 1};
    const float vs[4] = {1, 1 - b.bottom / h, b.top / h, 0}; // texture v runs downwards
    const ScreenMapping m = MappingFor(context.screenHeight);
    SDL_Texture* texture = s.Texture();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter_)
                continue;
            const Rect cell = Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            if (cell.width <= 0 || cell.height <= 0)
                continue;
            LocalQuad(context.painter, m, texture, cell, us[column], vs[row + 1], us[column + 1], vs[row], color);
        }
}

void Image::DrawTiled(UIDrawContext& context, const Rect& r, SDL_Color color, Sprite& s)
{
    const float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
    const ScreenMapping m = MappingFor(context.screenHeight);
    SDL_Texture* texture = s.Texture();
    // Bounds the work when a tiny sprite meets a large rectangle; tiles beyond this number are not
    // drawn.
    constexpr int MaxTiles = 4096;
    int drawn = 0;
    for (float y = r.yMin(); y < r.yMax() && drawn < MaxTiles; y += h)
        for (float x = r.xMin(); x < r.xMax() && drawn < MaxTiles; x += w, ++drawn) {
            // Tiles start at the bottom left and are cut, not squeezed, at the right and top. With
            // a 32 pixel sprite in a width of 80 the third tile covers 64 to 80 and shows u from 0
            // to 0.5. A tile cut at the top keeps the sprite's lower part, so v starts at 1 - 0.5.
            const float x1 = std::min(x + w, r.xMax()), y1 = std::min(y + h, r.yMax());
            LocalQuad(context.painter, m, texture, Rect::MinMaxRect(x, y, x1, y1), 0, 1 - (y1 - y) / h, (x1 - x) / w, 1,
                color);
        }
}

void Image::AddDrawState(Digest& digest) const
{
    Graphic::AddDrawState(digest);
    const Sprite* shown = overrideSprite().get();
    // Covers the settings that Draw reads, on top of the base's state; a new one that changes the
    // picture belongs here too. A missing sprite adds serial 0 and no border.
    digest.Add(shown).Add(shown ? shown->serial() : 0).Add(type_).Add(preserveAspect_).Add(fillCenter_);
    if (shown)
        digest.Add(shown->border());
}

} // namespace engine
