/*
 * Passes pointer enter and exit on to listeners only while the event carries a dragged object, so
 * plain hovering raises nothing.
 */
#include "Views/DragDrop/DropObjectController.h"

#include "Input/PointerEventData.h"

namespace game {

void DropObjectController::OnPointerEnter(engine::PointerEventData& eventData)
{
    if (eventData.pointerDrag)
        OnPointerEnterHandler.Invoke(eventData);
}

void DropObjectController::OnPointerExit(engine::PointerEventData& eventData)
{
    if (eventData.pointerDrag)
        OnPointerExitHandler.Invoke(eventData);
}

} // namespace game
