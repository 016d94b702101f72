#include "GameScenes.h"

#include "BootScene.h"
#include "Core/Engine.h"
#include "Managers/GameManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Scene/SceneManager.h"
#include "Views/Prefabs/OverlayUIPrefab.h"

namespace game {

void GameScenes::Install(engine::Engine& engine)
{
    using Scenes = SceneTransitionManager::Scenes;
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::Boot), BootScene::Build);
    OverlayUIPrefab::Register();
    engine.SetStartupHook(GameManager::OnApplicationAwake);
}

} // namespace game
