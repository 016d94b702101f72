#pragma once
// The idiom writing games in a headless game with the real menus (440, 442), question screens (441,
// 443) and result screen, every how-to page seen, the play totals stored as the sub-game menu stores
// them, draws that always take their smallest value and a fake recogniser unless a test asks for the
// real one.
#include "Controllers/KanjiSubGame/IdiomWrite/IdiomWriteMenuStateController.h"
#include "Controllers/KanjiSubGame/IdiomWrite/IdiomWriteQuestionViewController.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultController.h"
#include "game/Support/GameWorld.h"
#include "game/Support/TempPreferences.h"

#include <string>

namespace game::test {

struct HandwrittenCharacter;

template <class Condition>
class IdiomWriteGames {
public:
    using Scenes = SceneTransitionManager::Scenes;
    using Screens = IdiomWriteScreens<Condition>;
    using View = IdiomWriteQuestionViewController<Condition>;
    using Menu = IdiomWriteMenuStateController<Condition>;

    explicit IdiomWriteGames(bool realRecognizer = false);
    ~IdiomWriteGames();

    TempPreferences preferences;
    GameWorld world;

    bool OpenMenu();
    Menu& MenuScreen() const;
    // Taps the practice block on the tab shown; true once the question screen is shown.
    bool StartPractice(int block);
    bool StartChallenge();
    // OK on the menu's resume prompt (the menu is opened first); true once the saved scene is shown.
    bool Resume(Scenes::Type expected);
    View& Screen() const;
    KanjiGameResultController& Result() const;

    // Writes every open blank of the question on screen as the recogniser's second candidate.
    void WriteRight() const;
    // Draws a character of the stroke table on the pad, recognised after the automatic delay.
    void Draw(const HandwrittenCharacter& character);
    void Suspend() { world.headless.engine().PauseApp(true); }
    void Run(float seconds) { world.Run(seconds); }
    // Plays the stage's remaining questions right, up to the result screen.
    bool FinishStageRight();
};

} // namespace game::test
