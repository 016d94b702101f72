#pragma once
// Plays a sound effect when the toggle on this object changes: never while IsSkip is set (screens set it
// while they show stored settings), and in a group of exclusive toggles only for the toggle switched on,
// so that one choice plays one sound.
#include "Framework/CustomBehaviour.h"
#include "Managers/Resources/SEResourcesManager.h"

namespace game {

class ToggleSE : public CustomBehaviour {
public:
    SEResourcesManager::SEKey::Type key = SEResourcesManager::SEKey::Type::se_botan;
    bool isToggleGroup = true;
    bool isSkip = false;

    bool IsSkip() const { return isSkip; }
    void SetIsSkip(bool value) { isSkip = value; }

protected:
    void Awake() override;

private:
    void OnValueChanged(bool isOn);
};

} // namespace game
