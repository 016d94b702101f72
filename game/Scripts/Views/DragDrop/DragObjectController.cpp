/*
 * Moves a target object with the pointer and marks it as being dragged. Awake caches the target's
 * components, OnBeginDrag changes its look and input, OnDrag moves it, and OnEndDrag takes back
 * the fade, the raycast setting, the drop switch and the added canvas. beforePos, the pointer's
 * last point in the parent's space, links one drag event to the next.
 */
#include "Views/DragDrop/DragObjectController.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Input/PointerEventData.h"
#include "UI/Canvas.h"
#include "UI/CanvasGroup.h"
#include "UI/RectTransformUtility.h"
#include "Views/DragDrop/DropObjectController.h"

namespace game {
namespace {
constexpr float DraggingAlpha = 0.7f;
} // namespace

void DragObjectController::Awake()
{
    // The components are taken from the target once, while Target() reads targetObject on each
    // call, so targetObject must be set before Awake and then kept.
    engine::GameObject& target = Target();
    rect = &target.transform();
    parentRect = target.transform().parent();
    canvasGroup = target.GetComponent<engine::CanvasGroup>();
    // The drag handlers use canvasGroup without a null check, so one has to exist from here on.
    if (!canvasGroup)
        canvasGroup = target.AddComponent<engine::CanvasGroup>();
    dropController = target.GetComponent<DropObjectController>();
}

engine::GameObject& DragObjectController::Target() { return targetObject ? *targetObject : gameObject(); }

engine::Vector2 DragObjectController::PointInParent(engine::Vector2 screenPosition)
{
    engine::Vector2 local;
    // Read again on each call, so a target moved under another parent is measured in the new
    // parent's space.
    parentRect = Target().transform().parent();
    if (parentRect)
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentRect, screenPosition, local);
    return local;
}

void DragObjectController::OnBeginDrag(engine::PointerEventData& eventData)
{
    startPos = eventData.position;
    beforePos = PointInParent(eventData.position);
    engine::GameObject& target = Target();
    target.transform().SetAsLastSibling();
    canvasGroup->SetAlpha(DraggingAlpha);
    if (dropController)
        dropController->SetEnabled(false);
    canvasGroup->SetBlocksRaycasts(false);
    if (isAddCanvas && !myCanvas) {
        myCanvas = target.AddComponent<engine::Canvas>();
        myCanvas->SetOverrideSorting(true);
        myCanvas->SetSortingOrder(sortingOrder);
    }
    OnBeginDragHandler.Invoke(eventData);
}

void DragObjectController::OnDrag(engine::PointerEventData& eventData)
{
    if (!isDragAutoUpdate)
        return;
    const engine::Vector2 now = PointInParent(eventData.position);
    engine::RectTransform& moved = Target().transform();
    const engine::Vector3 at = moved.localPosition();
    switch (direction) {
    case Direction::Free:
        // Adds only the pointer's step, which keeps the grab point: from beforePos (10, 20) to now
        // (15, 18), a target at (100, 50) goes to (105, 48).
        moved.SetLocalPosition({at.x + now.x - beforePos.x, at.y + now.y - beforePos.y, at.z});
        break;
    case Direction::Vertical:
        moved.SetLocalPosition({at.x, now.y + GetPivotHeightRevise(), at.z});
        break;
    case Direction::Horizontal:
        moved.SetLocalPosition({now.x + GetPivotWidthRevise(), at.y, at.z});
        break;
    }
    beforePos = now;
}

void DragObjectController::OnEndDrag(engine::PointerEventData& eventData)
{
    canvasGroup->SetAlpha(1);
    if (dropController)
        dropController->SetEnabled(true);
    canvasGroup->SetBlocksRaycasts(true);
    if (myCanvas) {
        Destroy(*myCanvas);
        myCanvas = nullptr;
    }
    OnEndDragHandler.Invoke(eventData);
}

void DragObjectController::UpdateLocalPosition(float x, float y)
{
    engine::RectTransform& moved = Target().transform();
    const engine::Vector3 at = moved.localPosition();
    if (direction == Direction::Vertical)
        moved.SetLocalPosition({at.x, y + GetPivotHeightRevise(), at.z});
    else if (direction == Direction::Horizontal)
        moved.SetLocalPosition({x + GetPivotWidthRevise(), at.y, at.z});
}

void DragObjectController::UpdateBeforePosition(engine::PointerEventData&, engine::Vector2 screenPosition)
{
    // Rebases the next Free step; otherwise the first step after automatic moves were off would
    // cover the whole distance since the last stored point.
    beforePos = PointInParent(screenPosition);
}

float DragObjectController::GetPivotHeightRevise()
{
    const engine::RectTransform& moved = Target().transform();
    // Added to a wished centre, this gives the pivot's position: height 80 and pivot 0 give -40,
    // so a pointer at y 200 puts the pivot at 160.
    return (moved.pivot().y - 0.5f) * moved.rect().height;
}

float DragObjectController::GetPivotWidthRevise()
{
    const engine::RectTransform& moved = Target().transform();
    return (moved.pivot().x - 0.5f) * moved.rect().width;
}

} // namespace game
