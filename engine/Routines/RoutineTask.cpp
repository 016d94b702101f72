/*
 * Drives one stack of coroutine frames. Resume runs the innermost frame; an await inside it calls
 * back into BeginWait, BeginWaitFor or PushNested, which note in state_ why it suspended. ReadyAt
 * checks that note against the clocks and the frame count to tell whether the next Resume is due.
 */
#include "Routines/RoutineTask.h"

#include "Core/Behaviour.h"
#include "Time/Time.h"

namespace engine {

bool RoutineTask::inEndOfFrameStage = false;

namespace {
constexpr double TimeTolerance = 1e-6;
}

RoutineTask::RoutineTask(Routine root, Behaviour& owner) :
    root_(root.Release()), owner_(&owner), ownerAlive_(owner.lifeline()),
    ownerGeneration_(owner.life_.routineGeneration)
{
    // Awaits find the task through the promise, so this must be set before the first resume.
    root_.promise().task = this;
    frames_.push_back(root_);
}

RoutineTask::~RoutineTask()
{
    if (root_)
        root_.destroy();
}

void RoutineTask::Resume()
{
    while (!frames_.empty() && !stopped_) {
        const Routine::Handle top = frames_.back();
        // Reset first, so that Nested below can only come from this resume; the loop then runs the
        // child within the same call.
        state_ = State::Running;
        top.resume();
        if (!top.done()) {
            if (state_ == State::Nested)
                continue;
            return;
        }
        if (frames_.size() > 1) {
            frames_.pop_back();
            continue;
        }
        // Set before the rethrow, so IsOver is already true for whoever catches it. The copied
        // handle stays usable because root_ is destroyed only in the destructor.
        finished_ = true;
        frames_.clear();
        if (top.promise().error)
            std::rethrow_exception(top.promise().error);
    }
}

// The shared flag is read first, because owner_ may dangle once it is false.
bool RoutineTask::OwnerValid() const { return *ownerAlive_ && owner_->life_.routineGeneration == ownerGeneration_; }

bool RoutineTask::ReadyAt(bool endOfFrame) const
{
    const long frame = Time::frameCount();
    if (state_ == State::WaitingForRoutine) {
        const auto other = other_.lock();
        return !endOfFrame && frame > waitFrame_ && (!other || other->IsOver() || !other->OwnerValid());
    }
    if (state_ != State::Waiting || !wait_)
        return false;
    // A wait begun before the end stage of frame 10 ends in frame 10; one begun during that stage
    // ends in frame 11.
    if (wait_->kind() == Wait::Kind::EndOfFrame)
        return endOfFrame && (frame > waitFrame_ || !waitBeganAtEndOfFrame_);
    if (endOfFrame || frame <= waitFrame_)
        return false;
    switch (wait_->kind()) {
    case Wait::Kind::GameSeconds: return Time::timeAsDouble() + TimeTolerance >= deadline_;
    case Wait::Kind::RealSeconds: return Time::realtimeAsDouble() + TimeTolerance >= deadline_;
    // An empty predicate ends the wait, here and for While.
    case Wait::Kind::Until: return !wait_->predicate() || wait_->predicate()();
    case Wait::Kind::While: return !wait_->predicate() || !wait_->predicate()();
    default: return true;
    }
}

void RoutineTask::BeginWait(const Wait& wait)
{
    state_ = State::Waiting;
    wait_ = wait;
    waitFrame_ = Time::frameCount();
    waitBeganAtEndOfFrame_ = inEndOfFrameStage;
    if (wait.kind() == Wait::Kind::GameSeconds)
        deadline_ = Time::timeAsDouble() + wait.seconds();
    else if (wait.kind() == Wait::Kind::RealSeconds)
        deadline_ = Time::realtimeAsDouble() + wait.seconds();
}

void RoutineTask::BeginWaitFor(std::weak_ptr<RoutineTask> other)
{
    state_ = State::WaitingForRoutine;
    other_ = std::move(other);
    waitFrame_ = Time::frameCount();
}

void RoutineTask::PushNested(Routine::Handle child)
{
    state_ = State::Nested;
    child.promise().task = this;
    frames_.push_back(child);
}

} // namespace engine
