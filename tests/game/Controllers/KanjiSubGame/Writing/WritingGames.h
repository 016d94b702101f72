#pragma once
// The games on the question screen (the tour of Japan with its menu, warlord names, person choice) in a
// headless game with the real sub-game menu, result and ranking screens, every game released and the
// how-to pages seen; a fake recogniser reads what the test writes and draws go in list order.
#include "Commons/Enums.h"
#include "Controllers/KanjiSubGame/AroundJapan/AroundJapanMenuStateController.h"
#include "Controllers/KanjiSubGame/AroundJapan/AroundJapanQuestionUIController.h"
#include "Controllers/KanjiSubGame/GeneralWrite/GeneralWriteQuestionUIController.h"
#include "Controllers/KanjiSubGame/PersonChoice/PersonChoiceQuestionUIController.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultController.h"
#include "game/Support/GameWorld.h"
#include "game/Support/TempPreferences.h"

#include <string>

namespace game {
class ConfirmPopupWindow;
}

namespace game::test {

class WritingGames {
public:
    using Type = Enums::KanjiGameType;
    using Scenes = SceneTransitionManager::Scenes;
    using State = WriteQuestionUIController::State;

    WritingGames();
    ~WritingGames();

    TempPreferences preferences;
    GameWorld world {Scenes::Type::Title};

    // Slides to the scene; true once it is the active scene.
    bool Open(Scenes::Type scene);
    // Presses the game's cell on the sub-game menu; true once its scene (the tour's menu) is shown.
    bool StartFromMenu(Type type);
    // On the tour's menu: the difficulty toggle, then the button of category index (0 the challenge).
    bool StartTour(int index, Enums::Difficulty difficulty = Enums::Difficulty::Beginner);
    // Taps the named object (it must be shown) and lets a frame run.
    bool Tap(const std::string& name);
    ConfirmPopupWindow* Prompt() const;

    AroundJapanMenuStateController& TourMenu() const;
    AroundJapanQuestionUIController& Tour() const;
    GeneralWriteQuestionUIController& Warlord() const;
    PersonChoiceQuestionUIController& Person() const;
    // Presses the right name button, or the first enabled wrong one.
    void ChooseName(bool right) const;
    int EnabledNames() const;
    KanjiGameResultController& Result() const;

    // Writes each answer character of the question on screen as the recogniser's best candidate.
    static void WriteAnswer(WriteQuestionUIController& screen);
    // Writes the answer and waits for the next question (or the result).
    void AnswerRight(WriteQuestionUIController& screen);
    // Pauses the app (the suspend file is written); the test then acts as if the app ended.
    void Suspend();
    bool IsActive(Scenes::Type scene) const { return GameWorld::Transitions().isActiveScene(scene); }
};

} // namespace game::test
