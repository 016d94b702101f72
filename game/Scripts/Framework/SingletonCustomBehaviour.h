#pragma once
// Makes component class T a singleton: Instance finds one among the active objects of the loaded
// scenes or creates a host "(singleton/<lifetime>) <type>"; LastInstance never creates. An
// application host survives scene loads, a scene host is made in the scene active now and dies with
// it. A destroyed host counts as absent.
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Framework/TypeName.h"
#include "Scene/SceneManager.h"

#include <mutex>
#include <string>

namespace game {

enum class SingletonLifetime { Application, Scene };

template <class T, SingletonLifetime Lifetime>
class SingletonCustomBehaviour : public CustomBehaviour {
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
        constexpr bool application = Lifetime == SingletonLifetime::Application;
        engine::GameObject* host = engine::GameObject::Create(
            std::string(application ? "(singleton/application) " : "(singleton/scene) ") + std::string(TypeName<T>()));
        if constexpr (application)
            engine::Object::DontDestroyOnLoad(host);
        else
            engine::SceneManager::MoveGameObjectToScene(host, engine::SceneManager::GetActiveScene());
        instance = host->AddComponent<T>();
        GameLog::Log(application ? u"[Singleton/Application] An instance of {0} is needed in the scene, so '{1}"
                                 : u"[Singleton/Scene] An instance of {0} is needed in the scene, so '{1}",
            TypeName16<T>(), ObjectText(host));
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
