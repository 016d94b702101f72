/*
 * Builds an overlay under its own object on Awake, separate from OverlayUIManager's, keeping null
 * on failure.
 */
#include "Managers/PopupUIManager.h"

#include "Managers/OverlayUIInstance.h"

namespace game {

void PopupUIManager::Awake() { CreateUIInstance(); }

void PopupUIManager::CreateUIInstance()
{
    f = OverlayUIInstance::Create(PREFAB_PATH, gameObject(), "[PopupUIManager]");
}

} // namespace game
