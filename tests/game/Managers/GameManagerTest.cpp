/*
 * Checks the application-wide managers in a headless game, from their order of creation at
 * start-up to their hand-over on Terminate, along with the timed jobs and the text filters of
 * GameManager. Each case builds its own GameWorld and boots it first, since the managers come into
 * being with the first scene. Some waits run on real time and others on game time, so cases set
 * the time scale to 0 to tell them apart.
 */
#include "Managers/GameManager.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Overlay/ImageFadeController.h"
#include "Framework/Storage/File/FileStorageManager.h"
#include "Input/Input.h"
#include "Log/Debug.h"
#include "Managers/AndroidBackKeyManager.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Component/SceneComponentManager.h"
#include "Managers/GameManagerSceneMaker.h"
#include "Managers/GlobalErrorHandleManager.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/Storage/Memory/SceneMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Scene/Scene.h"
#include "Time/Time.h"
#include "UI/Image.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace game::test {
namespace {

int IdOf(const engine::Object* object) { return object ? object->GetInstanceID() : -1; }

TEST(GameManagerTest, StartUpHookCreatesTheApplicationSingletonsInOrder)
{
    GameWorld world;
    world.Boot();

    // Right after the first scene was built: the hook has run, the Boot controller has not started.
    // The Boot controller's creation made the player data manager (and so the file manager) first.
    const std::vector<std::pair<const char*, const engine::Object*>> created {
        {"UserDataManager", UserDataManager::LastInstance()},
        {"FileStorageManager", FileStorageManager::LastInstance()},
        {"GlobalErrorHandleManager", GlobalErrorHandleManager::LastInstance()},
        {"GameManager", GameManager::LastInstance()},
        {"ApplicationMemoryStorageManager", ApplicationMemoryStorageManager::LastInstance()},
        {"ApplicationComponentManager", ApplicationComponentManager::LastInstance()},
        {"AndroidBackKeyManager", AndroidBackKeyManager::LastInstance()},
        {"OverlayUIManager", OverlayUIManager::LastInstance()},
        {"GameManagerSceneMaker", GameManagerSceneMaker::LastInstance()},
    };
    for (std::size_t i = 0; i < created.size(); ++i) {
        ASSERT_NE(created[i].second, nullptr) << created[i].first;
        if (i > 0) {
            EXPECT_LT(IdOf(created[i - 1].second), IdOf(created[i].second)) << created[i].first;
        }
    }
    EXPECT_NE(SceneMemoryStorageManager::LastInstance(), nullptr);
    // Not made by the start-up hook; it appears once a frame has run.
    EXPECT_EQ(SceneTransitionManager::LastInstance(), nullptr);

    world.Frames(1);
    EXPECT_NE(SceneTransitionManager::LastInstance(), nullptr);
}

TEST(GameManagerTest, EverySceneLoadGetsItsSceneMarkerAndComponentManager)
{
    GameWorld world;
    world.BootToTitle();
    ASSERT_NE(GameManagerSceneMaker::LastInstance(), nullptr);
    EXPECT_EQ(GameManagerSceneMaker::LastInstance()->gameObject().scene().name(), "Title");
    EXPECT_NE(SceneComponentManager::LastInstance(), nullptr);
}

TEST(GameManagerTest, SecondBlockRestartsTheWaitAndTheBlockEndsWithIt)
{
    GameWorld world;
    world.BootToTitle();
    GameManager& manager = GameManager::Instance();
    manager.BlockAlphaWait(0.2f);
    world.headless.RunForRealtime(0.1f);
    // The first wait would end at 0.2 s. Starting again at 0.1 s moves the end to 0.3 s, so the
    // block holds at 0.25 s and is gone at 0.35 s.
    manager.BlockAlphaWait(0.2f);
    world.headless.RunForRealtime(0.15f);
    EXPECT_TRUE(GameWorld::Fade().IsFadeOut()) << "the first wait would have ended by now";
    world.headless.RunForRealtime(0.1f);
    EXPECT_FALSE(GameWorld::Fade().IsFadeOut());
}

TEST(GameManagerTest, BlockRunsOnRealTime)
{
    GameWorld world;
    world.BootToTitle();
    // With game time stopped, a wait of 0.2 s can end only if it counts real time.
    engine::Time::SetTimeScale(0);
    GameManager::Instance().BlockAlphaWait(0.2f);
    world.headless.RunForRealtime(0.3f);
    EXPECT_FALSE(GameWorld::Fade().IsFadeOut());
}

TEST(GameManagerTest, AssetReleaseWaitsOnGameTime)
{
    GameWorld world;
    world.BootToTitle();
    GameManager& manager = GameManager::Instance();
    // Brings game time to 10.5 s however long the boot took. The 30 real seconds below add nothing
    // to it; then 9.4 s leads to 19.9 s with no release and 0.2 s more to 20.1 s, so the release
    // falls between these two.
    world.Run(10.5f - engine::Time::time());
    const int before = manager.assetReleaseCount();
    engine::Time::SetTimeScale(0);
    world.headless.RunForRealtime(30);
    EXPECT_EQ(manager.assetReleaseCount(), before);
    engine::Time::SetTimeScale(1);
    world.Run(9.4f);
    EXPECT_EQ(manager.assetReleaseCount(), before);
    world.Run(0.2f);
    EXPECT_EQ(manager.assetReleaseCount(), before + 1);
}

TEST(GameManagerTest, TerminateHandsTheManagersToTheActiveSceneToDieWithIt)
{
    GameWorld world({GameWorld::Scenes::Type::Title, GameWorld::Scenes::Type::Help});
    world.BootToTitle();
    // Terminate puts the managers in the active scene, Title. Loading Help then unloads Title, and
    // they are destroyed with it.
    GameManager::Instance().Terminate();
    GameWorld::Transitions().LoadAsyncAdditive(
        GameWorld::Scenes::Type::Help, SceneTransitionManager::TransitionType::Type::Right);
    world.Settle();
    EXPECT_EQ(GameManager::LastInstance(), nullptr);
    EXPECT_EQ(ApplicationMemoryStorageManager::LastInstance(), nullptr);
    EXPECT_EQ(FileStorageManager::LastInstance(), nullptr);
    EXPECT_NE(GlobalErrorHandleManager::LastInstance(), nullptr) << "not handed over";
    EXPECT_NE(UserDataManager::LastInstance(), nullptr) << "not handed over";
}

TEST(GameManagerTest, KanjiFiltersKeepOnlyWhatTheFontCanShow)
{
    GameWorld world;
    world.BootToTitle();
    GameManager& manager = GameManager::Instance();
    // Setting both lists by hand fixes what counts as showable, so 検 and ぱ are dropped below.
    manager.fontAllKanji = u"漢字試験";
    manager.fontAllKana = u"ばっ";
    EXPECT_EQ(manager.FilterString(u"漢検字験"), u"漢字験");
    EXPECT_EQ(manager.FilterString(u"ぱば検っ"), u"ばっ") << "kana the font shows are kept";
    EXPECT_EQ(manager.ConvertSurrogateAndFilter(u"漢○字", u"○"), u"漢○字");
    // ○ is in neither list and survives only when the second argument names it.
    EXPECT_EQ(manager.ConvertSurrogateAndFilter(u"漢○字", u""), u"漢字");
    // U+20B9F needs a surrogate pair in UTF-16. It is replaced by a full-width 1, which stays
    // although neither list holds it.
    EXPECT_EQ(manager.ConvertSurrogateAndFilter(u"\U00020B9F字", u""), u"１字");
}

TEST(GameManagerTest, KanjiListComesFromTheFontResourceOnFirstUse)
{
    GameWorld world;
    world.BootToTitle();
    GameManager& manager = GameManager::Instance();
    // The list stays empty until FilterString needs it, so booting alone doesn't pay for reading
    // it.
    EXPECT_TRUE(manager.fontAllKanji.empty());
    EXPECT_EQ(manager.FilterString(u"漢字"), u"漢字");
    EXPECT_GT(manager.fontAllKanji.size(), 1000u);
    EXPECT_EQ(manager.FilterString(u"ぎゃっヴォー"), u"ぎゃっヴォー") << "and the font's kana";
}

} // namespace
} // namespace game::test
