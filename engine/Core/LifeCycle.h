#pragma once
// Calls the life-cycle steps of behaviours in their order: Awake and OnEnable when an object is created
// active or first activated (deferred to the end of a scene or template build), Start before the first
// Update, Update, LateUpdate, OnDisable, and OnDestroy at the end of the frame of Destroy. Internal.
//
// Walks: while the engine walks its lists and calls game code (a frame, a build, a sweep, a scene load,
// an app message), the lists stay whole: new entries are appended and visited from the next walk on,
// and nothing is freed. A scene load or the engine's end asked for meanwhile waits for the end of the
// frame (outside a frame: of the next one), where destruction sweeps run too.
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;

class LifeCycle final {
public:
    // Held for the length of one walk; walks nest.
    class Walk final {
    public:
        explicit Walk(LifeCycle& lifeCycle) : lifeCycle_(lifeCycle) { ++lifeCycle_.walkDepth_; }
        ~Walk() { --lifeCycle_.walkDepth_; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        LifeCycle& lifeCycle_;
    };
    bool walking() const { return walkDepth_ > 0; }

    void OnComponentAdded(Component& component);
    // After an object's active flag changed: runs OnEnable/OnDisable where activity changed.
    void RefreshActivity(GameObject& object);
    // After an object's parent changed: it dies with its new parent's tree, no longer with its old one's.
    void OnParentChanged(GameObject& object);
    // An object made under a parent that is to be destroyed goes with it.
    void OnCreatedInDyingTree(GameObject& object);
    void OnEnabledChanged(Behaviour& behaviour);
    void RequestDestroy(Object& object);

    // While a build runs, new behaviours wait; the outermost EndBuild wakes them in the order added.
    void BeginBuild();
    void EndBuild();

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    // Destroys what Destroy asked for this frame (and what those calls ask for meanwhile); does nothing
    // during a walk.
    void SweepDestroyed();
    bool HasPendingDestroy() const { return !destroyQueue_.empty(); }
    // True once after a sweep destroyed something: their memory can be freed.
    bool TakeDestroyedSomething() { return std::exchange(destroyedSomething_, false); }

    void SendAppPause(bool paused);
    void SendApplicationQuit();
    std::size_t behaviourCount() const { return behaviours_.size(); }

private:
    void WakeBuilt();
    void UpdateActivity(GameObject& object);
    void Activate(Behaviour& behaviour);
    void Enable(Behaviour& behaviour);
    void Disable(Behaviour& behaviour);
    void QueueStart(Behaviour& behaviour);
    void DestroyTree(GameObject& root);
    void DestroyComponent(Component& component);
    void MarkTreeDestroyPending(GameObject& root);
    bool IsQueued(const GameObject& object) const;
    static bool IsPending(const Behaviour& behaviour);
    static void CollectTree(GameObject& root, std::vector<GameObject*>& out);
    static void MarkDead(GameObject& object);

    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> pendingAwake_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Object*> destroyQueue_;
    int buildDepth_ = 0;
    int walkDepth_ = 0;
    int dyingTreeEdits_ = 0; // objects added to or taken from trees that are to be destroyed
    bool destroyedSomething_ = false;
};

} // namespace engine
