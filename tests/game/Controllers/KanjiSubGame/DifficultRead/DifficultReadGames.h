#pragma once
// The difficult-reading games in a headless game, started from the sub-game menu (every game
// released), with a fake recogniser that reads what the test writes and draws in list order.
#include "Controllers/KanjiSubGame/DifficultRead/DifficultReadChoiceQuestionUIController.h"
#include "Controllers/KanjiSubGame/DifficultRead/DifficultReadQuestionUIController.h"
#include "game/Controllers/KanjiSubGame/SubGameMenus.h"

#include <memory>
#include <string>

namespace game::test {

class DifficultReadGames {
public:
    using Type = Enums::KanjiGameType;
    using State = WriteQuestionUIController::State;

    DifficultReadGames();
    ~DifficultReadGames();

    SubGameMenus menus;

    // Presses the game's cell (and OK on a resume prompt); true once the game's scene is shown.
    bool Start(Type type, bool acceptResume = false);
    DifficultReadQuestionUIController& Writing() const;
    DifficultReadChoiceQuestionUIController& Choice() const;

    // Writes each reading character as the recogniser's best candidate.
    void WriteReading() const;
    // Taps the chips of the reading in order.
    void TapReading() const;
    // A chip that carries no reading character and is still enabled.
    int DummyChip() const;
    int EnabledChips() const;
    // Pauses the app (the suspend file is written); the test then acts as if the app ended.
    void Suspend();
    void Run(float seconds) { menus.world.Run(seconds); }
};

} // namespace game::test
