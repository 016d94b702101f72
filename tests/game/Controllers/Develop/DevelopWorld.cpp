/*
 * Boots a headless game for each test, slides developer scenes in over the title and plays a
 * finger by injecting pointer events. SetUp has to finish before Open, and Open before any pointer
 * call. Press, MoveTo and Lift form one drag when called in that order, and each runs frames
 * itself so that the screen handles an event before the next one arrives.
 */
#include "game/Controllers/Develop/DevelopWorld.h"

#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Input/Input.h"
#include "UI/UISystem.h"

#include <cstdlib>
#include <initializer_list>

namespace game::test {

void DevelopWorld::SetUp()
{
    using Standins = std::initializer_list<Scenes::Type>;
    // withCrossKanji is read here, so a derived fixture has to set it before calling this SetUp.
    world = withCrossKanji
        ? std::make_unique<GameWorld>(Standins {Scenes::Type::WriteQuestion, Scenes::Type::CrossKanjiQuestion})
        : std::make_unique<GameWorld>(Standins {Scenes::Type::WriteQuestion});
    ASSERT_TRUE(device);
    world->BootToTitle();
    world->Run(0.5f);
    // Capped at 50 rounds, so a popup that keeps coming back cannot hang the run.
    for (int round = 0; round < 50 && GameWorld::Popups().CountWindows() > 0; ++round) {
        GameWorld::Popups().CloseAll();
        world->Frames(2);
    }
}

void DevelopWorld::TearDown()
{
    // world is declared before preferences and device, so the destructor alone would destroy it
    // last. The reset ends the game while both still exist.
    world.reset();
}

void DevelopWorld::Open(Scenes::Type scene)
{
    GameWorld::Transitions().LoadAsyncAdditive(scene, SceneTransitionManager::TransitionType::Type::Right);
    ASSERT_TRUE(world->RunUntil([scene] { return GameWorld::IsLoaded(scene); }));
    world->Settle();
    world->Frames(3);
}

void DevelopWorld::Draw(const std::string& name)
{
    world->Frames(1);
    if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
        device->SavePng(std::string(folder) + "/develop_" + name + ".png");
}

void DevelopWorld::Press(engine::Vector2 at)
{
    engine::Input::InjectPointer(engine::PointerAction::Move, at);
    engine::Input::InjectPointer(engine::PointerAction::Down, at);
    world->Frames(1);
}

void DevelopWorld::MoveTo(engine::Vector2 from, engine::Vector2 to, int frames)
{
    // Starts at 1 because Press has already put the pointer at from. The last step has a factor of
    // 1 and lands exactly on to.
    for (int i = 1; i <= frames; ++i) {
        engine::Input::InjectPointer(
            engine::PointerAction::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        world->Frames(1);
    }
}

void DevelopWorld::Lift(engine::Vector2 at)
{
    engine::Input::InjectPointer(engine::PointerAction::Up, at);
    world->Frames(1);
}

} // namespace game::test
