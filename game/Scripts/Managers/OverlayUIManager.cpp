/*
 * Builds the overlay on Awake; calling CreateUIInstance again makes f refer to the newest one.
 */
#include "Managers/OverlayUIManager.h"

#include "Managers/OverlayUIInstance.h"

namespace game {

void OverlayUIManager::Awake() { CreateUIInstance(); }

void OverlayUIManager::CreateUIInstance()
{
    f = OverlayUIInstance::Create(PREFAB_PATH, gameObject(), "[OverlayUIManager]");
}

} // namespace game
