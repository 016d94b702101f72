/*
 * Takes each behaviour through its callbacks and decides when each may run. A new one is woken at
 * once if its object is active, or queued until the outermost build ends; Enable then queues it
 * for RunStarts, and the update passes skip whatever has not started. Flags in life_ are set
 * before the matching callback, so game code that re-enters cannot trigger it twice. The lists
 * hold raw pointers, and a held Walk keeps SweepDestroyed from pruning them during a visit.
 */
#include "Core/LifeCycle.h"

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Guarded.h"

#include <algorithm>

namespace engine {

void LifeCycle::OnComponentAdded(Component& component)
{
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour)
        return;
    behaviours_.push_back(behaviour);
    if (buildDepth_ > 0) {
        behaviour->life_.awaitingAwake = true;
        pendingAwake_.push_back(behaviour);
    } else if (component.gameObject().activeInHierarchy()) {
        const Walk walk(*this);
        Activate(*behaviour);
    }
}

void LifeCycle::BeginBuild()
{
    ++buildDepth_;
    ++walkDepth_;
}

void LifeCycle::EndBuild()
{
    // The depth is already 0 when the batch wakes, so an Instantiate inside an Awake is a build of
    // its own and wakes its objects before it returns. walkDepth_ drops last, which holds off
    // sweeps meanwhile.
    if (--buildDepth_ == 0)
        WakeBuilt();
    --walkDepth_;
}

void LifeCycle::WakeBuilt()
{
    const std::vector<Behaviour*> batch = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (Behaviour* behaviour : batch) {
        // Cleared one at a time: if an earlier Awake activates a later object of the batch,
        // UpdateActivity leaves that one for its turn here.
        behaviour->life_.awaitingAwake = false;
        if (behaviour->IsAlive() && behaviour->gameObject().activeInHierarchy())
            Activate(*behaviour);
    }
}

void LifeCycle::RefreshActivity(GameObject& object)
{
    const Walk walk(*this);
    UpdateActivity(object);
}

void LifeCycle::OnParentChanged(GameObject& object)
{
    const Walk walk(*this);
    const RectTransform* parent = object.transform().parent();
    if (object.destroyPending_ || (parent && parent->gameObject().destroyPending_)) {
        ++dyingTreeEdits_;
        std::vector<GameObject*> tree;
        CollectTree(object, tree);
        // CollectTree lists parents before children, so each node reads its parent's new mark. A
        // child moved from a dying tree to a live parent loses the mark, unless Destroy was queued
        // for it directly.
        for (GameObject* node : tree) {
            const RectTransform* above = node->transform().parent();
            node->destroyPending_ = IsQueued(*node) || (above && above->gameObject().destroyPending_);
        }
    }
    UpdateActivity(object);
}

void LifeCycle::OnCreatedInDyingTree(GameObject& object)
{
    object.destroyPending_ = true;
    ++dyingTreeEdits_;
}

void LifeCycle::UpdateActivity(GameObject& object)
{
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    std::vector<GameObject*> changed;
    // The first pass sets all flags, parents first, so callbacks in the second see the whole tree
    // in its new state. If P is switched off, its active child C computes true && false and is
    // listed as changed too.
    for (GameObject* node : tree) {
        const RectTransform* parent = node->transform().parent();
        const bool active = node->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
        if (active != node->activeInHierarchy_) {
            node->activeInHierarchy_ = active;
            changed.push_back(node);
        }
    }
    for (GameObject* node : changed) {
        if (!node->IsAlive())
            continue;
        for (Component* component : node->components()) {
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (!behaviour)
                continue;
            // Reads the flag afresh, since an earlier callback may have flipped it; Enable and
            // Disable send no second callback on a repeat.
            if (!node->activeInHierarchy_)
                Disable(*behaviour);
            else if (!behaviour->life_.awaitingAwake)
                Activate(*behaviour);
        }
    }
}

void LifeCycle::OnEnabledChanged(Behaviour& behaviour)
{
    // Nothing to do yet: Activate will read the enabled flag when its time comes.
    if (!behaviour.life_.awoken || !behaviour.gameObject().activeInHierarchy())
        return;
    const Walk walk(*this);
    if (behaviour.life_.enabled)
        Enable(behaviour);
    else
        Disable(behaviour);
}

void LifeCycle::Activate(Behaviour& behaviour)
{
    if (!behaviour.life_.awoken) {
        behaviour.life_.awoken = true;
        Guarded([&] { behaviour.Awake(); });
    }
    // Awake runs even for a disabled behaviour and may change both conditions, so they are read
    // after it.
    if (behaviour.life_.enabled && behaviour.gameObject().activeInHierarchy())
        Enable(behaviour);
}

void LifeCycle::Enable(Behaviour& behaviour)
{
    if (behaviour.life_.enableCalled)
        return;
    behaviour.life_.enableCalled = true;
    Guarded([&] { behaviour.OnEnable(); });
    QueueStart(behaviour);
}

void LifeCycle::Disable(Behaviour& behaviour)
{
    ++behaviour.life_.enableGeneration;
    if (!behaviour.life_.enableCalled)
        return;
    behaviour.life_.enableCalled = false;
    ++behaviour.life_.routineGeneration;
    Guarded([&] { behaviour.OnDisable(); });
}

void LifeCycle::QueueStart(Behaviour& behaviour)
{
    if (behaviour.life_.started || behaviour.life_.queuedForStart)
        return;
    behaviour.life_.queuedForStart = true;
    pendingStart_.push_back(&behaviour);
}

bool LifeCycle::IsPending(const Behaviour& behaviour)
{
    return behaviour.destroyPending_ || behaviour.gameObject().destroyPending_;
}

void LifeCycle::RunStarts()
{
    const Walk walk(*this);
    // The size is read on each turn, so a behaviour enabled by some Start gets its own Start in
    // this same pass. Indexing survives the vector growing.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* behaviour = pendingStart_[i];
        // Cleared before the checks, so a behaviour skipped because it is disabled can be queued
        // again by its next Enable.
        behaviour->life_.queuedForStart = false;
        if (behaviour->life_.started || !behaviour->life_.enableCalled || IsPending(*behaviour))
            continue;
        behaviour->life_.started = true;
        Guarded([&] { behaviour->Start(); });
    }
    pendingStart_.clear();
}

void LifeCycle::RunUpdates()
{
    const Walk walk(*this);
    // Behaviours added by an Update lie past count and wait: with 3 at the start, index 3 is not
    // visited. Nothing is erased meanwhile, as the Walk blocks the sweep.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours_[i];
        if (behaviour->life_.started && behaviour->life_.enableCalled && !IsPending(*behaviour))
            Guarded([&] { behaviour->Update(); });
    }
}

void LifeCycle::RunLateUpdates()
{
    const Walk walk(*this);
    // A behaviour added during Update is within this count but has not started, so it gets no
    // LateUpdate before its Start.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours_[i];
        if (behaviour->life_.started && behaviour->life_.enableCalled && !IsPending(*behaviour))
            Guarded([&] { behaviour->LateUpdate(); });
    }
}

void LifeCycle::RequestDestroy(Object& object)
{
    if (!object.IsAlive())
        return;
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        if (gameObject->destroyPending_)
            return;
        MarkTreeDestroyPending(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        if (component->destroyPending_)
            return;
        if (dynamic_cast<RectTransform*>(component)) {
            Debug::LogError("Destroy: a RectTransform goes only with its object '" + component->name() + "'");
            return;
        }
        component->destroyPending_ = true;
    }
    destroyQueue_.push_back(&object);
}

bool LifeCycle::IsQueued(const GameObject& object) const
{
    return std::find(destroyQueue_.begin(), destroyQueue_.end(), &object) != destroyQueue_.end();
}

void LifeCycle::MarkTreeDestroyPending(GameObject& root)
{
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* node : tree)
        node->destroyPending_ = true;
}

void LifeCycle::SweepDestroyed()
{
    if (destroyQueue_.empty() || walking()) // a sweep never frees what a walk is visiting
        return;
    const Walk walk(*this);
    // OnDisable and OnDestroy may queue more, which this loop also reaches. An entry may be dead
    // already because its parent's tree went first.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* object = destroyQueue_[i];
        if (!object->IsAlive())
            continue;
        if (auto* gameObject = dynamic_cast<GameObject*>(object))
            DestroyTree(*gameObject);
        else
            DestroyComponent(*static_cast<Component*>(object));
    }
    destroyedSomething_ = true;
    destroyQueue_.clear();
    // Dead objects are still allocated at this point, so the predicate may read their flag.
    const auto dead = [](const Behaviour* behaviour) { return !behaviour->IsAlive(); };
    std::erase_if(behaviours_, dead);
    std::erase_if(pendingStart_, dead);
    std::erase_if(pendingAwake_, dead);
}

void LifeCycle::DestroyTree(GameObject& root)
{
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    const int edits = dyingTreeEdits_;
    // Every OnDisable in the collected tree comes before the first OnDestroy, and nothing here is
    // marked dead until both passes end, so callbacks can still reach the other objects.
    for (GameObject* node : tree)
        for (Component* component : node->components())
            if (auto* behaviour = dynamic_cast<Behaviour*>(component))
                Disable(*behaviour);
    for (GameObject* node : tree)
        for (Component* component : node->components())
            if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && behaviour->life_.awoken)
                Guarded([&] { behaviour->OnDestroy(); });
    root.transform().Detach();
    if (edits != dyingTreeEdits_) { // the tree as its OnDisable and OnDestroy calls left it
        tree.clear();
        CollectTree(root, tree);
    }
    for (GameObject* node : tree)
        MarkDead(*node);
}

void LifeCycle::DestroyComponent(Component& component)
{
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        Disable(*behaviour);
        if (behaviour->life_.awoken)
            Guarded([&] { behaviour->OnDestroy(); });
    }
    component.MarkDestroyed();
}

// Breadth first, with out doubling as the queue: A with children B and C, and D under B, gives A,
// B, C, D. Callers rely on parents coming before children.
void LifeCycle::CollectTree(GameObject& root, std::vector<GameObject*>& out)
{
    out.push_back(&root);
    for (std::size_t i = out.size() - 1; i < out.size(); ++i) {
        const RectTransform& node = out[i]->transform();
        for (int c = 0; c < node.childCount(); ++c)
            out.push_back(&node.GetChild(c)->gameObject());
    }
}

void LifeCycle::MarkDead(GameObject& object)
{
    for (const auto& component : object.components_)
        component->MarkDestroyed();
    object.MarkDestroyed();
}

void LifeCycle::SendAppPause(bool paused)
{
    const Walk walk(*this);
    // A copy, so behaviours added by a callback are not told. Each is checked again at its turn,
    // and may be told before its Start.
    const std::vector<Behaviour*> snapshot = behaviours_;
    for (Behaviour* behaviour : snapshot)
        if (behaviour->IsAlive() && behaviour->life_.enableCalled)
            Guarded([&] { behaviour->OnAppPause(paused); });
}

void LifeCycle::SendApplicationQuit()
{
    const Walk walk(*this);
    const std::vector<Behaviour*> snapshot = behaviours_;
    for (Behaviour* behaviour : snapshot)
        if (behaviour->IsAlive() && behaviour->life_.enableCalled)
            Guarded([&] { behaviour->OnApplicationQuit(); });
}

} // namespace engine
