/*
 * Keeps two lists in step: objects_ owns the objects, while roots_ holds plain pointers in
 * hierarchy order. Own and AddRoot are separate steps, and both point the object back at this
 * scene.
 */
#include "Scene/SceneData.h"

#include "Core/GameObject.h"

#include <algorithm>

namespace engine {

SceneData::SceneData(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

SceneData::~SceneData() = default;

void SceneData::AddRoot(GameObject* object, int index)
{
    object->scene_ = this;
    // The default -1 appends, as does an index past the end: with 3 roots, 3 appends and 1 inserts
    // before the second.
    if (index < 0 || index >= static_cast<int>(roots_.size()))
        roots_.push_back(object);
    else
        roots_.insert(roots_.begin() + index, object);
}

void SceneData::RemoveRoot(GameObject* object) { std::erase(roots_, object); }

int SceneData::RootIndex(const GameObject* object) const
{
    const auto at = std::find(roots_.begin(), roots_.end(), object);
    return at == roots_.end() ? -1 : static_cast<int>(at - roots_.begin());
}

GameObject* SceneData::Own(std::unique_ptr<GameObject> object)
{
    object->scene_ = this;
    objects_.push_back(std::move(object));
    return objects_.back().get();
}

std::unique_ptr<GameObject> SceneData::Release(GameObject* object)
{
    const auto at =
        std::find_if(objects_.begin(), objects_.end(), [object](const auto& owned) { return owned.get() == object; });
    if (at == objects_.end())
        return nullptr;
    std::unique_ptr<GameObject> released = std::move(*at);
    objects_.erase(at);
    return released;
}

void SceneData::MoveTree(GameObject* object, SceneData& into)
{
    // Release returns null for an object not owned here; its children are still visited.
    if (auto released = Release(object))
        into.Own(std::move(released));
    RectTransform& transform = object->transform();
    for (int i = 0; i < transform.childCount(); ++i)
        MoveTree(&transform.GetChild(i)->gameObject(), into);
}

void SceneData::FreeDestroyed()
{
    // Roots go first: their pointers would dangle, and IsAlive would read freed memory, once
    // objects_ lets the objects go.
    std::erase_if(roots_, [](const GameObject* root) { return !root->IsAlive(); });
    std::erase_if(objects_, [](const auto& object) { return !object->IsAlive(); });
    for (const auto& object : objects_)
        object->RemoveDeadComponents();
}

} // namespace engine
