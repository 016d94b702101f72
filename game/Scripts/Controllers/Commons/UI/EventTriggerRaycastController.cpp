/*
 * Finds out again, for every event, what lies under the pointer and passes the event on to it.
 * Down, up and drag all go through HandlerUnder, which casts a ray with Raycast and returns the
 * first hit that has a handler. No target is remembered between events, so a press can go to one
 * cell and its release to another.
 */
#include "Controllers/Commons/UI/EventTriggerRaycastController.h"

#include "Input/EventSystem.h"
#include "Input/Input.h"
#include "Input/PointerEventData.h"
#include "UI/GraphicRaycaster.h"

namespace game {

void EventTriggerRaycastController::Start()
{
    // A raycaster assigned beforehand is kept; the search up the parents is only the fallback.
    if (!graphicRaycaster)
        graphicRaycaster = gameObject().GetComponentInParent<engine::GraphicRaycaster>();
}

void EventTriggerRaycastController::OnPointerDown(engine::PointerEventData& eventData)
{
    if (IEventTriggerRaycastHandler* handler = HandlerUnder(eventData, "down"))
        handler->OnPointerDown(eventData);
}

void EventTriggerRaycastController::OnPointerUp(engine::PointerEventData& eventData)
{
    if (IEventTriggerRaycastHandler* handler = HandlerUnder(eventData, "up"))
        handler->OnPointerUp(eventData);
}

void EventTriggerRaycastController::OnDrag()
{
    // The drag event brings no pointer data, so a fresh object is made just to carry the position
    // for the raycast.
    engine::PointerEventData eventData = NewPointerEventData();
    if (IEventTriggerRaycastHandler* handler = HandlerUnder(eventData, nullptr))
        handler->OnDrag();
}

engine::PointerEventData EventTriggerRaycastController::NewPointerEventData()
{
    return engine::PointerEventData();
}

std::vector<engine::RaycastResult> EventTriggerRaycastController::Raycast(engine::PointerEventData& eventData)
{
    // Overwrites the event's own position, so the handler later receives the position used for
    // this raycast.
    eventData.position = engine::Input::mousePosition();
    std::vector<engine::RaycastResult> results;
    // With no raycaster the list stays empty, HandlerUnder returns null and the event is dropped.
    if (graphicRaycaster)
        graphicRaycaster->Raycast(eventData, results);
    return results;
}

// what names the event in the log line (none for drags).
IEventTriggerRaycastHandler* EventTriggerRaycastController::HandlerUnder(
    engine::PointerEventData& eventData, const char* what)
{
    const std::vector<engine::RaycastResult> hits = Raycast(eventData);
    if (what != nullptr) {
        std::u16string names;
        for (const engine::RaycastResult& hit : hits)
            if (hit.gameObject)
                names += (names.empty() ? u"" : u", ") + engine::ToUtf16(hit.gameObject->name());
        GameLog::Log(u"[EventTriggerRaycast] pointer {0} on {1}: {2}", engine::ToUtf16(what),
            engine::ToUtf16(gameObject().name()), names);
    }
    for (const engine::RaycastResult& hit : hits) {
        if (!hit.gameObject)
            continue;
        // Only the first CustomBehaviour of an object is looked at: a handler placed behind
        // another behaviour is not found, and the search goes on with the next hit.
        auto* behaviour = hit.gameObject->GetComponent<CustomBehaviour>();
        // The interface is not a base of CustomBehaviour, so only a dynamic_cast can cross over to
        // it. A null behaviour simply gives null.
        if (auto* handler = dynamic_cast<IEventTriggerRaycastHandler*>(behaviour))
            return handler;
    }
    return nullptr;
}

} // namespace game
