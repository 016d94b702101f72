#pragma once
// Save, load and delete of one play-state file through its data-access object from the service
// registry. A save first stamps the play state's sceneType with the scene to reopen on resume.
// Everything here is a template, compiled only where the play-state class is known.
#include <memory>

#include "Framework/NullReferenceException.h"
#include "Framework/Option.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/SceneTransitionManager.h"

namespace game {

template <class Dao>
class ConditionFile final {
public:
    using Condition = typename Dao::Record::element_type;
    using Scene = SceneTransitionManager::Scenes::Type;

    static void Save(const std::shared_ptr<Condition>& condition, Scene sceneType)
    {
        if (!condition)
            throw NullReferenceException("condition");
        condition->sceneType = sceneType;
        DataAccess().Save(condition);
    }
    // Stamps the active scene (the optional value's error when it is outside the enumeration).
    static void SaveAtActiveScene(const std::shared_ptr<Condition>& condition)
    {
        Save(condition, SceneTransitionManager::Instance().GetActiveScene().Get());
    }
    static Option<std::shared_ptr<Condition>> Load() { return DataAccess().Load(); }
    static void Delete() { DataAccess().Delete(); }

private:
    static Dao& DataAccess() { return *ApplicationComponentManager::Instance().Get<Dao>(); }
};

// The operations of a resume file, a continue file and a retry file; WithScene adds the save that
// names the scene to reopen.
template <class Dao, bool WithScene>
class ResumeConditionOperations {
public:
    using File = ConditionFile<Dao>;
    void SaveCondition(const std::shared_ptr<typename File::Condition>& condition)
    {
        File::SaveAtActiveScene(condition);
    }
    void SaveCondition(
        const std::shared_ptr<typename File::Condition>& condition, typename File::Scene sceneType) requires WithScene
    {
        File::Save(condition, sceneType);
    }
    Option<std::shared_ptr<typename File::Condition>> LoadCondition() { return File::Load(); }
    void DeleteCondition() { File::Delete(); }
};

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
