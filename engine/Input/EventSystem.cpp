/*
 * Turns queued pointer samples into enter, exit, press, release, click, drag, drop and scroll
 * calls on scene objects. Each sample updates the shared pointer data, raycasts at its position
 * and then goes on to the press, drag or release step. The pressed flag and the pointer data carry
 * a gesture from Down to Up, so samples must be processed in the order they happened. Handlers run
 * in between and can change the scene, which is why targets are kept as references that may turn
 * null.
 */
#include "Input/EventSystem.h"

#include "Input/BaseRaycaster.h"
#include "Input/EventHandlers.h"
#include "Input/ExecuteEvents.h"
#include "Input/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BaseRaycaster::OnEnable() { EventSystem::current().Register(*this); }

void BaseRaycaster::OnDisable() { EventSystem::current().Unregister(*this); }

EventSystem& EventSystem::current()
{
    static EventSystem system;
    return system;
}

// Removing first keeps a raycaster from being listed twice and reporting its hits double. It also
// moves it to the end, which decides ties in RaycastAll.
void EventSystem::Register(BaseRaycaster& raycaster)
{
    Unregister(raycaster);
    raycasters.emplace_back(&raycaster);
}

// Also sweeps out references whose raycaster no longer exists.
void EventSystem::Unregister(BaseRaycaster& raycaster)
{
    std::erase_if(raycasters, [&](const Ref<BaseRaycaster>& r) { return r == nullptr || r.get() == &raycaster; });
}

// Forgets hover and any gesture under way without sending exit, up or end-drag events. The
// raycasters stay registered.
void EventSystem::Reset()
{
    pointer = PointerEventData();
    pressed = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const
{
    results.clear();
    for (const Ref<BaseRaycaster>& raycaster : raycasters)
        if (BaseRaycaster* live = raycaster.get(); live != nullptr && live->isActiveAndEnabled())
            live->Raycast(eventData, results);
    // Topmost first: sorting order decides before depth, so order 1 with depth 2 beats order 0
    // with depth 9. The stable sort leaves full ties in the order the raycasters are listed.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder)
            return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    for (size_t i = 0; i < results.size(); ++i)
        results[i].index = static_cast<int>(i);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const
{
    PointerEventData data;
    data.position = screenPoint;
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results;
}

// Casts afresh at the last known position, so the answer reflects the scene as it is now and not
// as it was at the last sample.
bool EventSystem::IsPointerOverGameObject() const { return !RaycastAll(pointer.position).empty(); }

void EventSystem::Process()
{
    const std::vector<PointerSample> samples = Input::PointerSamples(); // handlers may inject more
    Process(samples);
    if (const float scroll = Input::mouseScrollDelta(); scroll != 0)
        ProcessScroll(scroll);
}

void EventSystem::Process(const std::vector<PointerSample>& samples)
{
    for (const PointerSample& sample : samples) {
        Input::SetCurrentSample(&sample);
        ProcessSample(sample);
    }
    // The pointer refers to an element of the caller's vector and must not outlive this loop.
    Input::SetCurrentSample(nullptr);
}

void EventSystem::ProcessSample(const PointerSample& sample)
{
    // The next line reads the previous position, so Reset has to leave it in place, along with the
    // press and drag state used further down.
    pointer.Reset();
    // A press can land far from the last position, as on a touch screen, and that jump is no
    // movement. A Move from (10, 10) to (14, 10) gives (4, 0).
    pointer.delta = sample.action == PointerAction::Down ? Vector2() : sample.position - pointer.position;
    pointer.position = sample.position;
    const std::vector<RaycastResult> hits = RaycastAll(sample.position);
    pointer.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
    GameObject* current = pointer.pointerCurrentRaycast.gameObject.get();

    // On release the up, click and drop events go out before the hover changes, while for Down and
    // Move the hover is brought up to date first.
    if (sample.action == PointerAction::Up) {
        if (pressed)
            ProcessRelease(current);
        HandleEnterExit(current);
        return;
    }
    HandleEnterExit(current);
    // A second Down during a press, or a Move without one, changes nothing but the hover.
    if (sample.action == PointerAction::Down && !pressed)
        ProcessPress(current);
    else if (sample.action == PointerAction::Move && pressed)
        ProcessDrag();
}

namespace {

// Nearest ancestor shared by both, which may be a or b itself. Null when either is null or they
// sit in separate trees.
GameObject* CommonRoot(GameObject* a, GameObject* b)
{
    for (GameObject* x = a; x != nullptr; x = ExecuteEvents::Parent(*x))
        for (GameObject* y = b; y != nullptr; y = ExecuteEvents::Parent(*y))
            if (x == y)
                return x;
    return nullptr;
}

} // namespace

void EventSystem::HandleEnterExit(GameObject* newEnter)
{
    std::erase_if(pointer.hovered, [](const Ref<GameObject>& h) { return h == nullptr; });
    GameObject* oldEnter = pointer.pointerEnter.get();
    if (newEnter == oldEnter && (newEnter != nullptr || pointer.hovered.empty()))
        return;
    // Objects above both ends stay hovered and hear nothing: going from Panel/A to Panel/B sends
    // exit to A and enter to B, but nothing to Panel. Going from a child to its parent sends just
    // the child's exit.
    GameObject* root = CommonRoot(oldEnter, newEnter);
    for (GameObject* node = oldEnter; node != nullptr && node != root; node = ExecuteEvents::Parent(*node)) {
        ExecuteEvents::Execute<IPointerExitHandler>(node, pointer, &IPointerExitHandler::OnPointerExit);
        std::erase_if(pointer.hovered, [node](const Ref<GameObject>& h) { return h == nullptr || h.get() == node; });
    }
    pointer.pointerEnter = newEnter;
    // The chain is collected before any enter handler runs, so a handler that moves objects about
    // cannot alter the walk up the hierarchy.
    std::vector<GameObject*> entering;
    for (GameObject* node = newEnter; node != nullptr && node != root; node = ExecuteEvents::Parent(*node))
        entering.push_back(node);
    for (GameObject* node : entering) {
        ExecuteEvents::Execute<IPointerEnterHandler>(node, pointer, &IPointerEnterHandler::OnPointerEnter);
        pointer.hovered.emplace_back(node);
    }
}

void EventSystem::ProcessPress(GameObject* current)
{
    pressed = true;
    pointer.eligibleForClick = true;
    pointer.dragging = false;
    // Set before the handlers below run, so a value that one of them puts here lasts for the
    // gesture.
    pointer.useDragThreshold = true;
    pointer.pressPosition = pointer.position;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;

    GameObject* pressTarget =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, pointer, &IPointerDownHandler::OnPointerDown);
    // An object that handles clicks but not presses is still recorded, as ProcessRelease compares
    // this target with the click handler under the pointer.
    if (pressTarget == nullptr)
        pressTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    pointer.pointerPress = pressTarget;
    pointer.rawPointerPress = current;
    pointer.clickTime = 0;

    // Looked up separately from the press target: a button inside a scrolling list can take the
    // press while the list takes the drag.
    GameObject* dragTarget = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    pointer.pointerDrag = dragTarget;
    if (dragTarget != nullptr)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            dragTarget, pointer, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessDrag()
{
    GameObject* dragTarget = pointer.pointerDrag.get();
    if (dragTarget == nullptr)
        return;
    if (!pointer.dragging) {
        const Vector2 moved = pointer.position - pointer.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a root. With a threshold of 10, a move of (6, 8) gives 100 against
        // 100 and starts the drag, since only a shorter one is held back.
        if (pointer.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(dragTarget, pointer, &IBeginDragHandler::OnBeginDrag);
        pointer.dragging = true;
    }
    // Once a drag begins on a different object, the pressed one gets its up event early and loses
    // the click, so dragging a list by one of its buttons does not activate the button. When both
    // are the same object the press stays alive.
    if (pointer.pointerPress != nullptr && pointer.pointerPress.get() != pointer.pointerDrag.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(pointer.pointerPress.get(), pointer, &IPointerUpHandler::OnPointerUp);
        pointer.eligibleForClick = false;
        pointer.pointerPress = nullptr;
        pointer.rawPointerPress = nullptr;
    }
    // Read again because the handlers above may have destroyed the target. The sample that starts
    // a drag also delivers its first drag event.
    if (GameObject* target = pointer.pointerDrag.get())
        ExecuteEvents::Execute<IDragHandler>(target, pointer, &IDragHandler::OnDrag);
}

void EventSystem::ProcessRelease(GameObject* current)
{
    pressed = false;
    ExecuteEvents::Execute<IPointerUpHandler>(pointer.pointerPress.get(), pointer, &IPointerUpHandler::OnPointerUp);
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // A click needs the release to resolve to the same handler that was pressed, so sliding off a
    // button cancels it. The press target is read again after its up handler ran. A release that
    // counts as a click sends no drop.
    if (pointer.pointerPress != nullptr && pointer.pointerPress.get() == clickTarget && pointer.eligibleForClick) {
        ++pointer.clickCount;
        ExecuteEvents::Execute<IPointerClickHandler>(clickTarget, pointer, &IPointerClickHandler::OnPointerClick);
    } else if (pointer.pointerDrag != nullptr && pointer.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, pointer, &IDropHandler::OnDrop);
    }
    // Comes after the drop, so the receiver handles the dropped object before the dragged one is
    // told that the drag is over.
    if (pointer.pointerDrag != nullptr && pointer.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(pointer.pointerDrag.get(), pointer, &IEndDragHandler::OnEndDrag);
    // Cleared last, because the handlers above receive this same data and may ask what was pressed
    // or dragged.
    pointer.eligibleForClick = false;
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;
    pointer.dragging = false;
    pointer.pointerDrag = nullptr;
}

void EventSystem::ProcessScroll(float amount)
{
    // The amount is set just for this delivery and cleared afterwards, so later pointer events do
    // not carry an old scroll.
    pointer.scrollDelta = Vector2(0, amount);
    // A fresh raycast, since handlers of the samples processed before may have changed what lies
    // under the pointer.
    const std::vector<RaycastResult> hits = RaycastAll(pointer.position);
    if (!hits.empty())
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(
            hits.front().gameObject.get(), pointer, &IScrollHandler::OnScroll);
    pointer.scrollDelta = Vector2();
}

} // namespace engine
