// Dragging a choice of the idiom fill-in onto a blank: the button follows the finger, and dropped on
// an open blank it is judged there as a tapped choice is at the leftmost one; dropped anywhere else
// it goes back to its place. While it is held nothing else takes input, and a time-up waits for it.
#include "Controllers/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiQuestionViewController.h"
#include "Core/RectTransform.h"
#include "Input/PointerEventData.h"
#include "UI/RectTransformUtility.h"
#include "Views/DragButtonController.h"

namespace game {
namespace {
using Self = FourCharacterIdiomKanjiQuestionViewController;
} // namespace

void Self::OnBeginDragAnswerSelection(int selectedIndex, engine::PointerEventData& eventData)
{
    // A drag is no tap, whatever it ends on.
    eventData.eligibleForClick = false;
    AnswerSelectionContentViewController& view = CurrentSelectionView();
    engine::RectTransform* button = view.GetAnswerSelectionTransformAtIndex(selectedIndex);
    if (!questionCondition || !button || !view.IsEnabled(selectedIndex) ||
        questionCondition->GetQuestionAnswerMinimumPositionIndex() < 0 || !TakeInput())
        return;
    draggingSelectionIndex = selectedIndex;
    isSelectionMoving = true;
    view.ChangeAnswerSelectionButtonDragging(selectedIndex, true);
    // Held where it was pressed: the drag starts a few pixels on from there.
    engine::Vector3 pressed;
    dragOffset = {};
    if (engine::RectTransform* parent = button->parent(); parent &&
        engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*parent, eventData.pressPosition, pressed))
        dragOffset = button->position() - pressed;
}

void Self::OnDragAnswerSelection(int selectedIndex, engine::PointerEventData& eventData)
{
    if (selectedIndex != draggingSelectionIndex)
        return;
    engine::RectTransform* button = CurrentSelectionView().GetAnswerSelectionTransformAtIndex(selectedIndex);
    engine::Vector3 finger;
    if (button && button->parent() &&
        engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*button->parent(), eventData.position, finger))
        button->SetPosition(finger + dragOffset);
}

void Self::OnSelectionButtonUp(int selectedIndex)
{
    if (selectedIndex == draggingSelectionIndex)
        DropAnswerSelection(selectedIndex);
}

void Self::DropAnswerSelection(int selectedIndex)
{
    AnswerSelectionContentViewController& view = CurrentSelectionView();
    const engine::GameObject* object = view.GetAnswerSelectionObject(selectedIndex);
    const auto* drag = object ? object->GetComponent<DragButtonController>() : nullptr;
    const int position = drag ? drag->HitQuestionMojiNumber() : -1;
    view.ChangeAnswerSelectionButtonDragging(selectedIndex, false);
    draggingSelectionIndex = -1;
    const int blank = position >= 0 ? CurrentEntry().GetAnswerInfoDataIndex(position) : -1;
    const bool isOpenBlank =
        blank >= 0 && !questionCondition->GetQuestionAnswerInfoClass(blank).isAnswerFinished();
    if (!isOpenBlank) {
        view.ResetAnswerSelectionLocatePosition(selectedIndex);
        isSelectionMoving = false;
        ReleaseInput();
        if (isAnswerTimeOver)
            AnswerTimerTimeupAction();
        return;
    }
    if (engine::RectTransform* box = CurrentQuestionView().GetQuestionKanjiDispTransform(position))
        view.SetAnswerSelectionTransformPosition(selectedIndex, box->position().x, box->position().y, box->position().z);
    answerActionSelectionIndex = selectedIndex;
    answerActionTargetIndex = position;
    OnCompleteAnswerSelectionMove();
}

} // namespace game
