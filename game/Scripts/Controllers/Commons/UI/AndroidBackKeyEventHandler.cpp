/*
 * Ties the registration to Start and OnDestroy, so disabling the object does not remove it from
 * the manager.
 */
#include "Controllers/Commons/UI/AndroidBackKeyEventHandler.h"

#include "Managers/AndroidBackKeyManager.h"
#include "Managers/SceneTransitionManager.h"

namespace game {

bool AndroidBackKeyEventHandler::IsCanExecute() const
{
    const auto* transitions = SceneTransitionManager::LastInstance();
    // Without a transition manager nothing can be in transition, so the key is allowed.
    return !(transitions && transitions->IsTransition());
}

void AndroidBackKeyEventHandler::Start()
{
    if (auto* manager = AndroidBackKeyManager::LastInstance())
        manager->Register(*this);
}

void AndroidBackKeyEventHandler::OnDestroy()
{
    if (auto* manager = AndroidBackKeyManager::LastInstance())
        manager->Remove(*this);
    CustomBehaviour::OnDestroy();
}

} // namespace game
