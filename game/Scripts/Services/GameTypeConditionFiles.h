#pragma once
// Save, load and delete for the services that keep one play-state file per game type. visitFile
// (type, visit) hands the data-access class of the type's file to visit.template operator()<Dao>()
// and returns false for a type it has no file for. A save to a type that has no file for the play
// state's class is an error (nothing is stamped or saved); a load of such a type is empty and a
// delete does nothing.
#include <memory>
#include <optional>
#include <type_traits>

#include "Commons/Enums.h"
#include "Framework/InvalidOperationException.h"
#include "Services/ConditionFile.h"

namespace game {

class GameTypeConditionFiles final {
public:
    using Scene = SceneTransitionManager::Scenes::Type;

    template <class Condition, class VisitFile>
    static void Save(VisitFile&& visitFile, Enums::KanjiGameType type, const std::shared_ptr<Condition>& condition,
        std::optional<Scene> sceneType = std::nullopt)
    {
        bool saved = false;
        visitFile(type, [&]<class Dao>() {
            if constexpr (std::is_same_v<typename ConditionFile<Dao>::Condition, Condition>) {
                if (sceneType)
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
    static Option<std::shared_ptr<Condition>> Load(VisitFile&& visitFile, Enums::KanjiGameType type)
    {
        Option<std::shared_ptr<Condition>> loaded = None<std::shared_ptr<Condition>>();
        visitFile(type, [&]<class Dao>() {
            if constexpr (std::is_same_v<typename ConditionFile<Dao>::Condition, Condition>)
                loaded = ConditionFile<Dao>::Load();
        });
        return loaded;
    }

    template <class VisitFile>
    static void Delete(VisitFile&& visitFile, Enums::KanjiGameType type)
    {
        visitFile(type, []<class Dao>() { ConditionFile<Dao>::Delete(); });
    }
};

} // namespace game
