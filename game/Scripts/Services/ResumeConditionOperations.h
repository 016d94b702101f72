#pragma once
// The operations of the resume file (kept while the app is paused mid-game);
// WithScene adds the save that names the scene to reopen.
#include <memory>

#include "Framework/Option.h"
#include "Services/ConditionFile.h"

namespace game {

template <class Dao, bool WithScene>
class ResumeConditionOperations {
public:
    using File = ConditionFile<Dao>;
    void SaveCondition(const std::shared_ptr<typename File::Condition>& condition)
    {
        File::SaveSuspend(condition);
    }
    void SaveCondition(
        const std::shared_ptr<typename File::Condition>& condition, typename File::Scene sceneType) requires WithScene
    {
        File::SaveSuspend(condition, sceneType);
    }
    Option<std::shared_ptr<typename File::Condition>> LoadCondition() { return File::Load(); }
    void DeleteCondition() { File::Delete(); }
};

} // namespace game
