#include "Tweens/Tween.h"

#include "Core/Engine.h"
#include "Core/GameObject.h"
#include "Tweens/TweenRunner.h"

namespace engine {
namespace {

TweenRunner& Runner() { return Engine::Current().tweens(); }

template <class T, class Lerp>
int Start(GameObject& target, TweenSpec<T> spec, Lerp lerp)
{
    TweenRunner::Entry entry;
    entry.name = spec.name;
    entry.target = &target;
    entry.targetAlive = target.lifeline();
    entry.seconds = spec.seconds;
    entry.ease = spec.ease;
    entry.realTime = spec.realTime;
    entry.apply = [from = spec.from, to = spec.to, onUpdate = std::move(spec.onUpdate), lerp](float eased) {
        if (onUpdate)
            onUpdate(eased >= 1 ? to : lerp(from, to, eased));
    };
    entry.onComplete = std::move(spec.onComplete);
    return Runner().Add(std::move(entry));
}

} // namespace

int Tween::Value(GameObject& target, TweenSpec<float> spec)
{
    return Start(target, std::move(spec), [](float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); });
}

int Tween::Value(GameObject& target, TweenSpec<Vector2> spec)
{
    return Start(
        target, std::move(spec), [](Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); });
}

int Tween::Value(GameObject& target, TweenSpec<Vector3> spec)
{
    return Start(
        target, std::move(spec), [](Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); });
}

int Tween::Value(GameObject& target, TweenSpec<Color> spec)
{
    return Start(target, std::move(spec), [](Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); });
}

void Tween::Stop(int id) { Runner().Stop(id); }
void Tween::StopByName(std::string_view name) { Runner().StopByName(name); }
void Tween::Stop(const GameObject& target) { Runner().StopTarget(target); }
bool Tween::IsRunning(int id) { return Engine::Exists() && Runner().IsRunning(id); }
int Tween::Count(const GameObject& target) { return Runner().CountFor(target); }

} // namespace engine
