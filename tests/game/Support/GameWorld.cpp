/*
 * Starts the game headless for a test and steps it frame by frame. The constructor resets the test
 * screens and the ads, installs the UI system and the scenes, registers test screens for the named
 * scenes and collects the log. Boot builds the first scene; BootToTitle goes on from there through
 * RunUntil, which steps until a condition holds.
 */
#include "game/Support/GameWorld.h"

#include "Ads/MobileAds.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Overlay/ImageFadeController.h"
#include "DataFolder.h"
#include "Log/Debug.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/SuspendHandOver.h"
#include "Scene/SceneManager.h"
#include "Scenes/GameScenes.h"
#include "UI/UISystem.h"
#include "game/Support/TestScreen.h"

#include <algorithm>
#include <string>

#include <unistd.h>

namespace game::test {

GameWorld::DataFolder::DataFolder()
{
    // The process id keeps parallel test runs apart, the counter the worlds within one run.
    static int worlds = 0;
    path = std::filesystem::temp_directory_path() /
        ("quorrin-world-" + std::to_string(::getpid()) + "-" + std::to_string(++worlds));
    std::filesystem::remove_all(path);
    platform::DataFolder::SetOverride(path);
}

GameWorld::DataFolder::~DataFolder()
{
    platform::DataFolder::ClearOverride();
    // With an error_code a failed removal is dropped; an exception leaving a destructor would end
    // the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

GameWorld::GameWorld(std::initializer_list<Scenes::Type> testScreens)
{
    TestScreen::Reset();
    platform::MobileAds::Reset();
    engine::UISystem::Install(headless.engine());
    GameScenes::Install(headless.engine());
    for (Scenes::Type scene : testScreens) {
        engine::SceneManager::RegisterScene(Scenes::Name(scene), TestScreen::Build);
        SuspendHandOver::SetEntry(scene, {}); // a test screen takes nothing over
    }
    engine::Debug::SetSink([this](engine::LogType, std::string_view line) { lines.emplace_back(line); });
}

GameWorld::~GameWorld() { TestScreen::Reset(); }

void GameWorld::Boot()
{
    booted = true;
    headless.Boot(Scenes::Name(Scenes::Type::Boot));
}

void GameWorld::BootToTitle()
{
    if (!booted)
        Boot();
    // Settle tests before it steps, so without this frame it could return before a transition has
    // begun.
    headless.Step();
    Settle();
}

bool GameWorld::RunUntil(const std::function<bool()>& condition, int maxFrames)
{
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition())
            return true;
        headless.Step();
    }
    // The last step may have met the condition, so it is tested once more: maxFrames 3 gives up to
    // four tests, 0 gives one.
    return condition();
}

SceneTransitionManager& GameWorld::Transitions() { return SceneTransitionManager::Instance(); }

ImageFadeController& GameWorld::Fade() { return OverlayUIManager::Instance().F().Fade(); }

OverlayPopupContainer& GameWorld::Popups() { return OverlayUIManager::Instance().F().Popup(); }

bool GameWorld::IsLoaded(Scenes::Type scene)
{
    return engine::SceneManager::GetSceneByName(Scenes::Name(scene)).isLoaded();
}

int GameWorld::CountLines(const std::string& line) const
{
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

} // namespace game::test
