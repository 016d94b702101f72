#pragma once
// The operations of the continue file (the state at the start of the next stage);
// WithScene adds the save that names the scene to reopen.
#include <memory>

#include "Framework/Option.h"
#include "Services/ConditionFile.h"

namespace game {

template <class Dao, bool WithScene>
class ContinueConditionOperations {
public:
    using File = ConditionFile<Dao>;
    void SaveContinueCondition(const std::shared_ptr<typename File::Condition>& condition)
    {
        File::SaveAtActiveScene(condition);
    }
    void SaveContinueCondition(
        const std::shared_ptr<typename File::Condition>& condition, typename File::Scene sceneType) requires WithScene
    {
        File::Save(condition, sceneType);
    }
    Option<std::shared_ptr<typename File::Condition>> LoadContinueCondition() { return File::Load(); }
    void DeleteContinueCondition() { File::Delete(); }
};

} // namespace game
