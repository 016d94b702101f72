#pragma once
// The handle of a started routine: stop it with Behaviour::StopRoutine, or co_await it to wait for its end.
#include "Routines/Routine.h"

#include <memory>

namespace engine {

class RoutineHandle final {
public:
    RoutineHandle() = default;

    // True once assigned from StartRoutine, also after the routine has ended.
    explicit operator bool() const { return assigned_; }
    // True while the routine has neither ended nor been stopped.
    bool IsRunning() const;

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle awaiting) const;
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)), assigned_(true) {}

    std::weak_ptr<RoutineTask> task_;
    bool assigned_ = false;
};

} // namespace engine
