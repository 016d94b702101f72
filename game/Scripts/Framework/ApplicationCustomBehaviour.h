#pragma once
// Makes component class T an application-lifetime singleton: Instance finds one among the active
// objects of the loaded scenes or creates a host "(singleton/application) <type>" that survives
// scene loads; LastInstance never creates. A destroyed host counts as absent.
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Framework/TypeName.h"
#include "Scene/SceneManager.h"

#include <mutex>

namespace game {

template <class T>
class ApplicationCustomBehaviour : public CustomBehaviour {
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
        engine::GameObject* host = engine::GameObject::Create("(singleton/application) " + std::string(TypeName<T>()));
        engine::Object::DontDestroyOnLoad(host);
        instance = host->AddComponent<T>();
        GameLog::Log(u"[Singleton/Application] An instance of {0} is needed in the scene, so '{1}", TypeName16<T>(),
            ObjectText(host));
    }

    // Hands the host to the active scene, to die when that scene is unloaded.
    virtual void Terminate()
    {
        engine::SceneManager::MoveGameObjectToScene(
            &transform().root()->gameObject(), engine::SceneManager::GetActiveScene());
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
