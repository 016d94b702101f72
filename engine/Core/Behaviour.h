#pragma once
// A component with an enabled flag and the life-cycle calls. Derive game scripts from it and override the
// calls they need. Routines and tweens started here belong to this behaviour: they stop when it is
// disabled (its flag or its object) or destroyed, and never run again after that.
#include "Core/Component.h"
#include "Routines/Routine.h"
#include "Routines/RoutineHandle.h"

namespace engine {

class Behaviour : public Component {
public:
    bool enabled() const { return life_.enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Runs the routine at once up to its first wait; the frame loop resumes it from then on.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Changes whenever this behaviour is disabled: what it owns stops once the value it started with
    // has changed.
    int enableGeneration() const { return life_.enableGeneration; }

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // true when the app goes to the background, false when it comes back.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class LifeCycle;
    friend class RoutineTask;

    struct LifeState {
        bool enabled = true;
        bool awoken = false;
        bool enableCalled = false; // OnEnable ran and OnDisable has not yet
        bool started = false;
        bool awaitingAwake = false; // added while a scene or template was being built
        bool queuedForStart = false;
        int routineGeneration = 0; // bumped whenever this behaviour's routines must stop
        int enableGeneration = 0; // bumped whenever this behaviour is disabled
    };
    LifeState life_;
};

} // namespace engine
