#pragma once
// Save, load and delete of one play-state file through its data-access object from the service
// registry. A save first stamps the play state's sceneType with the scene to reopen on resume.
// A suspend file follows the hand-over under way (SuspendHandOver): during a committed move only its
// saver writes, naming the arriving scene. Everything here is a template, compiled only where the
// play-state class is known.
#include <memory>
#include <optional>

#include "Framework/NullReferenceException.h"
#include "Framework/Option.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/SuspendHandOver.h"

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
    // The suspend file: stamped with sceneType, else the active scene; during a committed move
    // written only by its saver and stamped with the move's scene.
    static void SaveSuspend(const std::shared_ptr<Condition>& condition, std::optional<Scene> sceneType = {})
    {
        if (const SuspendHandOver* handOver = SuspendHandOver::Current()) {
            if (!handOver->AdmitsSave())
                return;
            if (const auto committed = handOver->CommittedScene())
                sceneType = committed;
        }
        if (sceneType)
            Save(condition, *sceneType);
        else
            SaveAtActiveScene(condition);
    }
    static Option<std::shared_ptr<Condition>> Load() { return DataAccess().Load(); }
    static void Delete() { DataAccess().Delete(); }

private:
    static Dao& DataAccess() { return *ApplicationComponentManager::Instance().Get<Dao>(); }
};

} // namespace game
