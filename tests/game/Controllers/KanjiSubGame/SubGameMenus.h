#pragma once
// The sub-game menu in a headless game, with test screens for the title, the result screen 401, the
// ranking 402 (unless left out) and the games' scenes the tests start, and every how-to page seen.
// A fake suspend file backs the start-table entries that the tests plug in.
#include "Commons/Enums.h"
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Controllers/KanjiSubGame/Menu/GameMenuListCellController.h"
#include "Controllers/KanjiSubGame/Menu/KanjiGameMenuController.h"
#include "Controllers/KanjiSubGame/Menu/KanjiSubGameMenuStateController.h"
#include "Services/KanjiSubGame/KanjiGameStartTable.h"
#include "game/Support/GameWorld.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace game {
class ConfirmPopupWindow;
}

namespace game::test {

// A stage quiz's play state as the start protocol sees it.
struct FakeCondition {
    SceneTransitionManager::Scenes::Type sceneType {};
};

// A suspend file in memory; journal notes in order every delete, fresh start ("start") and resume
// ("resume <scene>").
struct FakeSuspendFile {
    std::shared_ptr<FakeCondition> stored;
    std::vector<std::string> journal;
};

class SubGameMenus {
public:
    using Scenes = SceneTransitionManager::Scenes;
    using Type = Enums::KanjiGameType;

    explicit SubGameMenus(bool withRanking = true);
    ~SubGameMenus();

    // The how-to pages of the question-screen games, marked seen when the menus are made.
    static const std::vector<std::string>& QuestionScreenHowToPages();
    static void MarkQuestionScreenHowToPagesSeen();

    GameWorld world;

    // Slides to the scene from wherever the game is; true once it has arrived.
    bool Open(Scenes::Type scene);
    bool OpenMenu() { return Open(Scenes::Type::KanjiGameTopMenu); }
    KanjiSubGameMenuStateController& Screen() const;
    KanjiGameMenuController& Menu() const;
    // The cell of the game; fails the test without one.
    GameMenuListCellController& Cell(Type type) const;
    ConfirmPopupWindow* Prompt() const;

    // The achievement record holds these rows as attained.
    static void Attain(std::initializer_list<int> rows);
    // Releases every game.
    static void AttainEveryRelease();
    // A stage-quiz entry on scene over file, with a test screen registered for the scene.
    KanjiGameStartEntry PlugIn(Type type, Scenes::Type scene, FakeSuspendFile& file,
        KanjiGameStartEntry::SelectedTypeWrite write = KanjiGameStartEntry::SelectedTypeWrite::AtClick);

    // Makes the game available: a test screen for its practice menu, or a stage-quiz entry on a spare
    // suspend file with a test screen for its scene.
    void MakeAvailable(Type type);
    // The scene a game is played on (its practice menu for 2, 14 and 17).
    static Scenes::Type GameScene(Type type);

    static inline const Key PlayStateKey = Key(u"game::test::Fake", u"QUESTION_CONDITION");

private:
    std::vector<Type> plugged;
    FakeSuspendFile spare;
};

} // namespace game::test
