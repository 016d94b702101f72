#pragma once
// Makes component class T a singleton of one scene: Instance finds one among the active objects of
// the loaded scenes or creates a host "(singleton/scene) <type>" in the scene active now, which dies
// with that scene; LastInstance never creates. A destroyed host counts as absent.
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Framework/TypeName.h"
#include "Scene/SceneManager.h"

#include <mutex>

namespace game {

template <class T>
class SceneCustomBehaviour : public CustomBehaviour {
public:
    static T& Instance()
    {
        CreateInstance();
        return *instance;
    }

    static T* LastInstance() { return instance.get(); }

    static void CreateInstance()
    {
        if (instance)
            return;
        const std::scoped_lock lock(lockObject);
        if (instance)
            return;
        instance = engine::Object::FindObjectOfType<T>();
        if (instance)
            return;
        engine::GameObject* host = engine::GameObject::Create("(singleton/scene) " + std::string(TypeName<T>()));
        engine::SceneManager::MoveGameObjectToScene(host, engine::SceneManager::GetActiveScene());
        instance = host->AddComponent<T>();
        GameLog::Log(
            u"[Singleton/Scene] An instance of {0} is needed in the scene, so '{1}", TypeName16<T>(), ObjectText(host));
    }

protected:
    void OnDestroy() override
    {
        if (instance.get() == static_cast<CustomBehaviour*>(this))
            instance = nullptr;
    }

private:
    inline static engine::Ref<T> instance;
    inline static std::recursive_mutex lockObject;
};

} // namespace game
