#pragma once
// Writing kanji from a radical in a headless game, started from the sub-game menu (every game
// released, 100 coins, the how-to page seen), with the real result screen 401 and, unless told
// otherwise, a fake recogniser; the tests hand the pad its candidates.
#include "Controllers/KanjiSubGame/BushuKanjiWrite/BushuNameWriteQuestionViewController.h"
#include "Render/RenderDevice.h"
#include "game/Controllers/KanjiSubGame/SubGameMenus.h"
#include "engine/ScopedRenderDevice.h"

#include <memory>
#include <string>

namespace game::test {

class BushuKanjiWriteGames {
public:
    explicit BushuKanjiWriteGames(bool fakeRecognizer = true);
    ~BushuKanjiWriteGames();

    enginetest::ScopedRenderDevice device {{640, 1136}};
    SubGameMenus menus;

    // Presses the game's cell (and OK on a resume prompt); true once the scene (450 unless told) is shown.
    bool Start(bool acceptResume = false,
        SceneTransitionManager::Scenes::Type scene = SceneTransitionManager::Scenes::Type::BushuNameWriteQuestion);
    BushuNameWriteQuestionViewController& View() const;
    BushuKanjiWriteCondition& State() const { return *View().QuestionCondition(); }

    // The recogniser's candidates, best first, as the pad reports them.
    void Recognise(const std::u16string& candidates) const;
    // The k-th accepted kanji of the question not used in it yet.
    std::u16string Unused(int k = 0) const;
    // Writes an unused accepted kanji into every remaining cell.
    void WriteEveryCell() const;
    // Draws the strokes on the pad (100-unit box over 400 pixels), then waits for the recognition.
    void Draw(const std::vector<std::vector<engine::Vector2>>& strokes);
    // Pauses the app (the suspend file is written); the test then acts as if the app ended.
    void Suspend();
    void Run(float seconds) { menus.world.Run(seconds); }
    bool Settle() { return menus.world.Settle(); }
    // With QUORRIN_LOOK_DIR set, the frame as a PNG of that name.
    void Look(const std::string& name);
};

} // namespace game::test
