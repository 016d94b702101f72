#pragma once
// What a value tween does: from, to, duration and easing, on game or real time, with a per-step and a
// completion callback and an optional name to stop it by.
#include "Tweens/Ease.h"

#include <functional>
#include <string>

namespace engine {

template <class T>
struct TweenSpec {
    T from {};
    T to {};
    float seconds = 0;
    Ease ease = Ease::Linear;
    bool realTime = false;
    std::string name = {};
    std::function<void(T)> onUpdate = {};
    std::function<void()> onComplete = {};
};

} // namespace engine
