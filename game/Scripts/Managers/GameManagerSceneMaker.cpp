/*
 * Forwards its own creation and destruction to GameManager as scene entry and exit, skipping
 * either when no GameManager exists.
 */
#include "Managers/GameManagerSceneMaker.h"

#include "Managers/GameManager.h"

namespace game {

void GameManagerSceneMaker::Awake()
{
    if (GameManager* manager = GameManager::LastInstance())
        manager->OnEnterScene();
}

void GameManagerSceneMaker::OnDestroy()
{
    if (GameManager* manager = GameManager::LastInstance())
        manager->OnExitScene();
    SceneCustomBehaviour::OnDestroy();
}

} // namespace game
