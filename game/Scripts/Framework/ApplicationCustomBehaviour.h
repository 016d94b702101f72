#pragma once
// Makes component class T an application-lifetime singleton whose host survives scene loads.
#include "Framework/SingletonCustomBehaviour.h"

namespace game {

template <class T>
class ApplicationCustomBehaviour : public SingletonCustomBehaviour<T, SingletonLifetime::Application> {
public:
    // Hands the host to the active scene, to die when that scene is unloaded.
    virtual void Terminate()
    {
        engine::SceneManager::MoveGameObjectToScene(
            &this->transform().root()->gameObject(), engine::SceneManager::GetActiveScene());
    }
};

} // namespace game
