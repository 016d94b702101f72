/*
 * Gives a component access to its owning object and forwards lookups to it, so that every search
 * starts from that object. The class and the template bodies are kept apart: the bodies call into
 * GameObject and need its full definition, which is included only after Component is complete.
 */
#pragma once
// A part attached to a game object. Components are made by GameObject::AddComponent and live until their
// object (or they themselves) are destroyed.
#include "Core/Object.h"

#include <string>
#include <vector>

namespace engine {

// Forward declarations are enough here, because the class body uses these types only through
// pointers and references.
class GameObject;
class RectTransform;

class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    RectTransform& transform() const;
    RectTransform& rectTransform() const { return transform(); }
    const std::string& name() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    // Protected, so a component can only be created as part of a derived class.
    Component() = default;

private:
    friend class GameObject;
    friend class LifeCycle;
    // Null after construction, and the accessors dereference it unchecked, so derived constructors
    // must not use them.
    GameObject* gameObject_ = nullptr;
    bool destroyPending_ = false;
};

} // namespace engine

#include "Core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const
{
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const
{
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const
{
    return gameObject_->GetComponentInParent<T>();
}

} // namespace engine
