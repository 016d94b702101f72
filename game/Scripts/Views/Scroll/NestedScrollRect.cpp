/*
 * Settles the direction of a drag once, at its start, and keeps the answer in routeToParent until
 * the drag ends. The begin, drag and end handlers then send each event one way only: through
 * FindInterface to the ancestors' handlers, or to the ScrollRect base.
 */
#include "Views/Scroll/NestedScrollRect.h"

#include <cmath>

#include "Input/PointerEventData.h"
#include "Views/Scroll/FindInterface.h"

namespace game {

using engine::PointerEventData;

void NestedScrollRect::OnInitializePotentialDrag(PointerEventData& eventData)
{
    // No direction is known yet, so the ancestors and this view both get ready for the drag.
    FindInterface::DoParentEventSystemHandler<engine::IInitializePotentialDragHandler>(
        transform(), [&](auto& handler) { handler.OnInitializePotentialDrag(eventData); });
    ScrollRect::OnInitializePotentialDrag(eventData);
}

void NestedScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    const float dx = std::abs(eventData.delta.x);
    const float dy = std::abs(eventData.delta.y);
    // In a view that scrolls only vertically, a delta of (8, 3) goes to the parent and (3, 8)
    // stays here. Equal deltas also stay, as both comparisons are strict.
    routeToParent = (!horizontal() && dx > dy) || (!vertical() && dx < dy);
    if (routeToParent)
        FindInterface::DoParentEventSystemHandler<engine::IBeginDragHandler>(
            transform(), [&](auto& handler) { handler.OnBeginDrag(eventData); });
    else
        ScrollRect::OnBeginDrag(eventData);
}

void NestedScrollRect::OnDrag(PointerEventData& eventData)
{
    if (routeToParent)
        FindInterface::DoParentEventSystemHandler<engine::IDragHandler>(
            transform(), [&](auto& handler) { handler.OnDrag(eventData); });
    else
        ScrollRect::OnDrag(eventData);
}

void NestedScrollRect::OnEndDrag(PointerEventData& eventData)
{
    if (routeToParent)
        FindInterface::DoParentEventSystemHandler<engine::IEndDragHandler>(
            transform(), [&](auto& handler) { handler.OnEndDrag(eventData); });
    else
        ScrollRect::OnEndDrag(eventData);
    // Cleared last, because the dispatch above still needs the route.
    routeToParent = false;
}

} // namespace game
