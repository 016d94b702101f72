/*
 * Tests the graphics that the canvas walk yields against the pointer position and appends a result
 * for each hit. The walk supplies the clip, depth and blocking state, while the graphic itself
 * decides whether its shape is hit.
 */
#include "UI/GraphicRaycaster.h"

#include "Core/GameObject.h"
#include "Input/PointerEventData.h"
#include "Input/RaycastResult.h"
#include "UI/Canvas.h"
#include "UI/CanvasWalk.h"
#include "UI/Graphic.h"

#include <algorithm>

namespace engine {

namespace {

// All four edges count as inside.
bool Inside(const Rect& rect, Vector2 p)
{
    return p.x >= rect.xMin() && p.x <= rect.xMax() && p.y >= rect.yMin() && p.y <= rect.yMax();
}

} // namespace

int GraphicRaycaster::sortOrderPriority() const
{
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas != nullptr ? canvas->sortingOrder() : 0;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->isActiveAndEnabled())
        return;
    const Vector2 point = eventData.position;
    // The list may already hold other hits, so only those added from here on are reversed at the
    // end.
    const size_t first = results.size();
    for (const UIItem& item : CanvasWalk::Collect(*canvas)) {
        if (!item.blocksRaycasts || !item.graphic->raycastTarget() || !item.graphic->isActiveAndEnabled())
            continue;
        // A graphic cannot be hit where its clip hides it, even if its own shape contains the
        // point.
        if (item.clip && !Inside(*item.clip, point))
            continue;
        if (!item.graphic->HitTest(point))
            continue;
        RaycastResult hit;
        hit.gameObject = &item.graphic->gameObject();
        hit.module = this;
        hit.depth = item.depth;
        hit.sortingOrder = canvas->sortingOrder();
        hit.screenPosition = point;
        results.push_back(hit);
    }
    // Nearest (drawn last) first, as callers that raycast one canvas expect.
    std::reverse(results.begin() + static_cast<std::ptrdiff_t>(first), results.end());
}

} // namespace engine
