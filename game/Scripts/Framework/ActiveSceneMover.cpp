/*
 * Moves a root object by finding both scenes first, then taking it off the old root list, moving
 * its tree and listing it in the active scene.
 */
#include "Framework/ActiveSceneMover.h"

#include "Core/Engine.h"
#include "Core/GameObject.h"
#include "Scene/SceneData.h"
#include "Scene/SceneSystem.h"

#include <algorithm>

namespace game {

void ActiveSceneMover::MoveToActiveScene(engine::GameObject& root)
{
    engine::SceneSystem& scenes = engine::Engine::Current().scenes();
    const engine::Scene active = scenes.Active();
    if (!active.IsValid() || root.scene() == active)
        return;
    engine::SceneData* from = nullptr;
    engine::SceneData* into = nullptr;
    for (engine::SceneData* scene : scenes.AllScenes()) {
        if (scene->handle() == active.handle())
            into = scene;
        const auto& roots = scene->roots();
        if (std::find(roots.begin(), roots.end(), &root) != roots.end())
            from = scene;
    }
    // An object on no scene's root list, such as a child, stays where it is, and nothing has been
    // changed yet.
    if (!from || !into)
        return;
    from->RemoveRoot(&root);
    from->MoveTree(&root, *into);
    into->AddRoot(&root);
}

} // namespace game
