#pragma once
// Value tweens on a target object. Each frame (tween stage) a running tween passes its eased value to
// onUpdate; at its end it passes `to` and then calls onComplete. A tween stops, without further calls,
// when stopped by id, name or target, or when its target is destroyed. A tween started by a behaviour
// belongs to it: it runs on the behaviour's object and also stops when the behaviour is disabled or
// destroyed, so its callbacks may use the behaviour.
#include "Math/Color.h"
#include "Math/Vector3.h"
#include "Tweens/TweenSpec.h"

#include <string_view>

namespace engine {

class Behaviour;
class GameObject;

class Tween final {
public:
    // Owned by a behaviour; not started (id 0) while the behaviour is disabled or inactive.
    static int Value(Behaviour& owner, TweenSpec<float> spec);
    static int Value(Behaviour& owner, TweenSpec<Vector2> spec);
    static int Value(Behaviour& owner, TweenSpec<Vector3> spec);
    static int Value(Behaviour& owner, TweenSpec<Color> spec);
    // On a target alone: for callbacks that use nothing the target does not outlive.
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
