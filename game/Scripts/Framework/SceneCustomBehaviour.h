#pragma once
// Makes component class T a singleton of one scene: its host is made in the scene active now and
// dies with that scene.
#include "Framework/SingletonCustomBehaviour.h"

namespace game {

template <class T>
class SceneCustomBehaviour : public SingletonCustomBehaviour<T, SingletonLifetime::Scene> {
};

} // namespace game
