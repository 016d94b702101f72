#pragma once
// The pause sweep: one scripted play of a sub-game on the headless program (a stage answered right,
// its result, the next stage to its result, the exit to the ranking). At every frame (or every n-th)
// from the first question to the next stage, a forked copy of the program pauses there, ends, starts
// again on the files left, resumes from the menu's prompt and plays on to the ranking; it then checks
// that each stage was counted once (totals, play record, ranking row, miles and coins), that no error
// popup opened and that the resumed screens took input.
#include "Commons/Enums.h"
#include "Managers/SceneTransitionManager.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace game::test {

class Road;

struct SweepGame {
    using Scene = SceneTransitionManager::Scenes::Type;

    std::string name;
    Enums::KanjiGameType type;
    // Where the questions are asked.
    Scene scene;
    // Answers the question on screen right; does nothing when none takes input.
    std::function<void()> answer;
    // Pauses on every n-th frame.
    int every = 1;
    // On a practice menu (2, 14, 17): starts the stage run.
    std::function<void()> startRun;
};

// The game's name in test names.
inline void PrintTo(const SweepGame& game, std::ostream* out) { *out << game.name; }

// What one play ended with.
struct SweepOutcome {
    int runTotal = -1;
    int coin = 0;
    int mile = 0;
    int rankingRows = 0;
    int rankingPoint = 0;
    int playCount = 0;
    char failure[480] {};
};

class PauseSweep {
public:
    explicit PauseSweep(const SweepGame& game);
    ~PauseSweep();

    // The uninterrupted play with the pause points along it; false with the failures recorded.
    void Run();
    int PausePoints() const { return pausePoints; }

private:
    struct Shown {
        int stageNo;
        int score;
        int bonus;
        int total;
    };

    void StartProgram();
    bool OpenGame();
    // One frame of the scripted player; true once the ranking is shown.
    bool Tick();
    void OnResult();
    bool PlayToRanking(int maxFrames, std::string& failure);
    SweepOutcome Outcome(std::string failure) const;
    SweepOutcome PauseAndResume();
    SweepOutcome ForkAt(int frame);
    void Check(const SweepOutcome& outcome, const SweepOutcome& reference, int frame) const;

    const SweepGame& game;
    std::unique_ptr<Road> road;
    std::vector<Shown> shown;
    int frame = 0;
    int ticks = 0;
    bool resultTapped = false;
    int resumedOn = -1;
    int pausePoints = 0;
    std::vector<std::pair<int, SweepOutcome>> outcomes;
};

// The sweep's script of each of the 22 sub-games.
const std::vector<SweepGame>& SweepGames();

} // namespace game::test
