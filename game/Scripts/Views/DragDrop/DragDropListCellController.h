#pragma once
// One cell of a drag-and-drop list: owns a drag object and a drop target, forwards their events with
// itself, glides to its slot, and knows the data index it shows (-1 once deleted).
#include "Core/Event.h"
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Math/Vector2.h"

namespace engine {
class PointerEventData;
}

namespace game {

class DragObjectController;
class DropObjectController;

class DragDropListCellController : public CustomBehaviour {
public:
    enum class State { Init = 0, MoveTo = 1 };
    using CellEvent = engine::Event<DragDropListCellController&, engine::PointerEventData&>;

    CellEvent OnBeginDragHandler;
    CellEvent OnEndDragHandler;
    CellEvent OnPointerEnterHandler;
    CellEvent OnDropHandler;
    engine::Event<DragDropListCellController&> OnClickDeleteHandler;
    engine::Ref<DragObjectController> drag;
    engine::Ref<DropObjectController> drop;

    // The slot the cell belongs in (its anchored position).
    engine::Vector2 InitAnchoredPostion() const { return initAnchoredPostion; }
    int Index() const { return index; }
    State CurrentState() const { return state; }

    // Home slot = where the cell stands now; forwards the drag and drop events.
    void Initialize();
    // Glides to target (the new home slot) over time seconds, easing out.
    void MoveTo(engine::Vector2 target, float time);
    void SetMoveValue(engine::Vector2 value);
    void UpdateIndex(int value) { index = value; }
    void SetEnableDragAndDrop(bool value);
    void SetAsLastSibling();
    void OnClickDeleteButton() { OnClickDeleteHandler.Invoke(*this); }

private:
    engine::Vector2 initAnchoredPostion;
    int index = 0;
    State state = State::Init;
    int moveTween = 0;
};

} // namespace game
