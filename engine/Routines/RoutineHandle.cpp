/*
 * Watches a routine's task through a weak pointer, so a handle never keeps it alive and an expired
 * one counts as not running.
 */
#include "Routines/RoutineHandle.h"

#include "Routines/RoutineTask.h"

namespace engine {

bool RoutineHandle::IsRunning() const
{
    const auto task = task_.lock();
    return task && !task->IsOver() && task->OwnerValid();
}

void RoutineHandle::await_suspend(Routine::Handle awaiting) const { awaiting.promise().task->BeginWaitFor(task_); }

} // namespace engine
