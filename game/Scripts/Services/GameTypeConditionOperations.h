#pragma once
// The operations of the services that keep one resume file and one continue file per game type.
// The service (Service) tells the files of a type: Service::VisitConditionFile(type, visit) and
// Service::VisitContinueConditionFile(type, visit) hand the data-access class to
// visit.template operator()<Dao>() and return false for a type they have no file for.
// A save to a type without a file for the play state's class is an error (nothing is stamped or
// saved); a load of such a type is empty and a delete does nothing. The operations are templates so
// that they compile where the play-state classes are known.
#include <memory>
#include <optional>
#include <type_traits>

#include "Commons/Enums.h"
#include "Framework/InvalidOperationException.h"
#include "Services/ConditionFile.h"

namespace game {

template <class Service, class ChoiceCondition>
class GameTypeConditionOperations {
public:
    using Scene = SceneTransitionManager::Scenes::Type;
    using Type = Enums::KanjiGameType;

    template <class Condition>
    void SaveCondition(Type type, const std::shared_ptr<Condition>& condition, std::optional<Scene> sceneType = {})
    {
        Save(ResumeFiles(), type, condition, sceneType, true);
    }
    template <class Condition = ChoiceCondition>
    Option<std::shared_ptr<Condition>> LoadChoiceCondition(Type type)
    {
        return Load<Condition>(ResumeFiles(), type);
    }
    template <class = void>
    void DeleteCondition(Type type)
    {
        Delete(ResumeFiles(), type);
    }

    template <class Condition>
    void SaveContinueCondition(
        Type type, const std::shared_ptr<Condition>& condition, std::optional<Scene> sceneType = {})
    {
        Save(ContinueFiles(), type, condition, sceneType, false);
    }
    template <class Condition = ChoiceCondition>
    Option<std::shared_ptr<Condition>> LoadChoiceContinueCondition(Type type)
    {
        return Load<Condition>(ContinueFiles(), type);
    }
    template <class = void>
    void DeleteContinueCondition(Type type)
    {
        Delete(ContinueFiles(), type);
    }

protected:
    static auto ResumeFiles()
    {
        return [](Type type, auto&& visit) { return Service::VisitConditionFile(type, visit); };
    }
    static auto ContinueFiles()
    {
        return [](Type type, auto&& visit) { return Service::VisitContinueConditionFile(type, visit); };
    }

    template <class Condition, class VisitFile>
    static void Save(VisitFile&& visitFile, Type type, const std::shared_ptr<Condition>& condition,
        std::optional<Scene> sceneType, bool isSuspend)
    {
        bool saved = false;
        visitFile(type, [&]<class Dao>() {
            if constexpr (std::is_same_v<typename ConditionFile<Dao>::Condition, Condition>) {
                if (isSuspend)
                    ConditionFile<Dao>::SaveSuspend(condition, sceneType);
                else if (sceneType)
                    ConditionFile<Dao>::Save(condition, *sceneType);
                else
                    ConditionFile<Dao>::SaveAtActiveScene(condition);
                saved = true;
            }
        });
        if (!saved)
            throw InvalidOperationException("kanjiGameType is not case");
    }

    template <class Condition, class VisitFile>
    static Option<std::shared_ptr<Condition>> Load(VisitFile&& visitFile, Type type)
    {
        Option<std::shared_ptr<Condition>> loaded = None<std::shared_ptr<Condition>>();
        visitFile(type, [&]<class Dao>() {
            if constexpr (std::is_same_v<typename ConditionFile<Dao>::Condition, Condition>)
                loaded = ConditionFile<Dao>::Load();
        });
        return loaded;
    }

    template <class VisitFile>
    static void Delete(VisitFile&& visitFile, Type type)
    {
        visitFile(type, []<class Dao>() { ConditionFile<Dao>::Delete(); });
    }
};

} // namespace game
