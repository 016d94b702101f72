/*
 * Turns a left click into a press, which reaches the listeners only while the button is active,
 * enabled and interactable.
 */
#include "UI/Button.h"

#include "Input/PointerEventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    Press();
}

void Button::Press()
{
    if (!isActiveAndEnabled() || !interactableInHierarchy())
        return;
    onClick.Invoke();
}

} // namespace engine
