/*
 * Static front for the scene system of the current engine. Calls are forwarded to it and no state
 * is kept here. LoadScene alone makes a choice, between loading now and queueing, by whether a
 * frame is running.
 */
#include "Scene/SceneManager.h"

#include "Core/Engine.h"
#include "Scene/SceneSystem.h"

namespace engine {
namespace {
// Looked up on each call, so no reference to an earlier engine is held.
SceneSystem& Scenes() { return Engine::Current().scenes(); }
} // namespace

void SceneManager::RegisterScene(std::string name, Builder builder)
{
    Scenes().Register(std::move(name), std::move(builder));
}
void SceneManager::UnregisterScene(std::string_view name) { Scenes().Unregister(name); }
bool SceneManager::IsRegistered(std::string_view name) { return Scenes().Has(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    return Scenes().RequestLoad(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name)
{
    return Scenes().RequestUnload(name);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const Scene& scene)
{
    return Scenes().RequestUnload(scene.name());
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode)
{
    if (!Engine::Current().inFrame())
        return Scenes().LoadNow(name, mode);
    // Inside a frame the load is queued with no delay, which makes it due at this frame's end. The
    // result then says only that a builder is registered, not that the scene was built.
    const bool known = Scenes().Has(name);
    Scenes().RequestLoad(name, mode, 0);
    return known;
}
bool SceneManager::MoveGameObjectToScene(GameObject* object, const Scene& scene)
{
    // A null object gives false before it is dereferenced.
    return object && Scenes().MoveRoot(*object, scene);
}

Scene SceneManager::GetActiveScene() { return Scenes().Active(); }
bool SceneManager::SetActiveScene(const Scene& scene) { return Scenes().SetActive(scene); }
Scene SceneManager::GetSceneByName(std::string_view name) { return Scenes().ByName(name); }
int SceneManager::sceneCount() { return Scenes().count(); }
Scene SceneManager::GetSceneAt(int index) { return Scenes().At(index); }
Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return Scenes().loaded; }
Event<Scene>& SceneManager::sceneUnloaded() { return Scenes().unloaded; }

} // namespace engine
