/*
 * Relays the events of the drag object and drop target with the cell added as the sender, and
 * moves the cell between slots. Initialize takes the current position as the home slot, while
 * MoveTo replaces that slot and starts a tween towards it.
 */
#include "Views/DragDrop/DragDropListCellController.h"

#include "Core/RectTransform.h"
#include "Tweens/Tween.h"
#include "Views/DragDrop/DragObjectController.h"
#include "Views/DragDrop/DropObjectController.h"

namespace game {

void DragDropListCellController::Initialize()
{
    // A glide still running would carry the cell away from the position recorded next.
    engine::Tween::Stop(moveTween);
    initAnchoredPostion = transform().anchoredPosition();
    state = State::Init;
    if (drag) {
        // Each event is cleared before it is hooked, so calling Initialize again does not forward
        // it twice.
        drag->OnBeginDragHandler.Clear();
        drag->OnBeginDragHandler.Add(*this, [this](engine::PointerEventData& e) { OnBeginDragHandler.Invoke(*this, e); });
        drag->OnEndDragHandler.Clear();
        drag->OnEndDragHandler.Add(*this, [this](engine::PointerEventData& e) { OnEndDragHandler.Invoke(*this, e); });
    }
    if (drop) {
        drop->OnPointerEnterHandler.Clear();
        drop->OnPointerEnterHandler.Add(
            *this, [this](engine::PointerEventData& e) { OnPointerEnterHandler.Invoke(*this, e); });
        drop->OnDropHandler.Clear();
        drop->OnDropHandler.Add(*this, [this](engine::PointerEventData& e) { OnDropHandler.Invoke(*this, e); });
    }
}

void DragDropListCellController::MoveTo(engine::Vector2 target, float time)
{
    state = State::MoveTo;
    // The home slot changes at once, not when the glide ends, so callers asking for it in between
    // get the final slot and not a point on the way.
    initAnchoredPostion = target;
    engine::Tween::Stop(moveTween);
    moveTween = engine::Tween::Value(*this,
        engine::TweenSpec<engine::Vector2> {.from = transform().anchoredPosition(),
            .to = target,
            .seconds = time,
            .ease = engine::Ease::OutExpo,
            .onUpdate = [this](engine::Vector2 value) {
                // Ignores an update that arrives after Initialize has put the cell back to Init.
                if (state == State::MoveTo)
                    SetMoveValue(value);
            }});
}

void DragDropListCellController::SetMoveValue(engine::Vector2 value) { transform().SetAnchoredPosition(value); }

void DragDropListCellController::SetEnableDragAndDrop(bool value)
{
    if (drag)
        drag->SetEnabled(value);
    if (drop)
        drop->SetEnabled(value);
}

void DragDropListCellController::SetAsLastSibling() { transform().SetAsLastSibling(); }

} // namespace game
