#pragma once
// A vertical list whose cells can be dragged to a new place, the cells between sliding out of the way,
// and deleted; it scrolls by itself while a cell is held near its top or bottom edge. A list screen
// derives from it and supplies the data operations.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Math/Vector2.h"
#include "Routines/RoutineHandle.h"
#include "Views/Scroll/IInfiniteScrollSetup.h"

#include <deque>
#include <string>

namespace engine {
class GameObject;
class GraphicRaycaster;
class PointerEventData;
class RectMask2D;
} // namespace engine

namespace game {

class DragDropListCellController;
class DragObjectController;
class InfiniteScrollDragDrop;

class DragDropListController : public CustomBehaviour, public IInfiniteScrollSetup {
public:
    engine::Ref<InfiniteScrollDragDrop> infiniteScroll;
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;
    // The visible area.
    engine::Ref<engine::RectMask2D> mask;

    int Max() const { return max; }
    // Starts the scroll list, which then builds its cells.
    void Initialize();

    void OnPostSetupItems() override;
    void OnUpdateItem(int itemCount, engine::GameObject& item) override;

    void OnBeginDragHandler(DragDropListCellController& cell, engine::PointerEventData& eventData);
    void OnPointerEnterHandler(DragDropListCellController& cell, engine::PointerEventData& eventData);
    void OnDropHandler(DragDropListCellController& cell, engine::PointerEventData& eventData);
    void OnEndDragHandler(DragDropListCellController& cell, engine::PointerEventData& eventData);
    void OnClickDeleteHandler(DragDropListCellController& cell);

protected:
    // The cell shown in item for data index itemNo.
    virtual DragDropListCellController* SetCellData(int itemNo, engine::GameObject& item);
    virtual void ExchangeListData(int dragCellIndex, int targetCellIndex);
    // Removes the cell's data; returns the new item count.
    virtual int DeleteData(DragDropListCellController& cell);

    int max = 0;

private:
    static constexpr float MoveSeconds = 0.5f;
    static constexpr float DeleteMoveSeconds = 0.2f;
    static constexpr std::size_t EnteredNamesKept = 4;

    void SetScrollSize();
    void HookCell(DragDropListCellController& cell);
    void InitSpace(const DragDropListCellController& dragged);
    DragDropListCellController* FindCellOfIndex(int index) const;
    static DragDropListCellController* DraggedCell(const engine::PointerEventData& eventData);
    engine::Routine DraggingRoutine(engine::Ref<DragDropListCellController> dragged);
    void FollowAtEdges(DragDropListCellController& dragged);
    bool Scroll(float amount); // whether the list moved
    void RaycastOutOfRange(engine::Vector2 listPoint, engine::GameObject& dragged);
    void StopDragging();

    engine::Vector2 spaceAnchordPosition;
    bool isInitSpace = false;
    engine::RoutineHandle draggingRoutine;
    std::deque<std::string> enterCellNameList;
    engine::Ref<DragObjectController> dragCon;
    int updateItemListener = 0;
};

} // namespace game
