#pragma once
// The game in a headless engine: the scenes and templates installed, test screens for the scenes a
// test names, and short ways to the overlay's parts.
#include "Headless/HeadlessEngine.h"
#include "Managers/SceneTransitionManager.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace game {
class ImageFadeController;
class OverlayPopupContainer;
} // namespace game

namespace game::test {

class GameWorld {
public:
    using Scenes = SceneTransitionManager::Scenes;

    explicit GameWorld(std::initializer_list<Scenes::Type> testScreens = {Scenes::Type::Title});
    ~GameWorld();

    // A fresh data folder for the world's save files; removed after the engine has ended.
    struct DataFolder {
        DataFolder();
        ~DataFolder();
        std::filesystem::path path;
    };

private:
    // Before the engine: the log lines it writes while it ends still have somewhere to go.
    std::vector<std::string> lines;

public:
    DataFolder dataFolder;
    engine::HeadlessEngine headless;

    // Builds the Boot scene (the start-up hook runs); no frame has run yet.
    void Boot();
    // Boots when not yet booted and runs until the title's transition has finished.
    void BootToTitle();
    void Run(float gameSeconds) { headless.RunFor(gameSeconds); }
    void Frames(int count) { headless.Step(count); }
    // Steps until the condition holds (true) or the frames run out (false).
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600);
    // Runs until no transition is under way.
    bool Settle()
    {
        return RunUntil([] { return !Transitions().IsTransition(); });
    }

    static SceneTransitionManager& Transitions();
    static ImageFadeController& Fade();
    static OverlayPopupContainer& Popups();
    static bool IsLoaded(Scenes::Type scene);
    // The log lines written since the world was made.
    const std::vector<std::string>& log() const { return lines; }
    int CountLines(const std::string& line) const;

private:
    bool booted = false;
};

} // namespace game::test
