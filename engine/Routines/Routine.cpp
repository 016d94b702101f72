/*
 * Owns a coroutine's frame and destroys it exactly once. Awaiting a routine hands its frame to the
 * awaiting task to run nested.
 */
#include "Routines/Routine.h"

#include "Routines/RoutineTask.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        // Leaves the other routine empty, so its destructor destroys nothing.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (handle_)
        handle_.destroy();
}

void Routine::await_suspend(Handle awaiting) { awaiting.promise().task->PushNested(handle_); }

void Routine::await_resume() const
{
    // The promise stored the exception when the body threw; it surfaces here in the awaiting
    // routine.
    if (handle_ && handle_.promise().error)
        std::rethrow_exception(handle_.promise().error);
}

} // namespace engine
