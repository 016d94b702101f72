/*
 * Derives one state from the pointer and interactable flags and shows it on the target graphic.
 * Pointer handlers and SetInteractable change a flag and then call EvaluateAndTransition, which
 * goes on to DoStateTransition only when the state is new or the change is instant. Enabled
 * selectables sit in a shared registry, so that RefreshAll can pick up changes in the canvas
 * groups above them.
 */
#include "UI/Selectable.h"

#include "Core/GameObject.h"
#include "Input/PointerEventData.h"
#include "UI/CanvasGroup.h"
#include "UI/Graphic.h"
#include "UI/Image.h"

#include <algorithm>

namespace engine {

void Selectable::Awake()
{
    if (targetGraphic_ == nullptr)
        targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    targetGraphic_ = graphic;
    hasShownState_ = false;
    EvaluateAndTransition(true);
}

void Selectable::SetInteractable(bool value)
{
    if (interactable_ == value)
        return;
    interactable_ = value;
    // A press held while the control is switched off must not show as pressed when it is switched
    // on again.
    if (!value)
        pointerDown_ = false;
    EvaluateAndTransition(false);
}

bool Selectable::interactableInHierarchy() const
{
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.get()); }

// The order of the tests is the priority: disabled beats pressed, and pressed beats highlighted,
// so a held control stays pressed after the pointer leaves. Selected is not produced here.
Selectable::SelectionState Selectable::currentSelectionState() const
{
    if (!interactableInHierarchy())
        return SelectionState::Disabled;
    if (pointerDown_)
        return SelectionState::Pressed;
    if (pointerInside_)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant)
{
    if (!isActiveAndEnabled())
        return;
    const SelectionState state = currentSelectionState();
    if (hasShownState_ && state == shownState_ && !instant)
        return;
    hasShownState_ = true;
    shownState_ = state;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    Graphic* target = targetGraphic_.get();
    if (target == nullptr || !gameObject().activeInHierarchy())
        return;
    Color tint = colors_.normalColor;
    // Normal keeps the sprite empty, so a swap back to it passes an empty override.
    SpritePtr sprite;
    switch (state) {
    case SelectionState::Normal: break;
    case SelectionState::Highlighted: tint = colors_.highlightedColor, sprite = spriteState_.highlightedSprite; break;
    case SelectionState::Pressed: tint = colors_.pressedColor, sprite = spriteState_.pressedSprite; break;
    case SelectionState::Selected: tint = colors_.selectedColor, sprite = spriteState_.selectedSprite; break;
    case SelectionState::Disabled: tint = colors_.disabledColor, sprite = spriteState_.disabledSprite; break;
    }
    // The multiplier scales alpha as well as the colour: an alpha of 0.25 with a multiplier of 2
    // becomes 0.5.
    const float m = colors_.colorMultiplier;
    if (transition_ == Transition::ColorTint)
        target->CrossFadeColor(
            Color(tint.r * m, tint.g * m, tint.b * m, tint.a * m), instant ? 0 : colors_.fadeDuration, true, true);
    else if (transition_ == Transition::SpriteSwap)
        if (Image* picture = image())
            picture->SetOverrideSprite(sprite);
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    pointerDown_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    pointerDown_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    pointerInside_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&)
{
    pointerInside_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnEnable()
{
    // An old entry for this object goes first, so it is listed only once.
    std::erase_if(registry, [this](const Ref<Selectable>& s) { return s == nullptr || s.get() == this; });
    registry.emplace_back(this);
    hasShownState_ = false;
    EvaluateAndTransition(true);
}

void Selectable::OnDisable()
{
    std::erase_if(registry, [this](const Ref<Selectable>& s) { return s == nullptr || s.get() == this; });
    pointerDown_ = false;
    pointerInside_ = false;
    // Called directly, since EvaluateAndTransition returns early unless the control is active and
    // enabled, and could choose Disabled instead of Normal.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::RefreshAll()
{
    std::erase_if(registry, [](const Ref<Selectable>& s) { return s == nullptr; });
    // A transition can run subclass code that enables or disables selectables and so changes the
    // registry; the loop walks a copy and checks each reference as it comes up.
    const std::vector<Ref<Selectable>> snapshot = registry;
    for (const Ref<Selectable>& selectable : snapshot)
        if (Selectable* live = selectable.get())
            live->EvaluateAndTransition(false);
}

} // namespace engine
