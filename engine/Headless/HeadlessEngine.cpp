/*
 * Runs an engine at a fixed delta, finds objects in its scenes and feeds it simulated pointer
 * input. Taps and drags only queue samples, so at least one step must follow before the scene
 * reacts to them. The two timed runs differ in their clock: one watches game time, the other just
 * counts frames.
 */
#include "Headless/HeadlessEngine.h"

#include "Input/Input.h"
#include "Scene/SceneData.h"
#include "Scene/SceneSystem.h"
#include "Time/Time.h"

#include <cmath>

namespace engine {
namespace {

bool Visible(const GameObject& object, bool includeInactive) { return includeInactive || object.activeInHierarchy(); }

// Depth first, a node before its children, so the first of several equal names wins. An inactive
// node ends the search of its branch, which loses nothing because its descendants are inactive in
// the hierarchy too.
GameObject* FindByName(GameObject& node, std::string_view name, bool includeInactive)
{
    if (!Visible(node, includeInactive))
        return nullptr;
    if (node.name() == name)
        return &node;
    for (int i = 0; i < node.transform().childCount(); ++i)
        if (GameObject* found = FindByName(node.transform().GetChild(i)->gameObject(), name, includeInactive))
            return found;
    return nullptr;
}

GameObject* FindByPath(GameObject& root, std::string_view path, bool includeInactive)
{
    const auto slash = path.find('/');
    // "Canvas/Popup/OK" compares "Canvas" with the root and leaves "Popup/OK" to the transform's
    // own search. Without a slash the whole text is compared.
    if (root.name() != path.substr(0, slash) || !Visible(root, includeInactive))
        return nullptr;
    if (slash == std::string_view::npos)
        return &root;
    RectTransform* found = root.transform().Find(path.substr(slash + 1));
    return found && Visible(found->gameObject(), includeInactive) ? &found->gameObject() : nullptr;
}

} // namespace

HeadlessEngine::HeadlessEngine(float fixedDelta) : fixedDelta_(fixedDelta) {}

void HeadlessEngine::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        engine_.Step(fixedDelta_);
}

void HeadlessEngine::RunFor(float gameSeconds)
{
    const double start = Time::timeAsDouble();
    // Half a second at a delta of 0.25 allows 2 frames in a row without progress; any advance of
    // the clock resets the count.
    const int patience = static_cast<int>(std::ceil(gameSeconds / fixedDelta_));
    int idleFrames = 0;
    // The small slack keeps a sum of deltas that falls a hair short from costing one more frame.
    while (Time::timeAsDouble() - start + 1e-6 < gameSeconds && idleFrames < patience) {
        const double before = Time::timeAsDouble();
        engine_.Step(fixedDelta_);
        idleFrames = Time::timeAsDouble() > before ? 0 : idleFrames + 1;
    }
}

// The frame count is fixed beforehand, so a paused game still gets all its frames: 1 second at a
// delta of 0.25 gives 4.
void HeadlessEngine::RunForRealtime(float seconds) { Step(static_cast<int>(std::ceil(seconds / fixedDelta_ - 1e-6))); }

GameObject* HeadlessEngine::Find(std::string_view nameOrPath, bool includeInactive) const
{
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (SceneData* scene : Engine::Current().scenes().AllScenes())
        for (GameObject* root : scene->roots()) {
            GameObject* found = isPath ? FindByPath(*root, nameOrPath, includeInactive)
                                       : FindByName(*root, nameOrPath, includeInactive);
            if (found)
                return found;
        }
    return nullptr;
}

// Midpoint of two opposite corners, which also holds for a rotated rectangle. World coordinates
// serve as screen coordinates here.
Vector2 HeadlessEngine::ScreenCentre(const GameObject& object)
{
    const auto corners = object.transform().GetWorldCorners();
    return Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
}

void HeadlessEngine::TapAt(Vector2 screenPoint)
{
    Input::InjectPointer(PointerAction::Move, screenPoint);
    Input::InjectPointer(PointerAction::Down, screenPoint);
    Input::InjectPointer(PointerAction::Up, screenPoint);
}

// True means the samples were queued, not that this object gets the tap: the event system delivers
// it to whatever is topmost at that point.
bool HeadlessEngine::Tap(const GameObject& object)
{
    if (!object.activeInHierarchy())
        return false;
    TapAt(ScreenCentre(object));
    return true;
}

void HeadlessEngine::DragAlong(Vector2 from, Vector2 to, int steps)
{
    Input::InjectPointer(PointerAction::Move, from);
    Input::InjectPointer(PointerAction::Down, from);
    // Fewer than one step would divide by zero, or leave out the Move that a drag needs while
    // pressed. From 0 to 100 in 4 steps the pointer visits 25, 50, 75 and 100.
    steps = steps < 1 ? 1 : steps;
    for (int i = 1; i <= steps; ++i)
        Input::InjectPointer(
            PointerAction::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Input::InjectPointer(PointerAction::Up, to);
}

} // namespace engine
