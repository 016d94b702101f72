#include "UI/Image.h"

#include "Core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void LocalQuad(Painter& painter, const ScreenMapping& m, SDL_Texture* texture, const Rect& r, float u0, float v0,
               float u1, float v1, SDL_Color color)
{
    const SDL_FPoint corners[4] = {m.ToScreen(r.xMin(), r.yMax()), m.ToScreen(r.xMax(), r.yMax()),
                                   m.ToScreen(r.xMax(), r.yMin()), m.ToScreen(r.xMin(), r.yMin())};
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    painter.Quad(texture, corners, uv, color);
}

} // namespace

void Image::SetNativeSize()
{
    if (const SpritePtr& s = overrideSprite())
        transform().SetSizeDelta(Vector2(static_cast<float>(s->Width()), static_cast<float>(s->Height())));
}

float Image::preferredWidth() const
{
    const SpritePtr& s = overrideSprite();
    return s ? static_cast<float>(s->Width()) : 0.0f;
}

float Image::preferredHeight() const
{
    const SpritePtr& s = overrideSprite();
    return s ? static_cast<float>(s->Height()) : 0.0f;
}

void Image::Draw(UIDrawContext& context)
{
    const SDL_Color color = ToSdl(drawColor(), context.groupAlpha);
    if (color.a == 0)
        return;
    const Rect local = transform().rect();
    Sprite* s = overrideSprite().get();
    if (s == nullptr || s->Width() == 0 || type_ == Type::Simple) {
        DrawSimple(context, local, color, s);
        return;
    }
    if (type_ == Type::Sliced)
        DrawSliced(context, local, color, *s);
    else
        DrawTiled(context, local, color, *s);
}

void Image::DrawSimple(UIDrawContext& context, const Rect& local, SDL_Color color, Sprite* s)
{
    Rect r = local;
    if (s != nullptr && preserveAspect_ && s->Width() > 0 && s->Height() > 0) {
        const float aspect = static_cast<float>(s->Width()) / static_cast<float>(s->Height());
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r = Rect(r.x + (r.width - w) / 2, r.y, w, r.height);
        } else {
            const float h = r.width / aspect;
            r = Rect(r.x, r.y + (r.height - h) / 2, r.width, h);
        }
    }
    LocalQuad(context.painter, MappingFor(context.screenHeight), s != nullptr ? s->Texture() : nullptr, r, 0, 0, 1, 1,
              color);
}

void Image::DrawSliced(UIDrawContext& context, const Rect& r, SDL_Color color, Sprite& s)
{
    const SpriteBorder& b = s.Border();
    const float w = static_cast<float>(s.Width()), h = static_cast<float>(s.Height());
    // Borders shrink together when the rectangle is smaller than they are.
    const float fitX = (b.left + b.right) > r.width && r.width > 0 ? r.width / (b.left + b.right) : 1.0f;
    const float fitY = (b.bottom + b.top) > r.height && r.height > 0 ? r.height / (b.bottom + b.top) : 1.0f;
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
    const float w = static_cast<float>(s.Width()), h = static_cast<float>(s.Height());
    const ScreenMapping m = MappingFor(context.screenHeight);
    SDL_Texture* texture = s.Texture();
    constexpr int MaxTiles = 4096;
    int drawn = 0;
    for (float y = r.yMin(); y < r.yMax() && drawn < MaxTiles; y += h)
        for (float x = r.xMin(); x < r.xMax() && drawn < MaxTiles; x += w, ++drawn) {
            const float x1 = std::min(x + w, r.xMax()), y1 = std::min(y + h, r.yMax());
            LocalQuad(context.painter, m, texture, Rect::MinMaxRect(x, y, x1, y1), 0, 1 - (y1 - y) / h, (x1 - x) / w, 1,
                      color);
        }
}

} // namespace engine
