#pragma once
// The whole game headless on a data folder that outlives it, driven the way a player drives it: taps
// on the buttons, pen strokes on the pads (a fake recogniser reads them as the test says), every
// how-to page closed by its own button. The program can be ended and started again on the same
// folder.
#include "Managers/SceneTransitionManager.h"
#include "game/Support/GameWorld.h"
#include "game/Support/TempPreferences.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace game {
class FreeHand;
}

namespace game::test {

// 2026-05-10 09:00 local time, the day the road plays on.
std::chrono::system_clock::time_point RoadMorning();
// The first active object of this name at or below node; nullptr when none.
engine::GameObject* ActiveDescendant(engine::GameObject& node, const std::string& name);

// The pause sweeps take every n-th of their pause points with QUORRIN_SWEEP_STRIDE=n (a slow build
// sweeps fewer); 1 when unset.
int SweepStrideFactor();

class Road {
public:
    using Scenes = SceneTransitionManager::Scenes;

    Road();
    ~Road();

    // Boots the program on the road's data folder and runs until Title is shown.
    void StartProgram();
    // Ends the engine as closing the program does.
    void EndProgram();
    GameWorld& world() { return *world_; }
    const std::filesystem::path& DataPath() const { return data; }
    const std::filesystem::path& PreferencesFolder() const { return preferences.folder; }

    // The first active object of this name in every scene and the overlay; nullptr when none.
    engine::GameObject* Find(const std::string& name) const;
    // Taps the centre of the named active object and runs a frame; false when there is none.
    bool Tap(const std::string& name);
    bool Tap(const engine::GameObject& object);
    // Waits for the transition to end; true when the scene is then the active one.
    bool Arrive(Scenes::Type scene);
    // Waits a moment for a popup (a how-to page, an achievement reached ...) and closes it and those
    // that follow it with their OK buttons; how many were closed.
    int ClosePopups(int waitFrames = 30);
    // Presses the sub-game menu's cell of the game (the menu shown); false when it has none.
    bool PressGameCell(int kanjiGameType);
    // One stroke across the pad that the recogniser reads as the candidates, then the recognition delay.
    void Write(const FreeHand& pad, const std::u16string& candidates);

private:
    TempPreferences preferences;
    std::filesystem::path data;
    std::unique_ptr<GameWorld> world_;
};

} // namespace game::test
