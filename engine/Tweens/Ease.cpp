/*
 * Builds its easing curves from a few ease-in functions. InCurve picks the function for a family,
 * and EaseAt uses it as it is, mirrored by Out, or split into two halves by InOut.
 */
#include "Tweens/Ease.h"

#include "Math/Mathf.h"

#include <cmath>

namespace engine {
namespace {

// With QuadIn, t = 0.25 gives in(0.5) / 2 = 0.125, and t = 0.75 gives 1 - 0.125 = 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2; }

float SineIn(float t) { return 1 - std::cos(t * Mathf::PI / 2); }
float QuadIn(float t) { return t * t; }
float CubicIn(float t) { return t * t * t; }
float QuintIn(float t) { return t * t * t * t * t; }
// The power alone would start at 2^-10, about 0.001, not at 0.
float ExpoIn(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1)); }
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }

float (*InCurve(Ease ease))(float)
{
    switch (ease) {
    case Ease::InSine:
    case Ease::OutSine:
    case Ease::InOutSine: return SineIn;
    case Ease::InQuad:
    case Ease::OutQuad:
    case Ease::InOutQuad: return QuadIn;
    case Ease::InCubic:
    case Ease::OutCubic:
    case Ease::InOutCubic: return CubicIn;
    case Ease::InQuint:
    case Ease::OutQuint:
    case Ease::InOutQuint: return QuintIn;
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo: return ExpoIn;
    case Ease::Linear: break;
    }
    // Null stands for Linear, for which EaseAt returns t itself.
    return nullptr;
}

} // namespace

float EaseAt(Ease ease, float t)
{
    t = Mathf::Clamp01(t);
    // Makes the end exactly 1, whatever rounding the curve would bring.
    if (t >= 1)
        return 1;
    const auto in = InCurve(ease);
    if (!in)
        return t;
    switch (ease) {
    case Ease::InSine:
    case Ease::InQuad:
    case Ease::InCubic:
    case Ease::InQuint:
    case Ease::InExpo: return in(t);
    case Ease::OutSine:
    case Ease::OutQuad:
    case Ease::OutCubic:
    case Ease::OutQuint:
    case Ease::OutExpo: return Out(in, t);
    default: return InOut(in, t);
    }
}

} // namespace engine
