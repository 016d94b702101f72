/*
 * Boots the whole game headlessly and checks the state it leaves behind: loaded scenes, fade,
 * logging, touch setting and the first save. Boot alone shows the early state, and BootToTitle
 * carries the same world on to the title.
 */
#include "Controllers/Overlay/ImageFadeController.h"
#include "Input/Input.h"
#include "Log/Debug.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "UI/Image.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace game::test {
namespace {

TEST(BootSceneControllerTest, BootShowsTitleAloneBehindTheWhiteFade)
{
    GameWorld world;
    world.Boot();
    world.Frames(1);
    EXPECT_TRUE(GameWorld::Fade().IsFadeOut());
    world.Run(0.1f);
    EXPECT_NEAR(GameWorld::Fade().fadeImage->color().r, 1.f, 1e-6) << "white";

    world.BootToTitle();
    EXPECT_TRUE(GameWorld::IsLoaded(GameWorld::Scenes::Type::Title));
    EXPECT_FALSE(GameWorld::IsLoaded(GameWorld::Scenes::Type::Boot));
    EXPECT_FALSE(GameWorld::Fade().IsFadeOut());
    EXPECT_FALSE(engine::Debug::loggerEnabled());
    // The boot scene is already unloaded, but the transitions still remember it as the one before
    // the title.
    EXPECT_EQ(GameWorld::Transitions().PrevSceneType().Get(), GameWorld::Scenes::Type::Boot);
    EXPECT_FALSE(UserDataManager::Instance().IsBootScene());
    EXPECT_EQ(GameWorld::Transitions().fadeInSeconds, 0.3f)
        << "the title's end of loading replaces the 0.1 s asked for";
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
}

TEST(BootSceneControllerTest, FirstStartSavesAFreshPlayerRecordBeforeTitleIsShown)
{
    GameWorld world;
    world.Boot();
    EXPECT_NE(UserDataManager::Instance().UserData(), nullptr);
    // BootToTitle is not called here, so the record must be written during Boot itself.
    EXPECT_TRUE(std::filesystem::exists(world.dataFolder.path / "DAT" / "V120A" / "UserDatas2.dat"));
}

} // namespace
} // namespace game::test
