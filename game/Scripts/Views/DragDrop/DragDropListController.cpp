/*
 * Keeps the data, the cells' indices and their slots in step while the list is reordered.
 * OnPostSetupItems attaches OnUpdateItem to the scroll, which fills an item through SetCellData
 * and hooks its cell to the handlers here. A drag has one gap, spaceAnchordPosition: a cell that
 * is passed slides into it and leaves its own slot as the new gap, and the end of the drag sends
 * the dragged cell there. Meanwhile DraggingRoutine scrolls near the edges, frame by frame, and
 * raises the enter events that a still pointer would miss.
 */
#include "Views/DragDrop/DragDropListController.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Input/Input.h"
#include "Input/PointerEventData.h"
#include "Input/RaycastResult.h"
#include "Routines/Wait.h"
#include "UI/GraphicRaycaster.h"
#include "UI/RectMask2D.h"
#include "UI/RectTransformUtility.h"
#include "Views/DragDrop/DragDropListCellController.h"
#include "Views/DragDrop/DragObjectController.h"
#include "Views/DragDrop/DropObjectController.h"
#include "Views/DragDrop/InfiniteScrollDragDrop.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {
constexpr float EdgeScrollDivisor = 10;

engine::Vector2 LocalPoint(const engine::RectTransform& rect, engine::Vector2 screenPoint)
{
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, local);
    return local;
}
} // namespace

void DragDropListController::Initialize()
{
    if (infiniteScroll)
        infiniteScroll->SetEnabled(true);
}

void DragDropListController::OnPostSetupItems()
{
    if (!infiniteScroll)
        return;
    // A repeated setup replaces the earlier listener, so an item is not updated twice.
    infiniteScroll->onUpdateItem.Remove(updateItemListener);
    updateItemListener = infiniteScroll->onUpdateItem.Add(
        *this, [this](int index, engine::GameObject& item) { OnUpdateItem(index, item); });
    SetScrollSize();
    infiniteScroll->SetShowPositionIndex(0);
}

void DragDropListController::SetScrollSize()
{
    // max must already hold the item count: at 0 the list gets no height and OnUpdateItem hides
    // every item.
    engine::RectTransform& list = infiniteScroll->rectTransform();
    list.SetSizeDelta({list.sizeDelta().x, infiniteScroll->itemScale() * static_cast<float>(max)});
}

void DragDropListController::OnUpdateItem(int itemCount, engine::GameObject& item)
{
    if (itemCount < 0 || itemCount >= max) {
        item.SetActive(false);
        return;
    }
    item.SetActive(true);
    if (DragDropListCellController* cell = SetCellData(itemCount, item))
        HookCell(*cell);
}

// This default only finds the cell. The drag code also relies on the cell's index and forwarded
// events, so an override has to see to UpdateIndex and Initialize.
DragDropListCellController* DragDropListController::SetCellData(int, engine::GameObject& item)
{
    return item.GetComponentInChildren<DragDropListCellController>(true);
}

void DragDropListController::ExchangeListData(int, int) {}

// The result becomes max, so an override must return the count left after the removal.
int DragDropListController::DeleteData(DragDropListCellController&) { return 0; }

// Runs at each update of an item, hence the clearing: a cell updated twice would otherwise call
// each handler twice.
void DragDropListController::HookCell(DragDropListCellController& cell)
{
    using Event = engine::PointerEventData;
    cell.OnBeginDragHandler.Clear();
    cell.OnBeginDragHandler.Add(*this, [this](DragDropListCellController& c, Event& e) { OnBeginDragHandler(c, e); });
    cell.OnPointerEnterHandler.Clear();
    cell.OnPointerEnterHandler.Add(
        *this, [this](DragDropListCellController& c, Event& e) { OnPointerEnterHandler(c, e); });
    cell.OnDropHandler.Clear();
    cell.OnDropHandler.Add(*this, [this](DragDropListCellController& c, Event& e) { OnDropHandler(c, e); });
    cell.OnEndDragHandler.Clear();
    cell.OnEndDragHandler.Add(*this, [this](DragDropListCellController& c, Event& e) { OnEndDragHandler(c, e); });
    cell.OnClickDeleteHandler.Clear();
    cell.OnClickDeleteHandler.Add(*this, [this](DragDropListCellController& c) { OnClickDeleteHandler(c); });
}

DragDropListCellController* DragDropListController::DraggedCell(const engine::PointerEventData& eventData)
{
    engine::GameObject* dragged = eventData.pointerDrag.get();
    return dragged ? dragged->GetComponentInParent<DragDropListCellController>() : nullptr;
}

void DragDropListController::InitSpace(const DragDropListCellController& dragged)
{
    // The gap is taken once per drag. Taking it again would put it back at the slot where the drag
    // began, although cells have moved since.
    if (isInitSpace)
        return;
    spaceAnchordPosition = dragged.InitAnchoredPostion();
    isInitSpace = true;
}

DragDropListCellController* DragDropListController::FindCellOfIndex(int index) const
{
    for (const auto& item : infiniteScroll->ItemList()) {
        // A hidden item may still carry an old index, so only active ones count; an index scrolled
        // out of view gives null.
        if (!item || !item->activeSelf())
            continue;
        auto* cell = item->GetComponentInChildren<DragDropListCellController>(true);
        if (cell && cell->Index() == index)
            return cell;
    }
    return nullptr;
}

void DragDropListController::OnBeginDragHandler(DragDropListCellController&, engine::PointerEventData& eventData)
{
    DragDropListCellController* dragged = DraggedCell(eventData);
    if (!dragged)
        return;
    InitSpace(*dragged);
    if (draggingRoutine.IsRunning())
        StopRoutine(draggingRoutine);
    draggingRoutine = StartRoutine(DraggingRoutine(dragged));
}

void DragDropListController::OnPointerEnterHandler(DragDropListCellController& cell, engine::PointerEventData& eventData)
{
    DragDropListCellController* dragged = DraggedCell(eventData);
    if (!dragged || dragged == &cell)
        return;
    InitSpace(*dragged);
    const int from = dragged->Index();
    const int to = cell.Index();
    if (from < 0 || to < 0 || from == to)
        return;
    // Walks one neighbour at a time, so a fast pointer that skips cells still shifts them all.
    // Dragging 1 onto 3 exchanges 1 with 2, then 2 with 3: the old cells 2 and 3 become 1 and 2,
    // and the dragged cell ends as 3.
    const int step = to > from ? 1 : -1;
    for (int k = from + step; k != to + step; k += step) {
        ExchangeListData(dragged->Index(), k);
        // Looked up before the dragged cell takes index k, or the search could return the dragged
        // cell itself.
        DragDropListCellController* other = FindCellOfIndex(k);
        dragged->UpdateIndex(k);
        if (!other) {
            // No visible cell has index k, so the gap is computed from the layout: with items 100
            // high, index 3 lies at -300.
            spaceAnchordPosition = {spaceAnchordPosition.x, -infiniteScroll->itemScale() * static_cast<float>(k)};
            continue;
        }
        other->UpdateIndex(k - step);
        // Read before MoveTo, which overwrites the home slot with the target.
        const engine::Vector2 vacated = other->InitAnchoredPostion();
        other->MoveTo(spaceAnchordPosition, MoveSeconds);
        spaceAnchordPosition = vacated;
    }
}

void DragDropListController::OnDropHandler(DragDropListCellController&, engine::PointerEventData&)
{
    GameLog::Log(u"OnDropHandler");
}

void DragDropListController::OnEndDragHandler(DragDropListCellController& cell, engine::PointerEventData&)
{
    // The data was exchanged while the cell passed the others, so only the cell itself still has
    // to reach the gap.
    cell.MoveTo(spaceAnchordPosition, MoveSeconds);
    isInitSpace = false;
    StopDragging();
}

void DragDropListController::StopDragging()
{
    if (draggingRoutine.IsRunning())
        StopRoutine(draggingRoutine);
    // FollowAtEdges may have switched this off while the pointer was past an edge.
    if (dragCon)
        dragCon->SetIsDragAutoUpdate(true);
}

engine::Routine DragDropListController::DraggingRoutine(engine::Ref<DragDropListCellController> dragged)
{
    dragCon = dragged ? dragged->drag : nullptr;
    while (dragged && dragCon) {
        FollowAtEdges(*dragged);
        co_await engine::Wait::EndOfFrame();
    }
}

// Near the top or bottom edge the list scrolls, a tenth of the pointer's depth into the edge band per
// frame; past the edge the cell stays at the edge. The event system enters no cell for a pointer that
// holds still, so the cells scrolled under it, or under the edge past it, are entered on its behalf.
void DragDropListController::FollowAtEdges(DragDropListCellController& dragged)
{
    if (!mask || !infiniteScroll)
        return;
    const engine::Vector2 screen = engine::Input::mousePosition();
    const engine::RectTransform& area = mask->transform();
    const engine::RectTransform& list = infiniteScroll->rectTransform();
    engine::Vector2 m = LocalPoint(area, screen);
    // From here m.y is 0 at the top of the visible area and -h at its bottom.
    m.y -= area.rect().yMax();
    engine::Vector2 l = LocalPoint(list, screen);
    const float s = infiniteScroll->itemScale();
    const float h = area.rect().height;
    float beyond = 0;
    bool scrolled = false;
    if (m.y > -0.5f * s) {
        if (list.anchoredPosition().y > 0) {
            // With items 100 high and the pointer 20 below the top, m.y is -20 and the list moves
            // by (-50 + 20) / 10 = -3, towards its start.
            scrolled = Scroll((-0.5f * s - m.y) / EdgeScrollDivisor);
            // The list has moved under the pointer, so the pointer's place in it is taken anew.
            l = LocalPoint(list, screen);
        }
        beyond = std::max(m.y, 0.0f);
    } else if (m.y < 0.5f * s - h) {
        if (list.anchoredPosition().y < s * static_cast<float>(max) - h) {
            scrolled = Scroll((0.5f * s - h - m.y) / EdgeScrollDivisor);
            l = LocalPoint(list, screen);
        }
        beyond = std::min(m.y + h, 0.0f);
    } else {
        return;
    }
    // beyond is positive above the area, negative below it and 0 inside. With h 600 and m.y -620
    // it is -20, so subtracting it lifts the point by 20, onto the bottom edge.
    const engine::Vector2 at {l.x, l.y - beyond};
    dragCon->SetIsDragAutoUpdate(beyond == 0);
    dragCon->UpdateLocalPosition(at.x, at.y);
    if (beyond != 0 || scrolled)
        RaycastOutOfRange(at, dragged.gameObject());
}

bool DragDropListController::Scroll(float amount)
{
    engine::RectTransform& list = infiniteScroll->rectTransform();
    // Twenty items of 100 in an area 600 high scroll up to 1400; a list shorter than the area gets
    // 0 and stays put.
    const float end = std::max(0.0f, infiniteScroll->itemScale() * static_cast<float>(max) - mask->transform().rect().height);
    engine::Vector2 position = list.anchoredPosition();
    const float before = position.y;
    position.y = std::clamp(position.y + amount, 0.0f, end);
    list.SetAnchoredPosition(position);
    return position.y != before;
}

void DragDropListController::RaycastOutOfRange(engine::Vector2 listPoint, engine::GameObject& dragged)
{
    if (!graphicRaycaster)
        return;
    engine::PointerEventData eventData;
    eventData.position = engine::RectTransformUtility::LocalToScreenPoint(infiniteScroll->rectTransform(), listPoint);
    std::vector<engine::RaycastResult> hits;
    // Off just for this raycast, so that the mask cannot keep cells at or outside its edge from
    // being hit.
    mask->SetEnabled(false);
    graphicRaycaster->Raycast(eventData, hits);
    mask->SetEnabled(true);
    // Remembers entered cells, since one that has just changed places is still gliding under the
    // pointer and would swap straight back. After A, B, C and D the next call forgets A, which can
    // then be entered again. Cells are told apart by object name, so the names must differ.
    if (enterCellNameList.size() >= EnteredNamesKept)
        enterCellNameList.pop_front();
    for (const engine::RaycastResult& hit : hits) {
        engine::GameObject* object = hit.gameObject.get();
        auto* cell = object ? object->GetComponentInParent<DragDropListCellController>() : nullptr;
        auto* drop = object ? object->GetComponentInParent<DropObjectController>() : nullptr;
        if (!cell || !drop || !drop->enabled())
            continue;
        const std::string& name = cell->gameObject().name();
        if (std::find(enterCellNameList.begin(), enterCellNameList.end(), name) != enterCellNameList.end())
            continue;
        // OnPointerEnterHandler finds the dragged cell through this field and ignores the event
        // without it.
        eventData.pointerDrag = &dragged;
        drop->OnPointerEnter(eventData);
        enterCellNameList.push_back(name);
    }
}

void DragDropListController::OnClickDeleteHandler(DragDropListCellController& cell)
{
    GameLog::Log(u"OnClickDeleteHandler:cell.Index={0}", cell.Index());
    const int deleted = cell.Index();
    max = DeleteData(cell);
    const float s = infiniteScroll->itemScale();
    for (const auto& item : infiniteScroll->ItemList()) {
        if (!item || !item->activeSelf())
            continue;
        auto* other = item->GetComponentInChildren<DragDropListCellController>(true);
        if (!other || other == &cell || other->Index() <= deleted)
            continue;
        // Deleting 2 from 0 to 4 turns 3 and 4 into 2 and 3, each one item height further up.
        other->UpdateIndex(other->Index() - 1);
        // Counts from the home slot, not the current position, so a cell still gliding also ends
        // exactly on a slot.
        const engine::Vector2 home = other->InitAnchoredPostion();
        other->MoveTo({home.x, home.y + s}, DeleteMoveSeconds);
    }
    // Set only after DeleteData and the loop, which both work with the cell's old place in the
    // list.
    cell.UpdateIndex(-1);
    infiniteScroll->DeleteUpdate(cell.transform());
    SetScrollSize();
}

} // namespace game
