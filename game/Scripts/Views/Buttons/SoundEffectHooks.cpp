/*
 * Connects the sound components to their controls: each Awake looks for the control on its own
 * object, does nothing if there is none, and otherwise adds a listener. The listeners read key
 * when the event fires, so a later SetKey takes effect without hooking again.
 */
#include "Managers/Resources/AudioManager.h"
#include "UI/Button.h"
#include "UI/Dropdown.h"
#include "UI/Toggle.h"
#include "Views/Buttons/ButtonSE.h"
#include "Views/Buttons/DropdownSE.h"
#include "Views/Buttons/ToggleSE.h"

namespace game {

void ButtonSE::Awake()
{
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.Add(*this, [this] { AudioManager::Instance().PlaySE(key); });
}

void DropdownSE::Awake()
{
    if (auto* dropdown = gameObject().GetComponent<engine::Dropdown>())
        dropdown->onValueChanged.Add(*this, [this](int) { AudioManager::Instance().PlaySE(key); });
}

void ToggleSE::Awake()
{
    if (auto* toggle = gameObject().GetComponent<engine::Toggle>())
        toggle->onValueChanged.Add(*this, [this](bool isOn) { OnValueChanged(isOn); });
}

void ToggleSE::OnValueChanged(bool isOn)
{
    if (isSkip || (isToggleGroup && !isOn))
        return;
    AudioManager::Instance().PlaySE(key);
}

} // namespace game
