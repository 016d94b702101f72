#pragma once
// Plays a sound effect on every value change of the drop-down on this object.
#include "Framework/CustomBehaviour.h"
#include "Managers/Resources/SEResourcesManager.h"

namespace game {

class DropdownSE : public CustomBehaviour {
public:
    SEResourcesManager::SEKey::Type key = SEResourcesManager::SEKey::Type::se_botan;

    void SetKey(SEResourcesManager::SEKey::Type value) { key = value; }

protected:
    void Awake() override;
};

} // namespace game
