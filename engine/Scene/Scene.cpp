/*
 * Answers root queries through a weak reference to the scene data, so a handle to an unloaded
 * scene yields an empty list or zero.
 */
#include "Scene/Scene.h"

#include "Scene/SceneData.h"

namespace engine {

Scene::Scene(const std::shared_ptr<SceneData>& data) : data_(data), name_(data->name()), handle_(data->handle()) {}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    const SceneData* scene = data();
    return scene ? scene->roots() : std::vector<GameObject*>();
}

int Scene::rootCount() const
{
    const SceneData* scene = data();
    return scene ? static_cast<int>(scene->roots().size()) : 0;
}

} // namespace engine
