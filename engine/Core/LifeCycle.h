#pragma once
// Calls the life-cycle steps of behaviours in their order: Awake and OnEnable when an object is created
// active or first activated (deferred to the end of a scene or template build), Start before the first
// Update, Update, LateUpdate, OnDisable, and OnDestroy at the end of the frame of Destroy. Internal.
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;

class LifeCycle final {
public:
    void OnComponentAdded(Component& component);
    // After an object's active flag or parent changed: runs OnEnable/OnDisable where activity changed.
    void RefreshActivity(GameObject& object);
    void OnEnabledChanged(Behaviour& behaviour);
    void RequestDestroy(Object& object);

    // While a build runs, new behaviours wait; the outermost EndBuild wakes them in the order added.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    // Destroys what Destroy asked for this frame (and what those calls ask for meanwhile).
    void SweepDestroyed();
    bool HasPendingDestroy() const { return !destroyQueue_.empty(); }
    // True once after a sweep destroyed something: their memory can be freed.
    bool TakeDestroyedSomething() { return std::exchange(destroyedSomething_, false); }

    void SendAppPause(bool paused);
    void SendApplicationQuit();
    std::size_t behaviourCount() const { return behaviours_.size(); }

private:
    void Activate(Behaviour& behaviour);
    void Enable(Behaviour& behaviour);
    void Disable(Behaviour& behaviour);
    void QueueStart(Behaviour& behaviour);
    void DestroyTree(GameObject& root);
    void DestroyComponent(Component& component);
    void MarkTreeDestroyPending(GameObject& root);
    static bool IsPending(const Behaviour& behaviour);
    static void CollectTree(GameObject& root, std::vector<GameObject*>& out);
    static void MarkDead(GameObject& object);

    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> pendingAwake_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Object*> destroyQueue_;
    int buildDepth_ = 0;
    bool destroyedSomething_ = false;
};

} // namespace engine
