#pragma once
// Runs the started routines: their first part at once, then once per frame at the after-Update stage or
// the end-of-frame stage, in the order they were started.
#include "Routines/RoutineHandle.h"

#include <memory>
#include <vector>

namespace engine {

class Behaviour;
class RoutineTask;

class RoutineScheduler final {
public:
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();
    std::size_t runningCount() const;
    void Clear();

private:
    void ResumeReady(bool endOfFrame);
    static void ResumeGuarded(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> tasks_;
};

} // namespace engine
