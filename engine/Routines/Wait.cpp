/*
 * Hands a copyable wait description to the awaiting coroutine's task.
 */
#include "Routines/Wait.h"

#include "Routines/RoutineTask.h"

namespace engine {

void Wait::await_suspend(Routine::Handle awaiting) const { awaiting.promise().task->BeginWait(*this); }

} // namespace engine
