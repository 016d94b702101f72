#pragma once
// An object in a scene: a name, an active flag, a RectTransform (its place in the hierarchy) and
// components. Objects are owned by their scene; keep a Ref<GameObject> to one across frames.
#include "Core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class RectTransform;
class Scene;
class SceneData;

class GameObject final : public Object {
public:
    // A new active object: the last child of parent, else a root of the scene being built, else of the
    // active scene.
    static GameObject* Create(std::string name = "GameObject", RectTransform* parent = nullptr);
    static GameObject* Create(std::string name, GameObject* parent);
    // The first active object with this name, or with this path of names ("Canvas/Panel/OK").
    static GameObject* Find(std::string_view nameOrPath);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    RectTransform& transform() const { return *transform_; }
    Scene scene() const;

    // Activity
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Components
    template <class T>
    T* AddComponent();
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Searches this object, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    std::vector<Component*> components() const;

private:
    friend class LifeCycle;
    friend class RectTransform;
    friend class SceneData;
    friend class SceneSystem;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RemoveDeadComponents();
    std::vector<GameObject*> ChildObjects() const;
    GameObject* ParentObject() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    SceneData* scene_ = nullptr;
    RectTransform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine

#include "Core/Component.h"
#include "Core/RectTransform.h"

namespace engine {

template <class T>
T* Object::Instantiate(const Template& prefab, RectTransform* parent)
{
    return Instantiate(prefab, parent)->GetComponent<T>();
}

template <class T>
T* GameObject::AddComponent()
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_same_v<T, RectTransform>, "every GameObject already has its RectTransform");
    auto component = std::make_unique<T>();
    T* added = component.get();
    Attach(std::move(component));
    return added;
}

template <class T>
T* GameObject::GetComponent() const
{
    for (const auto& component : components_)
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && component->IsAlive())
            return typed;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& component : components_)
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && component->IsAlive())
            found.push_back(typed);
    return found;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const
{
    if (!includeInactive && !activeInHierarchy_)
        return;
    for (T* typed : GetComponents<T>()) {
        found.push_back(typed);
        if (firstOnly)
            return;
    }
    for (GameObject* child : ChildObjects()) {
        child->CollectInChildren(found, includeInactive, firstOnly);
        if (firstOnly && !found.empty())
            return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const
{
    for (const GameObject* node = this; node; node = node->ParentObject())
        if (T* found = node->GetComponent<T>())
            return found;
    return nullptr;
}

} // namespace engine
