#pragma once
// One started routine: its stack of nested coroutine frames, what it waits for, and its owner.
// Internal to the engine; game code sees Routine, Wait and RoutineHandle.
#include "Routines/Routine.h"
#include "Routines/Wait.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Behaviour;

class RoutineTask final {
public:
    RoutineTask(Routine root, Behaviour& owner);
    ~RoutineTask();
    RoutineTask(const RoutineTask&) = delete;
    RoutineTask& operator=(const RoutineTask&) = delete;

    // Runs the innermost frame until the routine waits or ends; an escaping exception ends it and is rethrown.
    void Resume();
    void Stop() { stopped_ = true; }
    bool IsOver() const { return finished_ || stopped_; }
    // False once the owner is destroyed or was disabled after this routine started.
    bool OwnerValid() const;
    // Whether the wait is over at the after-Update stage (endOfFrame false) or the end-of-frame stage.
    bool ReadyAt(bool endOfFrame) const;

    void BeginWait(const Wait& wait);
    void BeginWaitFor(std::weak_ptr<RoutineTask> other);
    void PushNested(Routine::Handle child);

    // Set by the scheduler while it runs the end-of-frame stage.
    static bool inEndOfFrameStage;

private:
    enum class State { Running, Nested, Waiting, WaitingForRoutine };

    std::vector<Routine::Handle> frames_;
    Routine::Handle root_;
    Behaviour* owner_;
    std::shared_ptr<const bool> ownerAlive_;
    int ownerGeneration_;
    State state_ = State::Running;
    std::optional<Wait> wait_;
    std::weak_ptr<RoutineTask> other_;
    double deadline_ = 0;
    long waitFrame_ = 0;
    bool waitBeganAtEndOfFrame_ = false;
    bool finished_ = false;
    bool stopped_ = false;
};

} // namespace engine
