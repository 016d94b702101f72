#pragma once
// A resumable routine on C++20 coroutines. Write one as a function returning Routine and start it with
// Behaviour::StartRoutine; inside, co_await a Wait, a RoutineHandle (another running routine, to its
// end) or another Routine (run nested, at once, to its end). Take parameters by value: a routine outlives
// the call that made it (and a capturing lambda's captures, so make routines member functions).
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class RoutineTask;

class Routine final {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it nested: its body starts at once and the awaiting routine goes on when it
    // ends; an exception it throws comes out of the co_await.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(Handle awaiting);
    void await_resume() const;

private:
    friend class RoutineTask;
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, {}); }

    Handle handle_;
};

} // namespace engine
