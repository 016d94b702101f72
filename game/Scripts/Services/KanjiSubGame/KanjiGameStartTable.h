#pragma once
// The one place where each sub-game plugs its start into the sub-game menu (and into the practice
// menus that start games the same way). An entry names the game's scene, its suspend file and its
// two routines: the fresh start and the resume of a suspended play state. A game without an entry,
// or whose scene is not in this build, is not available: its cell says so and starting it does
// nothing. The menu runs the start and resume protocol around the routines (KanjiGameStarter).
//
//   KanjiGameStartTable::Register(Type::FamilyCrest, KanjiGameStartEntry::StageQuiz<FamilyCrestQuestionCondition>(
//       Scene::FamilyCrestQuestion, FamilyCrestQuestionConditions::FileNameText, Keys::FamilyCrest::QUESTION_CONDITION,
//       KanjiGameStartEntry::SelectedTypeWrite::OnResultResume,
//       [] { return Service()->LoadCondition(); }, [] { Service()->DeleteCondition(); }));
#include "Commons/Enums.h"
#include "Framework/Option.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Key.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

struct KanjiGameStartEntry {
    using Scene = SceneTransitionManager::Scenes::Type;

    // When the start writes Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE.
    enum class SelectedTypeWrite {
        AtClick,              // before the suspend file is read, on every path
        AfterPlayStateStored, // on every path, once the routine has stored the play state
        OnResultResume,       // only when resuming onto the result screen (401)
    };

    // A play state read from the suspend file: the scene it was saved on and its hand-over.
    struct Suspended {
        Scene sceneType;
        // Stores the play state for the scene it resumes on (the game's key, a rebuilt object...).
        std::function<void(Scene resumeScene)> resume;
    };

    // The game's scene, or its practice menu.
    Scene scene = Scene::KanjiGameTopMenu;
    // The suspend file's name; empty for a practice menu.
    std::string suspendFileKey;
    SelectedTypeWrite selectedTypeWrite = SelectedTypeWrite::AtClick;
    // Reads the suspend file (none when there is none or it cannot be read); empty for a practice
    // menu, which is only slid to.
    std::function<std::optional<Suspended>()> loadSuspended;
    std::function<void()> deleteSuspended;
    // The fresh start: stores what the game needs (nothing for the stage quizzes); may be empty.
    std::function<void()> start;

    bool IsPracticeMenu() const { return !loadSuspended; }

    // A game entered through its practice menu (2, 14, 17): a plain slide to that menu.
    static KanjiGameStartEntry PracticeMenu(Scene menuScene);

    // A stage quiz: a fresh start stores nothing, a resume stores the stored play state itself under
    // playStateKey. Condition has the sceneType field stamped by its transaction service.
    template <class Condition>
    static KanjiGameStartEntry StageQuiz(Scene gameScene, std::string suspendFileKey, const Key& playStateKey,
        SelectedTypeWrite selectedTypeWrite, std::function<Option<std::shared_ptr<Condition>>()> load,
        std::function<void()> remove)
    {
        KanjiGameStartEntry entry;
        entry.scene = gameScene;
        entry.suspendFileKey = std::move(suspendFileKey);
        entry.selectedTypeWrite = selectedTypeWrite;
        entry.deleteSuspended = std::move(remove);
        entry.loadSuspended = [load = std::move(load), playStateKey]() -> std::optional<Suspended> {
            const Option<std::shared_ptr<Condition>> loaded = load();
            if (!loaded.IsDefined() || !loaded.Get())
                return std::nullopt;
            const std::shared_ptr<Condition> condition = loaded.Get();
            return Suspended {condition->sceneType, [condition, playStateKey](Scene) {
                                  ApplicationMemoryStorageManager::Instance().Save(playStateKey, condition);
                              }};
        };
        return entry;
    }
};

class KanjiGameStartTable final {
public:
    using Type = Enums::KanjiGameType;

    KanjiGameStartTable() = delete;

    // Puts the game's entry in place of any earlier one.
    static void Register(Type type, KanjiGameStartEntry entry);
    static void Unregister(Type type);
    // The game's entry; null without one.
    static const KanjiGameStartEntry* Find(Type type);
    // An entry whose scene is in this build.
    static bool IsAvailable(Type type);
};

} // namespace game
