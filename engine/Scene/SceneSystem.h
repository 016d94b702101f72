#pragma once
// The loaded scenes, the builders they are made from, and pending loads and unloads. Internal; game code
// uses SceneManager.
#include "Core/Event.h"
#include "Scene/AsyncOperation.h"
#include "Scene/LoadSceneMode.h"
#include "Scene/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class LifeCycle;
class SceneData;

class SceneSystem final {
public:
    using Builder = std::function<void(Scene)>;

    SceneSystem(LifeCycle& lifeCycle, std::function<void()> afterFirstLoad);
    ~SceneSystem();

    void Register(std::string name, Builder builder);
    void Unregister(std::string_view name);
    bool Has(std::string_view name) const;
    // Done at the end of the frame `framesLater` frames from now.
    std::shared_ptr<AsyncOperation> RequestLoad(const std::string& name, LoadSceneMode mode, int framesLater = 1);
    std::shared_ptr<AsyncOperation> RequestUnload(const std::string& name);
    // At once; asked for by game code that the engine is calling, at the end of the (next) frame.
    bool LoadNow(const std::string& name, LoadSceneMode mode);
    // End of frame: finishes the operations that are due, in the order asked.
    void CompleteDue();
    // Teardown: destroys every scene's objects with their OnDisable and OnDestroy.
    void UnloadEverything();
    void FreeDestroyed();

    Scene Active() const;
    bool SetActive(const Scene& scene);
    Scene ByName(std::string_view name) const;
    int count() const { return static_cast<int>(scenes_.size()); }
    Scene At(int index) const;

    SceneData& TargetForNewRoot();
    void MoveToDontDestroyOnLoad(GameObject& root);
    bool MoveRoot(GameObject& root, const Scene& scene);
    // Loaded scenes in load order, then the don't-destroy-on-load scene.
    std::vector<SceneData*> AllScenes() const;
    std::vector<Component*> ActiveComponents() const;

    Event<Scene, LoadSceneMode> loaded;
    Event<Scene> unloaded;

private:
    struct Pending {
        bool load = true;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        long dueFrame = 0;
        std::shared_ptr<AsyncOperation> operation;
    };

    std::shared_ptr<SceneData> NewScene(const std::string& name);
    void Build(SceneData& scene, const Builder& builder);
    bool UnloadNow(SceneData* scene);
    void DestroyObjectsOf(SceneData& scene);
    SceneData* Find(std::string_view name) const;
    static void MoveRootInto(GameObject& root, SceneData& into);

    LifeCycle& lifeCycle_;
    std::function<void()> afterFirstLoad_;
    bool firstLoadDone_ = false;
    std::map<std::string, Builder, std::less<>> builders_;
    std::vector<std::shared_ptr<SceneData>> scenes_;
    std::shared_ptr<SceneData> dontDestroy_;
    SceneData* active_ = nullptr;
    std::vector<SceneData*> building_;
    std::vector<Pending> pending_;
    int nextHandle_ = 1;
};

} // namespace engine
