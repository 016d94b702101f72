/*
 * Implements the shared component helpers on top of the transform, object and routine calls of the
 * engine. The single-axis setters read the current position and write all three coordinates back.
 * Child walks go through Children, and delayed callbacks go through WaitThen, which StartRoutine
 * runs on this component.
 */
#include "Framework/CustomBehaviour.h"

#include "Core/RectTransform.h"
#include "Routines/Wait.h"
#include "UI/Screen.h"

namespace game {

namespace {

// Both parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once the starting call has returned.
engine::Routine WaitThen(engine::Wait wait, std::function<void()> callback)
{
    co_await wait;
    callback();
}

} // namespace

void CustomBehaviour::SetPositionX(float x)
{
    engine::Vector3 p = transform().position();
    SetPosition(x, p.y, p.z);
}

void CustomBehaviour::SetPositionY(float y)
{
    engine::Vector3 p = transform().position();
    SetPosition(p.x, y, p.z);
}

void CustomBehaviour::SetPositionZ(float z)
{
    engine::Vector3 p = transform().position();
    SetPosition(p.x, p.y, z);
}

void CustomBehaviour::SetLocalPositionX(float x)
{
    engine::Vector3 p = transform().localPosition();
    SetLocalPosition(x, p.y, p.z);
}

void CustomBehaviour::SetLocalPositionY(float y)
{
    engine::Vector3 p = transform().localPosition();
    SetLocalPosition(p.x, y, p.z);
}

void CustomBehaviour::SetLocalPositionZ(float z)
{
    engine::Vector3 p = transform().localPosition();
    SetLocalPosition(p.x, p.y, z);
}

engine::Vector2 CustomBehaviour::GetScreenSize()
{
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

std::vector<engine::GameObject*> CustomBehaviour::Children(engine::GameObject& parent)
{
    // The pointers are copied out first, so a caller may move or destroy children during its walk
    // without shifting the indices of this loop.
    std::vector<engine::GameObject*> children;
    const engine::RectTransform& node = parent.transform();
    for (int i = 0; i < node.childCount(); ++i)
        children.push_back(&node.GetChild(i)->gameObject());
    return children;
}

void CustomBehaviour::ForAllChildsWithIndex(const std::function<bool(engine::GameObject&)>& predicate,
    const std::function<void(int, engine::GameObject&)>& action)
{
    // Counts matches, not positions: if the second of three children fails the predicate, the
    // third gets index 1.
    int passed = 0;
    for (engine::GameObject* child : Children(gameObject()))
        if (predicate(*child))
            action(passed++, *child);
}

engine::GameObject* CustomBehaviour::InstantiateAsChild(const engine::Template& prefab)
{
    return engine::Object::Instantiate(prefab, &transform());
}

engine::GameObject* CustomBehaviour::InstantiateAsChild(
    const engine::Template& prefab, engine::Vector3 position, bool worldPositionStays)
{
    // The clone starts without a parent, so position is set before this transform is involved;
    // SetParent then decides with worldPositionStays how it carries over.
    engine::GameObject* clone = engine::Object::Instantiate(prefab, static_cast<engine::RectTransform*>(nullptr));
    clone->transform().SetPosition(position);
    clone->transform().SetParent(&transform(), worldPositionStays);
    return clone;
}

void CustomBehaviour::DestroyChilds(engine::GameObject& parent)
{
    for (engine::GameObject* child : Children(parent))
        engine::Object::Destroy(child);
}

engine::Routine CustomBehaviour::QueuedRoutine(std::vector<engine::Routine> routines)
{
    // Awaiting the handle before the next start is what keeps the order. An empty list ends at
    // once.
    for (engine::Routine& routine : routines) {
        const engine::RoutineHandle running = StartRoutine(std::move(routine));
        co_await running;
    }
}

engine::RoutineHandle CustomBehaviour::WaitAction(float seconds, std::function<void()> callback)
{
    return StartRoutine(WaitThen(engine::Wait::Seconds(seconds), std::move(callback)));
}

void CustomBehaviour::NextFrameAction(std::function<void()> callback)
{
    StartRoutine(WaitThen(engine::Wait::NextFrame(), std::move(callback)));
}

} // namespace game
