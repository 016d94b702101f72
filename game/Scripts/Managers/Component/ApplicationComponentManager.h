/*
 * Wraps one ComponentManager, emptied on construction, so that callers share the objects made
 * through it.
 */
#pragma once
// The application-lifetime service registry.
#include "Framework/ApplicationCustomBehaviour.h"
#include "Managers/Component/ComponentManager.h"

namespace game {

class ApplicationComponentManager final : public ApplicationCustomBehaviour<ApplicationComponentManager> {
public:
    ApplicationComponentManager() { componentManager.Initialize(); }

    // T must be default-constructible; the returned pointer shares ownership, so the object
    // outlives the registry while a caller holds it.
    template <class T>
    std::shared_ptr<T> Get()
    {
        return componentManager.Get<T>();
    }

private:
    ComponentManager componentManager;
};

} // namespace game
