#pragma once
// The base of everything the engine owns (game objects and components): an instance id and a liveness
// flag that weak handles read. Destroy and Instantiate are reachable unqualified from any component.
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;
class RectTransform;
class Template;

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    // True until the engine has destroyed the object (end of the frame in which Destroy was called).
    bool IsAlive() const { return *alive_; }
    // Shared liveness flag: stays readable after the object is gone; false from the moment it is destroyed.
    std::shared_ptr<const bool> lifeline() const { return alive_; }

    // Destroys a game object (with its children) or a component at the end of the frame.
    static void Destroy(Object* object);
    static void Destroy(Object& object) { Destroy(&object); }
    // Builds a copy of the template under the parent (or as a root of the active scene).
    static GameObject* Instantiate(const Template& prefab, RectTransform* parent = nullptr);
    static GameObject* Instantiate(const Template& prefab, GameObject* parent);
    // The same, returning the new root's component T (null when it has none).
    template <class T>
    static T* Instantiate(const Template& prefab, RectTransform* parent = nullptr);
    // Moves a root object (with its children) into the scene that no scene load destroys.
    static void DontDestroyOnLoad(GameObject* object);
    static void DontDestroyOnLoad(Component* component);

    // Components of type T on active objects of every loaded scene, in hierarchy order.
    template <class T>
    static T* FindObjectOfType();
    template <class T>
    static std::vector<T*> FindObjectsOfType();

protected:
    Object();

private:
    friend class LifeCycle;
    void MarkDestroyed() { *alive_ = false; }
    static std::vector<Component*> ActiveComponents();

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int instanceId_ = 0;
};

template <class T>
T* Object::FindObjectOfType()
{
    for (Component* component : ActiveComponents())
        if (auto* found = dynamic_cast<T*>(component))
            return found;
    return nullptr;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType()
{
    std::vector<T*> found;
    for (Component* component : ActiveComponents())
        if (auto* typed = dynamic_cast<T*>(component))
            found.push_back(typed);
    return found;
}

inline void Destroy(Object* object) { Object::Destroy(object); }
inline GameObject* Instantiate(const Template& prefab, RectTransform* parent = nullptr)
{
    return Object::Instantiate(prefab, parent);
}
inline GameObject* Instantiate(const Template& prefab, GameObject* parent)
{
    return Object::Instantiate(prefab, parent);
}
inline void Destroy(Object& object) { Object::Destroy(object); }

} // namespace engine
