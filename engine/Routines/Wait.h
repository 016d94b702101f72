#pragma once
// The waits of a routine, made by named creators: co_await Wait::Seconds(1.5f);
#include "Routines/Routine.h"

#include <functional>

namespace engine {

class Wait final {
public:
    enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until, While };

    // Resumes in the next frame, after Update.
    static Wait NextFrame() { return Wait(Kind::NextFrame); }
    // Game time: stands still while Time::timeScale() is 0.
    static Wait Seconds(float seconds) { return Wait(Kind::GameSeconds, seconds); }
    // Real time: unaffected by the time scale.
    static Wait RealSeconds(float seconds) { return Wait(Kind::RealSeconds, seconds); }
    // Resumes after this frame's layout and render, before the frame ends.
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    // Checked once per frame, from the next frame on.
    static Wait Until(std::function<bool()> predicate) { return Wait(Kind::Until, 0, std::move(predicate)); }
    static Wait While(std::function<bool()> predicate) { return Wait(Kind::While, 0, std::move(predicate)); }

    Kind kind() const { return kind_; }
    float seconds() const { return seconds_; }
    const std::function<bool()>& predicate() const { return predicate_; }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting) const;
    void await_resume() const noexcept {}

private:
    explicit Wait(Kind kind, float seconds = 0, std::function<bool()> predicate = {}) :
        kind_(kind), seconds_(seconds), predicate_(std::move(predicate))
    {
    }

    Kind kind_;
    float seconds_;
    std::function<bool()> predicate_;
};

} // namespace engine
