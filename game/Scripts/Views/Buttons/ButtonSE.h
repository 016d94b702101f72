#pragma once
// Plays a sound effect on every click of the button on this object.
#include "Framework/CustomBehaviour.h"
#include "Managers/Resources/SEResourcesManager.h"

namespace game {

class ButtonSE : public CustomBehaviour {
public:
    SEResourcesManager::SEKey::Type key = SEResourcesManager::SEKey::Type::se_botan;

    void SetKey(SEResourcesManager::SEKey::Type value) { key = value; }

protected:
    void Awake() override;
};

} // namespace game
