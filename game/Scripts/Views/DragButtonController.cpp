/*
 * Turns pointer and overlap events into a pressed look, a current question cell and a release
 * callback. Trigger events update the cell only while the button is dragged, and names other than
 * the four masks are ignored. The cell is reset on the next press, not on release.
 */
#include "Views/DragButtonController.h"

#include "Framework/GameLog.h"
#include "Text/Utf.h"
#include "UI/RectTrigger.h"

#include <array>

namespace game {

int DragButtonController::GetQuestionMaskIndex(std::string_view objectName)
{
    static constexpr std::array<std::string_view, 4> Cells {
        "QuestionMask_1", "QuestionMask_2", "QuestionMask_3", "QuestionMask_4"};
    for (std::size_t i = 0; i < Cells.size(); ++i)
        if (objectName == Cells[i])
            return static_cast<int>(i);
    return -1;
}

void DragButtonController::OnPointerDown(engine::PointerEventData& /*eventData*/)
{
    GameLog::Log(u"FreeDragButtonDown");
    if (!isEnabled)
        return;
    // A press starts from the button's own place: a cell left at the end of an earlier drag (whose
    // overlap ended while the button was not dragged) is not under it any more.
    hitQuestionMojiNumber = -1;
    isPressed = true;
    ApplyPressColors();
}

void DragButtonController::OnPointeUp(engine::PointerEventData& /*eventData*/)
{
    GameLog::Log(u"FreeDragButtonUp");
    if (!isEnabled)
        return;
    isPressed = false;
    ApplyNormalColors();
    // The hit cell is left as it is, so the callback can still read HitQuestionMojiNumber for this
    // release.
    buttonUpCallbackFunc.Invoke(buttonIndex);
}

void DragButtonController::OnPointerExit(engine::PointerEventData& /*eventData*/)
{
    if (!isPressed)
        return;
    GameLog::Log(u"FreeDragButton PointerExit");
    // Leaving the button ends only the pressed look; the callback is left to the release.
    isPressed = false;
    ApplyNormalColors();
}

void DragButtonController::OnTriggerEnter2D(engine::RectTrigger& other)
{
    if (!isDragging)
        return;
    const int index = GetQuestionMaskIndex(other.gameObject().name());
    if (index == -1)
        return;
    GameLog::Log(u"FreeDragButton OnTriggerEnter2D:{0}", engine::ToUtf16(other.gameObject().name()));
    hitQuestionMojiNumber = index;
}

void DragButtonController::OnTriggerExit2D(engine::RectTrigger& other)
{
    if (!isDragging)
        return;
    const int index = GetQuestionMaskIndex(other.gameObject().name());
    if (index == -1)
        return;
    GameLog::Log(u"FreeDragButton OnTriggerExit2D:{0}", engine::ToUtf16(other.gameObject().name()));
    // Cells can overlap the button together: moving from QuestionMask_1 to QuestionMask_2 may
    // enter index 1 before leaving index 0. Clearing only on a match keeps the newer 1.
    if (index == hitQuestionMojiNumber)
        hitQuestionMojiNumber = -1;
}

} // namespace game
