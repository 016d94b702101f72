/*
 * Tracks the toggles that registered with it and switches off the rest when one comes on. It
 * changes them through their own setters, so Toggle::Set may consult the group again while a loop
 * here is running. Toggles are held as Refs, and Members filters out the null ones.
 */
#include "UI/ToggleGroup.h"

#include "UI/Toggle.h"

#include <algorithm>

namespace engine {

std::vector<Toggle*> ToggleGroup::Members() const
{
    // A separate list, so a callback that registers or unregisters a toggle does not disturb a
    // loop over it.
    std::vector<Toggle*> members;
    for (const Ref<Toggle>& toggle : toggles_)
        if (Toggle* live = toggle.get())
            members.push_back(live);
    return members;
}

void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    for (const Ref<Toggle>& known : toggles_)
        if (known.get() == &toggle)
            return;
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle)
{
    // Entries whose Ref has become null are dropped here too.
    std::erase_if(toggles_, [&](const Ref<Toggle>& known) { return known == nullptr || known.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback)
{
    for (Toggle* other : Members()) {
        if (other == &toggle)
            continue;
        if (sendCallback)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    const std::vector<Toggle*> members = Members();
    return std::any_of(members.begin(), members.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    for (Toggle* toggle : Members())
        if (toggle->isOn())
            on.push_back(toggle);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    const bool allowed = allowSwitchOff_;
    // Without this the last toggle would switch itself back on in Toggle::Set.
    allowSwitchOff_ = true;
    for (Toggle* toggle : Members()) {
        if (sendCallback)
            toggle->SetIsOn(false);
        else
            toggle->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::EnsureValidState()
{
    if (allowSwitchOff_)
        return;
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.size() <= 1)
        return;
    // The toggle registered first stays on: with B and C on, in that order, C goes off.
    NotifyToggleOn(*on.front());
}

} // namespace engine
