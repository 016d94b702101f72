/*
 * Runs started routines and resumes the waiting ones at two points of the frame, after update and
 * at its end. Exceptions from a routine are logged and stop that routine alone, so the others
 * still get their turn.
 */
#include "Routines/RoutineScheduler.h"

#include "Log/Debug.h"
#include "Routines/RoutineTask.h"

#include <algorithm>

namespace engine {

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine)
{
    auto task = std::make_shared<RoutineTask>(std::move(routine), owner);
    tasks_.push_back(task);
    // Runs the body at once, up to its first wait, before the caller gets the handle.
    ResumeGuarded(*task);
    return RoutineHandle(task);
}

void RoutineScheduler::Stop(const RoutineHandle& handle)
{
    // The task stays in the list here; ResumeReady erases those that are over.
    if (const auto task = handle.task_.lock())
        task->Stop();
}

void RoutineScheduler::ResumeAfterUpdate() { ResumeReady(false); }

void RoutineScheduler::ResumeAtEndOfFrame()
{
    RoutineTask::inEndOfFrameStage = true;
    ResumeReady(true);
    RoutineTask::inEndOfFrameStage = false;
}

std::size_t RoutineScheduler::runningCount() const
{
    return static_cast<std::size_t>(std::count_if(
        tasks_.begin(), tasks_.end(), [](const auto& task) { return !task->IsOver() && task->OwnerValid(); }));
}

void RoutineScheduler::Clear() { tasks_.clear(); }

void RoutineScheduler::ResumeReady(bool endOfFrame)
{
    // The count is fixed up front: a routine started during this pass is appended and first
    // considered in the next one.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, because a resumed routine may start another, and the push_back can move the
        // list's elements.
        const std::shared_ptr<RoutineTask> task = tasks_[i];
        if (task->IsOver())
            continue;
        if (!task->OwnerValid()) {
            task->Stop();
            continue;
        }
        bool ready = false;
        try {
            ready = task->ReadyAt(endOfFrame);
        } catch (...) {
            Debug::LogException(std::current_exception());
            // ready is still false here, so the stopped task is not resumed below.
            task->Stop();
        }
        if (ready)
            ResumeGuarded(*task);
    }
    // Erasing only after the loop keeps the indices valid while routines run.
    std::erase_if(tasks_, [](const auto& task) { return task->IsOver() || !task->OwnerValid(); });
}

void RoutineScheduler::ResumeGuarded(RoutineTask& task)
{
    try {
        task.Resume();
    } catch (...) {
        task.Stop();
        Debug::LogException(std::current_exception());
    }
}

} // namespace engine
