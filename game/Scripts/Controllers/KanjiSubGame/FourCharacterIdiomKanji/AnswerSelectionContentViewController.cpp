/*
 * Drives a page of choice buttons purely by index, without knowing which choice is right.
 * AnswerSelectionContentViewStartInit first builds lists of rectangles, scripts and buttons that
 * run parallel to the button objects; the home positions are recorded from those rectangles
 * afterwards. The other methods check the index against the number of objects and then reach into
 * these lists, so a bad index or an unset reference is ignored. Taps leave through the
 * parentViewController callback.
 */
#include "Controllers/KanjiSubGame/FourCharacterIdiomKanji/AnswerSelectionContentViewController.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Views/SelectionButtonController.h"

namespace game {
namespace {
// A negative index would become a huge unsigned value, so callers check the sign before using
// this.
std::size_t At(int index) { return static_cast<std::size_t>(index); }
} // namespace

void AnswerSelectionContentViewController::AnswerSelectionContentViewStartInit()
{
    answerSelectionTransforms.clear();
    selectionButtonScripts.clear();
    buttons.clear();
    // A missing object still adds a null entry to each list, which keeps entry i of all of them on
    // button i. IsIndex looks only at the object count, so this must run again whenever the
    // objects change.
    for (const auto& object : answerSelectionObjects) {
        answerSelectionTransforms.emplace_back(object ? &object->transform() : nullptr);
        selectionButtonScripts.emplace_back(object ? object->GetComponent<SelectionButtonController>() : nullptr);
        buttons.emplace_back(object ? object->GetComponent<engine::Button>() : nullptr);
    }
}

void AnswerSelectionContentViewController::UpdateAnswerSelectionTransformPositionLocalData()
{
    answerSelectionLocatePositions.clear();
    // Needs the rectangle list to be built already. An unset rectangle records a zero vector to
    // hold its place, so later homes do not shift down by one.
    for (const auto& rect : answerSelectionTransforms)
        answerSelectionLocatePositions.push_back(rect ? rect->position() : engine::Vector3 {});
    isLocatePositionInitialized = true;
}

engine::RectTransform* AnswerSelectionContentViewController::GetAnswerSelectionTransformAtIndex(int index) const
{
    return IsIndex(index) ? answerSelectionTransforms[At(index)].get() : nullptr;
}

engine::GameObject* AnswerSelectionContentViewController::GetAnswerSelectionObject(int index) const
{
    return IsIndex(index) ? answerSelectionObjects[At(index)].get() : nullptr;
}

engine::Vector3 AnswerSelectionContentViewController::GetAnswerSelectionLocatePosition(int index) const
{
    if (index < 0 || At(index) >= answerSelectionLocatePositions.size())
        return {};
    return answerSelectionLocatePositions[At(index)];
}

void AnswerSelectionContentViewController::SetAnswerSelectionTransformPosition(int index, float x, float y, float z)
{
    if (engine::RectTransform* rect = GetAnswerSelectionTransformAtIndex(index))
        rect->SetPosition({x, y, z});
}

void AnswerSelectionContentViewController::ResetAnswerSelectionLocatePosition(int index)
{
    engine::RectTransform* rect = GetAnswerSelectionTransformAtIndex(index);
    // Does nothing until homes were recorded. The position list has its own size check because
    // IsIndex measures the objects, not the positions.
    if (rect && isLocatePositionInitialized && At(index) < answerSelectionLocatePositions.size())
        rect->SetPosition(answerSelectionLocatePositions[At(index)]);
}

void AnswerSelectionContentViewController::SetAnswerSelectionKanji(const std::u16string& text, int index)
{
    // The index is checked against the object count, so answerSelectionTexts needs an entry, if
    // only a null one, for each button.
    if (IsIndex(index) && answerSelectionTexts[At(index)])
        answerSelectionTexts[At(index)]->SetText(text);
}

void AnswerSelectionContentViewController::SetAnswerSelectionTextColor(int index, float r, float g, float b, float a)
{
    if (IsIndex(index) && answerSelectionTexts[At(index)])
        answerSelectionTexts[At(index)]->SetColor({r, g, b, a});
}

void AnswerSelectionContentViewController::SetAnswerSelectionTextDefaultColor(int index)
{
    SetAnswerSelectionTextColor(index, 1, 1, 1, 1);
}

void AnswerSelectionContentViewController::SetAnswerSelectionEnabled(int count)
{
    // A count above the number of buttons shows them all, and zero or less hides them all.
    for (int i = 0; i < ButtonCount(); ++i)
        ChangeAnswerSelectionVisible(i, i < count);
}

void AnswerSelectionContentViewController::ChangeAnswerSelectionVisible(int index, bool visible)
{
    if (engine::GameObject* object = GetAnswerSelectionObject(index))
        object->SetActive(visible);
}

void AnswerSelectionContentViewController::ChangeAnswerSelectionEnabled(int index, bool enabled)
{
    if (!IsIndex(index))
        return;
    // The button and its script hold separate enabled states, so both are set; either may be
    // missing without stopping the other.
    if (buttons[At(index)])
        buttons[At(index)]->SetInteractable(enabled);
    if (selectionButtonScripts[At(index)])
        selectionButtonScripts[At(index)]->changeButtonEnabled(enabled);
}

void AnswerSelectionContentViewController::ChangeAnswerSelectionButtonOverrideImageVisible(int index, bool visible)
{
    if (IsIndex(index) && selectionButtonScripts[At(index)])
        selectionButtonScripts[At(index)]->ChangeButtonOverrideImageVisible(visible);
}

void AnswerSelectionContentViewController::AnswerSelectionButtonOverrideImageAllClear()
{
    for (int i = 0; i < ButtonCount(); ++i)
        ChangeAnswerSelectionButtonOverrideImageVisible(i, false);
}

bool AnswerSelectionContentViewController::IsAnswerSelectionButtonDragging(int index) const
{
    return IsIndex(index) && selectionButtonScripts[At(index)] && selectionButtonScripts[At(index)]->IsDragging();
}

void AnswerSelectionContentViewController::ChangeAnswerSelectionButtonDragging(int index, bool dragging)
{
    if (IsIndex(index) && selectionButtonScripts[At(index)])
        selectionButtonScripts[At(index)]->SetIsDragging(dragging);
}

void AnswerSelectionContentViewController::OnClickAnswerSelection(int buttonIndex)
{
    // Calling an empty std::function would throw, so a tap before the screen has set its handler
    // is dropped.
    if (parentViewController)
        parentViewController(buttonIndex);
}

bool AnswerSelectionContentViewController::IsShown(int index) const
{
    const engine::GameObject* object = GetAnswerSelectionObject(index);
    return object && object->activeSelf();
}

bool AnswerSelectionContentViewController::IsEnabled(int index) const
{
    // IsShown is false for an index out of range, so it also guards the list access that follows
    // it.
    return IsShown(index) && buttons[At(index)] && buttons[At(index)]->interactableSelf();
}

bool AnswerSelectionContentViewController::IsCrossShown(int index) const
{
    if (!IsIndex(index) || !selectionButtonScripts[At(index)])
        return false;
    const auto& cross = selectionButtonScripts[At(index)]->overrideImageObject;
    return cross && cross->activeSelf();
}

engine::Button* AnswerSelectionContentViewController::ButtonAt(int index) const
{
    return IsIndex(index) ? buttons[At(index)].get() : nullptr;
}

} // namespace game
