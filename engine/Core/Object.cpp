/*
 * Gives objects their id and liveness flag and passes requests from game code to the engine's
 * parts. Destroy only queues, Instantiate brackets a build, and DontDestroyOnLoad moves a root to
 * another scene.
 */
#include "Core/Object.h"

#include "Core/Engine.h"
#include "Core/GameObject.h"
#include "Core/Guarded.h"
#include "Core/LifeCycle.h"
#include "Core/Template.h"
#include "Log/Debug.h"
#include "Scene/SceneSystem.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++) {}

// Also covers objects freed without a sweep, so a lifeline held elsewhere reads false.
Object::~Object() { *alive_ = false; }

void Object::Destroy(Object* object)
{
    if (object && object->IsAlive())
        Engine::Current().lifeCycle().RequestDestroy(*object);
}

GameObject* Object::Instantiate(const Template& prefab, RectTransform* parent)
{
    LifeCycle& lifeCycle = Engine::Current().lifeCycle();
    // Opened before Create so that no Awake of the copy runs until it is built. Guarded lets
    // EndBuild be reached even if Build throws; the caller then gets the partly built root.
    lifeCycle.BeginBuild();
    GameObject* root = GameObject::Create(prefab.name() + "(Clone)", parent);
    Guarded([&] { prefab.Build(*root); });
    lifeCycle.EndBuild();
    return root;
}

GameObject* Object::Instantiate(const Template& prefab, GameObject* parent)
{
    return Instantiate(prefab, parent ? &parent->transform() : nullptr);
}

void Object::DontDestroyOnLoad(GameObject* object)
{
    if (!object || !object->IsAlive())
        return;
    if (object->transform().parent()) {
        Debug::LogWarning("DontDestroyOnLoad works only for root objects: '" + object->name() + "'");
        return;
    }
    Engine::Current().scenes().MoveToDontDestroyOnLoad(*object);
}

void Object::DontDestroyOnLoad(Component* component)
{
    if (component && component->IsAlive())
        DontDestroyOnLoad(&component->gameObject());
}

std::vector<Component*> Object::ActiveComponents() { return Engine::Current().scenes().ActiveComponents(); }

} // namespace engine
