#pragma once
// The operations of the retry file (a copy of the state taken at the start of a stage);
// WithScene adds the save that names the scene to reopen.
#include <memory>

#include "Framework/Option.h"
#include "Services/ConditionFile.h"

namespace game {

template <class Dao, bool WithScene>
class RetryConditionOperations {
public:
    using File = ConditionFile<Dao>;
    void SaveRetryCondition(const std::shared_ptr<typename File::Condition>& condition)
    {
        File::SaveAtActiveScene(condition);
    }
    void SaveRetryCondition(
        const std::shared_ptr<typename File::Condition>& condition, typename File::Scene sceneType) requires WithScene
    {
        File::Save(condition, sceneType);
    }
    Option<std::shared_ptr<typename File::Condition>> LoadRetryCondition() { return File::Load(); }
    void DeleteRetryCondition() { File::Delete(); }
};

} // namespace game
