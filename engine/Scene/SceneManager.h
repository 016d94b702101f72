#pragma once
// Scenes by name: each is made by a registered builder function that creates its objects.
#include "Core/Event.h"
#include "Scene/AsyncOperation.h"
#include "Scene/LoadSceneMode.h"
#include "Scene/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class SceneManager final {
public:
    using Builder = std::function<void(Scene scene)>;

    static void RegisterScene(std::string name, Builder builder);
    // Forgets a builder (a build without that scene, in tests); loaded scenes stay.
    static void UnregisterScene(std::string_view name);
    static bool IsRegistered(std::string_view name);

    // Finishes at the end of the next frame: a Single load first unloads every loaded scene (not the
    // don't-destroy-on-load one) and makes the new scene active; an Additive load leaves the active scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene);
    // Loads at once between frames (the first scene of a run, tests); during a frame, at its end; from
    // game code that the engine calls between frames (Awake, OnAppPause), at the end of the next frame.
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    // Moves a root object (with its children) into another loaded scene; it then dies with that scene.
    static bool MoveGameObjectToScene(GameObject* object, const Scene& scene);

    static Scene GetActiveScene();
    static bool SetActiveScene(const Scene& scene);
    static Scene GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene GetSceneAt(int index);

    // After a scene's objects had Awake and OnEnable, before their Start.
    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
};

} // namespace engine
