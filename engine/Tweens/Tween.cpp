/*
 * Turns a typed TweenSpec into a TweenRunner entry and hands it to the current engine's runner.
 * The value type survives only inside the entry's apply closure, so one kind of entry serves
 * floats, vectors and colours. A tween started on a Behaviour is tied to that owner as well as to
 * its GameObject; one started on a GameObject has no owner. Stopping and counting go straight to
 * the runner.
 */
#include "Tweens/Tween.h"

#include "Core/Behaviour.h"
#include "Core/Engine.h"
#include "Core/GameObject.h"
#include "Log/Debug.h"
#include "Tweens/TweenRunner.h"

namespace engine {
namespace {

TweenRunner& Runner() { return Engine::Current().tweens(); }

// One name for the four value types, so that the template below can pick the right one by
// overload.
float Lerp(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
Color Lerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }

template <class T>
int Start(GameObject& target, const Behaviour* owner, TweenSpec<T> spec)
{
    TweenRunner::Entry entry;
    entry.name = spec.name;
    entry.target = &target;
    // A plain address cannot tell whether the object still exists, so the lifeline is stored
    // beside it.
    entry.targetAlive = target.lifeline();
    if (owner) {
        entry.owner = owner;
        entry.ownerAlive = owner->lifeline();
        entry.ownerGeneration = owner->enableGeneration();
    }
    entry.seconds = spec.seconds;
    entry.ease = spec.ease;
    entry.realTime = spec.realTime;
    // The closure holds its own from, to and onUpdate, because spec is gone once Start returns.
    entry.apply = [from = spec.from, to = spec.to, onUpdate = std::move(spec.onUpdate)](float eased) {
        if (onUpdate)
            onUpdate(eased >= 1 ? to : Lerp(from, to, eased));
    };
    entry.onComplete = std::move(spec.onComplete);
    return Runner().Add(std::move(entry));
}

template <class T>
int StartOwned(Behaviour& owner, TweenSpec<T> spec)
{
    if (!owner.IsAlive() || !owner.isActiveAndEnabled()) {
        Debug::LogError("Tween: '" + owner.name() + "' is inactive or disabled; the tween does not run");
        // A refused tween calls neither onUpdate nor onComplete, so a caller that waits for
        // completion must check for 0.
        return 0;
    }
    return Start(owner.gameObject(), &owner, std::move(spec));
}

} // namespace

int Tween::Value(Behaviour& owner, TweenSpec<float> spec) { return StartOwned(owner, std::move(spec)); }
int Tween::Value(Behaviour& owner, TweenSpec<Vector2> spec) { return StartOwned(owner, std::move(spec)); }
int Tween::Value(Behaviour& owner, TweenSpec<Vector3> spec) { return StartOwned(owner, std::move(spec)); }
int Tween::Value(Behaviour& owner, TweenSpec<Color> spec) { return StartOwned(owner, std::move(spec)); }

int Tween::Value(GameObject& target, TweenSpec<float> spec) { return Start(target, nullptr, std::move(spec)); }
int Tween::Value(GameObject& target, TweenSpec<Vector2> spec) { return Start(target, nullptr, std::move(spec)); }
int Tween::Value(GameObject& target, TweenSpec<Vector3> spec) { return Start(target, nullptr, std::move(spec)); }
int Tween::Value(GameObject& target, TweenSpec<Color> spec) { return Start(target, nullptr, std::move(spec)); }

void Tween::Stop(int id) { Runner().Stop(id); }
void Tween::StopByName(std::string_view name) { Runner().StopByName(name); }
void Tween::Stop(const GameObject& target) { Runner().StopTarget(target); }
// Without an engine the answer is false, and Runner(), which goes through Engine::Current(), is
// not reached.
bool Tween::IsRunning(int id) { return Engine::Exists() && Runner().IsRunning(id); }
int Tween::Count(const GameObject& target) { return Runner().CountFor(target); }

} // namespace engine
