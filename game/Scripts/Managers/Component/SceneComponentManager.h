/*
 * Wraps a ComponentManager of its own, so objects made through one instance are not shared with
 * another instance.
 */
#pragma once
// The service registry of one scene.
#include "Framework/SceneCustomBehaviour.h"
#include "Managers/Component/ComponentManager.h"

namespace game {

class SceneComponentManager final : public SceneCustomBehaviour<SceneComponentManager> {
public:
    SceneComponentManager() { componentManager.Initialize(); }

    // T must be default-constructible, and a caller that keeps the pointer keeps the object alive
    // beyond this registry.
    template <class T>
    std::shared_ptr<T> Get()
    {
        return componentManager.Get<T>();
    }

private:
    ComponentManager componentManager;
};

} // namespace game
