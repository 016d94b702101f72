#pragma once
// What a loaded scene holds: its objects (owned here) and its ordered root objects. Internal.
#include "Scene/Scene.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class SceneData final : public std::enable_shared_from_this<SceneData> {
public:
    SceneData(std::string name, int handle);
    ~SceneData();

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    Scene AsScene() { return Scene(shared_from_this()); }

    const std::vector<GameObject*>& roots() const { return roots_; }
    void AddRoot(GameObject* object, int index = -1);
    void RemoveRoot(GameObject* object);
    int RootIndex(const GameObject* object) const;
    GameObject* Own(std::unique_ptr<GameObject> object);
    // Moves an object (with its descendants) into another scene; it keeps its place in the hierarchy.
    void MoveTree(GameObject* object, SceneData& into);
    // Frees the objects and components destroyed this frame.
    void FreeDestroyed();

private:
    std::unique_ptr<GameObject> Release(GameObject* object);

    std::string name_;
    int handle_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};

} // namespace engine
