#pragma once
// Easing curves of tweens: t in 0..1 to eased progress in 0..1.
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
};

float EaseAt(Ease ease, float t);

} // namespace engine
