/*
 * Loads, unloads and tracks scenes. Requests wait in pending_ until CompleteDue turns the due ones
 * into LoadNow or UnloadNow and finishes their operations. LoadNow makes an empty scene, unloads
 * the others for a Single load, then runs the builder, while building_ steers new roots into the
 * scene under construction. The don't-destroy-on-load scene is kept apart from scenes_, so counts,
 * name lookups and Single loads pass over it.
 */
#include "Scene/SceneSystem.h"

#include "Core/GameObject.h"
#include "Core/Guarded.h"
#include "Core/LifeCycle.h"
#include "Scene/SceneData.h"
#include "Time/Time.h"

#include <algorithm>

namespace engine {
namespace {

// Teardown code may create new roots, so destroying is repeated, but not without end.
constexpr int MaxDestroyRounds = 8;

// Collects parents before children; an inactive or dead object cuts off its whole subtree.
void CollectActive(GameObject& object, std::vector<Component*>& out)
{
    if (!object.activeInHierarchy() || !object.IsAlive())
        return;
    for (Component* component : object.components())
        out.push_back(component);
    for (int i = 0; i < object.transform().childCount(); ++i)
        CollectActive(object.transform().GetChild(i)->gameObject(), out);
}

} // namespace

SceneSystem::SceneSystem(LifeCycle& lifeCycle, std::function<void()> afterFirstLoad) :
    lifeCycle_(lifeCycle), afterFirstLoad_(std::move(afterFirstLoad))
{
}

SceneSystem::~SceneSystem() = default;

void SceneSystem::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

void SceneSystem::Unregister(std::string_view name)
{
    if (const auto found = builders_.find(name); found != builders_.end())
        builders_.erase(found);
}

bool SceneSystem::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::shared_ptr<AsyncOperation> SceneSystem::RequestLoad(const std::string& name, LoadSceneMode mode, int framesLater)
{
    auto operation = std::make_shared<AsyncOperation>();
    if (!Has(name)) {
        Debug::LogError("LoadSceneAsync: no scene is registered as '" + name + "'");
        // Finished before it is returned, so a handler the caller adds runs at once and sees
        // succeeded() false.
        operation->Finish(false);
        return operation;
    }
    // Asked for in frame 100, the default delay makes it due in frame 101, and a delay of 0 in
    // frame 100 itself.
    pending_.push_back({true, name, mode, Time::frameCount() + framesLater, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneSystem::RequestUnload(const std::string& name)
{
    auto operation = std::make_shared<AsyncOperation>();
    if (!Find(name)) {
        Debug::LogError("UnloadSceneAsync: no loaded scene is named '" + name + "'");
        operation->Finish(false);
        return operation;
    }
    pending_.push_back({false, name, LoadSceneMode::Additive, Time::frameCount() + 1, operation});
    return operation;
}

void SceneSystem::CompleteDue()
{
    const long frame = Time::frameCount();
    std::vector<Pending> due;
    std::vector<Pending> later;
    // Due entries are taken out before any of them runs, because builders and handlers may queue
    // more. Such new entries wait for the next call even if due this frame, which is why the test
    // is <= and not ==.
    for (Pending& entry : pending_)
        (entry.dueFrame <= frame ? due : later).push_back(std::move(entry));
    pending_ = std::move(later);
    for (Pending& entry : due) {
        // The scene is looked up again by name, since it may have gone after the request; null
        // makes UnloadNow return false.
        const bool done = entry.load ? LoadNow(entry.name, entry.mode) : UnloadNow(Find(entry.name));
        entry.operation->Finish(done);
    }
}

bool SceneSystem::LoadNow(const std::string& name, LoadSceneMode mode)
{
    if (lifeCycle_.walking()) { // never unloads the objects a walk is visiting
        RequestLoad(name, mode, 0);
        return Has(name);
    }
    const auto builder = builders_.find(name);
    if (builder == builders_.end()) {
        Debug::LogError("LoadScene: no scene is registered as '" + name + "'");
        return false;
    }
    const std::shared_ptr<SceneData> scene = NewScene(name);
    if (mode == LoadSceneMode::Single) {
        // The new scene becomes active before the old ones go, so roots created during their
        // teardown land in it when no build is running, and UnloadNow need not choose a successor.
        active_ = scene.get();
        // Loops over a copy, because UnloadNow erases from scenes_.
        for (const auto& other : std::vector(scenes_))
            if (other != scene)
                UnloadNow(other.get());
    } else if (!active_) {
        active_ = scene.get();
    }
    Build(*scene, builder->second);
    Guarded([&] { loaded.Invoke(scene->AsScene(), mode); });
    if (!firstLoadDone_) {
        // Set before the callback, so a load made inside it does not run it a second time.
        firstLoadDone_ = true;
        if (afterFirstLoad_)
            Guarded(afterFirstLoad_);
    }
    return true;
}

void SceneSystem::Build(SceneData& scene, const Builder& builder)
{
    // A stack, because a builder may load another scene; the innermost one receives new roots.
    building_.push_back(&scene);
    lifeCycle_.BeginBuild();
    Guarded([&] { builder(scene.AsScene()); });
    // Popped before EndBuild, so roots created during EndBuild go to the outer build or the active
    // scene.
    building_.pop_back();
    lifeCycle_.EndBuild();
}

bool SceneSystem::UnloadNow(SceneData* scene)
{
    if (!scene)
        return false;
    // The oldest other loaded scene takes over before anything is destroyed; with none left,
    // active_ is null.
    if (active_ == scene) {
        active_ = nullptr;
        for (const auto& other : scenes_)
            if (other.get() != scene) {
                active_ = other.get();
                break;
            }
    }
    // Taken while the scene data still exists; it keeps the name and handle number for the
    // unloaded handlers.
    const Scene handle = scene->AsScene();
    DestroyObjectsOf(*scene);
    std::erase_if(scenes_, [scene](const auto& owned) { return owned.get() == scene; });
    Guarded([&] { unloaded.Invoke(handle); });
    return true;
}

void SceneSystem::DestroyObjectsOf(SceneData& scene)
{
    for (int round = 0; round < MaxDestroyRounds && !scene.roots().empty(); ++round) {
        for (GameObject* root : std::vector(scene.roots()))
            lifeCycle_.RequestDestroy(*root);
        lifeCycle_.SweepDestroyed();
        // Drops the dead roots, so the loop condition sees just those created during this round.
        scene.FreeDestroyed();
    }
}

void SceneSystem::UnloadEverything()
{
    pending_.clear();
    for (const auto& scene : std::vector(scenes_))
        UnloadNow(scene.get());
    if (dontDestroy_)
        DestroyObjectsOf(*dontDestroy_);
    dontDestroy_.reset();
    active_ = nullptr;
}

void SceneSystem::FreeDestroyed()
{
    for (SceneData* scene : AllScenes())
        scene->FreeDestroyed();
}

Scene SceneSystem::Active() const { return active_ ? active_->AsScene() : Scene(); }

bool SceneSystem::SetActive(const Scene& scene)
{
    SceneData* data = scene.data();
    // The don't-destroy-on-load scene can never be made active.
    if (!data || data == dontDestroy_.get())
        return false;
    active_ = data;
    return true;
}

Scene SceneSystem::ByName(std::string_view name) const
{
    SceneData* scene = Find(name);
    return scene ? scene->AsScene() : Scene();
}

Scene SceneSystem::At(int index) const
{
    if (index < 0 || index >= count())
        return Scene();
    return scenes_[static_cast<std::size_t>(index)]->AsScene();
}

SceneData& SceneSystem::TargetForNewRoot()
{
    if (!building_.empty())
        return *building_.back();
    // With no build and no active scene, one is made on demand, so a new root has a scene to live
    // in.
    if (!active_)
        active_ = NewScene("Untitled").get();
    return *active_;
}

void SceneSystem::MoveToDontDestroyOnLoad(GameObject& root)
{
    if (!dontDestroy_)
        dontDestroy_ = std::make_shared<SceneData>("DontDestroyOnLoad", nextHandle_++);
    MoveRootInto(root, *dontDestroy_);
}

bool SceneSystem::MoveRoot(GameObject& root, const Scene& scene)
{
    SceneData* into = scene.data();
    if (!into || into == dontDestroy_.get() || !root.IsAlive() || root.transform().parent()) {
        Debug::LogError("MoveGameObjectToScene: '" + root.name() + "' must be a live root and '" + scene.name() +
            "' a loaded scene");
        return false;
    }
    MoveRootInto(root, *into);
    return true;
}

void SceneSystem::MoveRootInto(GameObject& root, SceneData& into)
{
    // Read before MoveTree, which changes the root's scene_. Ownership moves for the whole tree,
    // but only the root is listed in roots_.
    SceneData* from = root.scene_;
    if (from == &into)
        return;
    from->RemoveRoot(&root);
    from->MoveTree(&root, into);
    into.AddRoot(&root);
}

std::vector<SceneData*> SceneSystem::AllScenes() const
{
    std::vector<SceneData*> all;
    for (const auto& scene : scenes_)
        all.push_back(scene.get());
    if (dontDestroy_)
        all.push_back(dontDestroy_.get());
    return all;
}

std::vector<Component*> SceneSystem::ActiveComponents() const
{
    std::vector<Component*> found;
    for (SceneData* scene : AllScenes())
        for (GameObject* root : scene->roots())
            CollectActive(*root, found);
    return found;
}

std::shared_ptr<SceneData> SceneSystem::NewScene(const std::string& name)
{
    // Numbers start at 1, so a loaded scene never compares equal to a default Scene, whose handle
    // is 0.
    scenes_.push_back(std::make_shared<SceneData>(name, nextHandle_++));
    return scenes_.back();
}

SceneData* SceneSystem::Find(std::string_view name) const
{
    for (const auto& scene : scenes_)
        if (scene->name() == name)
            return scene.get();
    return nullptr;
}

} // namespace engine
