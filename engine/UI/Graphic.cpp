/*
 * Holds the cross-fade and the geometry shared by graphics. A fade is stored as two colours, a
 * start time and a duration, and the tint is worked out from the clock whenever it is asked for,
 * so nothing has to run each frame. Geometry is derived from the transform on each call, with y
 * flipped for the screen.
 */
#include "UI/Graphic.h"

#include "Core/GameObject.h"
#include "Time/Time.h"
#include "UI/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A fade must be read on the same clock that stamped its start, which is why Fade remembers the
// choice.
float Now(bool realTime) { return realTime ? Time::unscaledTime() : Time::time(); }

} // namespace

void Graphic::SetColor(Color value) { color_ = value; }

Color Graphic::tint() const
{
    // Also avoids dividing by zero for an immediate change.
    if (fade_.duration <= 0)
        return fade_.to;
    const float t = (Now(fade_.realTime) - fade_.start) / fade_.duration;
    return Color::Lerp(fade_.from, fade_.to, t);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha)
{
    // Starting from the present tint lets a new fade take over a running one without a jump.
    const Color current = tint();
    // Without useAlpha the alpha stays where it is now, even halfway through an alpha fade.
    if (!useAlpha)
        target.a = current.a;
    fade_ = Fade {current, target, Now(ignoreTimeScale), std::max(duration, 0.0f), ignoreTimeScale};
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
{
    const Color current = tint();
    fade_ = Fade {current, Color(current.r, current.g, current.b, alpha), Now(ignoreTimeScale),
        std::max(duration, 0.0f), ignoreTimeScale};
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

Rect Graphic::WorldRect() const
{
    const auto corners = transform().GetWorldCorners();
    // Taking the minimum and maximum of opposite corners keeps width and height positive when the
    // scale is negative.
    return Rect::MinMaxRect(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
        std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y));
}

bool Graphic::HitTest(Vector2 screenPoint) const
{
    const Rect rect = WorldRect();
    return screenPoint.x >= rect.xMin() && screenPoint.x <= rect.xMax() && screenPoint.y >= rect.yMin() &&
        screenPoint.y <= rect.yMax();
}

ScreenMapping Graphic::MappingFor(int screenHeight) const
{
    const Vector3 origin = transform().TransformPoint(Vector3(0, 0, 0));
    const Vector3 scale = transform().lossyScale();
    return ScreenMapping {origin.x, static_cast<float>(screenHeight) - origin.y, scale.x, scale.y};
}

ScreenRect Graphic::ScreenRectFor(int screenHeight) const
{
    const Rect rect = WorldRect();
    return ScreenRect {rect.x, static_cast<float>(screenHeight) - rect.yMax(), rect.width, rect.height};
}

SDL_Color Graphic::ToSdl(Color c, float alpha)
{
    // Clamps before scaling, so out-of-range colours cannot wrap around in 8 bits; 0.5 becomes
    // 127.5 and rounds to 128.
    const auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return SDL_Color {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

} // namespace engine
