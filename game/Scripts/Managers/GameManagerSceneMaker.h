#pragma once
// Marks the life of a scene: made at each scene load (in the scene active then), it runs GameManager's
// scene entry when made and its scene exit, which closes every overlay popup, when destroyed.
#include "Framework/SceneCustomBehaviour.h"

namespace game {

class GameManagerSceneMaker : public SceneCustomBehaviour<GameManagerSceneMaker> {
protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
