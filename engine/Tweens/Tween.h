#pragma once
// Value tweens on a target object. Each frame (tween stage) a running tween passes its eased value to
// onUpdate; at its end it passes `to` and then calls onComplete. A tween stops, without further calls,
// when stopped by id, name or target, or when its target is destroyed.
#include "Math/Color.h"
#include "Math/Vector3.h"
#include "Tweens/TweenSpec.h"

#include <string_view>

namespace engine {

class GameObject;

class Tween final {
public:
    static int Value(GameObject& target, TweenSpec<float> spec);
    static int Value(GameObject& target, TweenSpec<Vector2> spec);
    static int Value(GameObject& target, TweenSpec<Vector3> spec);
    static int Value(GameObject& target, TweenSpec<Color> spec);

    static void Stop(int id);
    static void StopByName(std::string_view name);
    static void Stop(const GameObject& target);
    static bool IsRunning(int id);
    static int Count(const GameObject& target);
};

} // namespace engine
