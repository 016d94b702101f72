/*
 * Creates objects inside a scene, finds them by name or path, and keeps each object's component
 * list. Create hands a new object to its scene first, then links it to a parent or to the scene's
 * roots. SetActive and Attach change the object's own state and then hand over to LifeCycle, which
 * may run game code before they return.
 */
#include "Core/GameObject.h"

#include "Core/Engine.h"
#include "Core/LifeCycle.h"
#include "Scene/SceneData.h"
#include "Scene/SceneSystem.h"

namespace engine {
namespace {

// For "Canvas/Panel/OK" the root must be named "Canvas", and its transform looks up "Panel/OK". A
// root without an active match is passed over, so a later root of the same name still gets its
// turn.
GameObject* FindByPath(const std::vector<GameObject*>& roots, std::string_view path)
{
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (GameObject* root : roots) {
        if (root->name() != first || !root->activeInHierarchy())
            continue;
        if (slash == std::string_view::npos)
            return root;
        RectTransform* found = root->transform().Find(path.substr(slash + 1));
        if (found && found->gameObject().activeInHierarchy())
            return &found->gameObject();
    }
    return nullptr;
}

GameObject* FindByName(GameObject& node, std::string_view name)
{
    // No descendant of an inactive object is active, so the whole branch can be skipped.
    if (!node.activeInHierarchy())
        return nullptr;
    if (node.name() == name)
        return &node;
    for (int i = 0; i < node.transform().childCount(); ++i)
        if (GameObject* found = FindByName(node.transform().GetChild(i)->gameObject(), name))
            return found;
    return nullptr;
}

} // namespace

GameObject::GameObject(std::string name) : name_(std::move(name))
{
    auto transform = std::unique_ptr<RectTransform>(new RectTransform());
    transform_ = transform.get();
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, RectTransform* parent)
{
    SceneSystem& scenes = Engine::Current().scenes();
    SceneData& scene = parent ? *parent->gameObject().scene_ : scenes.TargetForNewRoot();
    // The scene owns the object before it is linked anywhere. The constructor is private, hence no
    // make_unique.
    GameObject* object = scene.Own(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    if (parent) {
        object->transform_->AttachTo(parent);
        // A plain copy is enough, as the object has no behaviours yet that would need OnEnable or
        // OnDisable.
        object->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
        if (parent->gameObject().destroyPending_)
            Engine::Current().lifeCycle().OnCreatedInDyingTree(*object);
    } else {
        scene.AddRoot(object);
    }
    return object;
}

GameObject* GameObject::Create(std::string name, GameObject* parent)
{
    return Create(std::move(name), parent ? &parent->transform() : nullptr);
}

GameObject* GameObject::Find(std::string_view nameOrPath)
{
    for (SceneData* scene : Engine::Current().scenes().AllScenes()) {
        // A path must start at a root, while a bare name matches at any depth.
        if (nameOrPath.find('/') != std::string_view::npos) {
            if (GameObject* found = FindByPath(scene->roots(), nameOrPath))
                return found;
            continue;
        }
        for (GameObject* root : scene->roots())
            if (GameObject* found = FindByName(*root, nameOrPath))
                return found;
    }
    return nullptr;
}

Scene GameObject::scene() const { return scene_ ? scene_->AsScene() : Scene(); }

void GameObject::SetActive(bool active)
{
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    // Under an inactive parent only activeSelf_ changes, and no callback runs.
    Engine::Current().lifeCycle().RefreshActivity(*this);
}

std::vector<Component*> GameObject::components() const
{
    std::vector<Component*> alive;
    alive.reserve(components_.size());
    for (const auto& component : components_)
        if (component->IsAlive())
            alive.push_back(component.get());
    return alive;
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component& added = *component;
    // The owner and the list entry must be set before OnComponentAdded, which may run Awake at
    // once.
    added.gameObject_ = this;
    components_.push_back(std::move(component));
    Engine::Current().lifeCycle().OnComponentAdded(added);
}

void GameObject::RemoveDeadComponents()
{
    // Frees the memory, so it must wait until SweepDestroyed has dropped its raw pointers to these
    // components.
    std::erase_if(components_, [](const auto& component) { return !component->IsAlive(); });
}

std::vector<GameObject*> GameObject::ChildObjects() const
{
    std::vector<GameObject*> children;
    for (int i = 0; i < transform_->childCount(); ++i)
        children.push_back(&transform_->GetChild(i)->gameObject());
    return children;
}

GameObject* GameObject::ParentObject() const
{
    return transform_->parent() ? &transform_->parent()->gameObject() : nullptr;
}

} // namespace engine
