/*
 * Switches a boolean on click or by call, shows it through a graphic's alpha and settles it with
 * an optional group. Set stores the new state, applies the group's rules, which may switch others
 * off or undo the change, then updates the graphic and finally the listeners. A toggle registers
 * with its group while enabled.
 */
#include "UI/Toggle.h"

#include "Input/PointerEventData.h"
#include "UI/Graphic.h"
#include "UI/ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = group_.get())
        old->UnregisterToggle(*this);
    group_ = group;
    if (group != nullptr && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_)
            group->NotifyToggleOn(*this);
    }
}

void Toggle::SetGraphic(Graphic* value)
{
    graphic_ = value;
    ShowGraphic();
}

void Toggle::Set(bool value, bool sendCallback)
{
    if (isOn_ == value)
        return;
    // Stored before the group is asked: the others, when told to switch off, see this one on
    // through AnyTogglesOn and stay off.
    isOn_ = value;
    ToggleGroup* group = group_.get();
    if (group != nullptr && group->isActiveAndEnabled() && isActiveAndEnabled()) {
        // Switching off the last toggle that is on is undone when the group forbids it.
        if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(*this, sendCallback);
        }
    }
    ShowGraphic();
    if (sendCallback)
        onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic()
{
    if (Graphic* mark = graphic_.get())
        mark->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !interactableInHierarchy())
        return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* group = group_.get())
        group->RegisterToggle(*this);
    ShowGraphic();
}

void Toggle::OnDisable()
{
    if (ToggleGroup* group = group_.get())
        group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy()
{
    if (ToggleGroup* group = group_.get())
        group->UnregisterToggle(*this);
}

} // namespace engine
