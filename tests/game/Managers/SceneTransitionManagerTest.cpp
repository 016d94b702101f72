/*
 * Drives scene changes in a simulated game and checks what is loaded, covered and reported at
 * chosen moments. LoadAsyncAdditive keeps both scenes loaded while their contents slide, then
 * unloads the old one; LoadAsync covers the screen, replaces the scene and uncovers it again. In
 * both, the new scene enters ready in TestScreen's journal before the slide or fade-in and end
 * after it. Load times have to be set before the scene starts loading, and time passes only as a
 * test steps the world, so each check depends on the steps before it.
 */
#include "Managers/SceneTransitionManager.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Overlay/ImageFadeController.h"
#include "Core/GameObject.h"
#include "Log/Debug.h"
#include "Managers/Component/SceneComponentManager.h"
#include "Managers/GameManagerSceneMaker.h"
#include "Managers/Storage/Memory/SceneMemoryStorageManager.h"
#include "Scene/SceneManager.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/UISystem.h"
#include "Views/Theme/UiLayout.h"
#include "game/Support/GameWorld.h"
#include "game/Support/TestScreen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace game::test {
namespace {

using Scenes = SceneTransitionManager::Scenes;
using Type = Scenes::Type;
using Transition = SceneTransitionManager::TransitionType::Type;
using LoadType = SceneTransitionManager::LoadType::Type;
using FadeColor = SceneTransitionManager::FadeColorType::Type;

// Gives the x position of the screen's first child, the part that a slide moves. A scene without a
// screen gives 0, the same as content at rest, so 0 alone does not prove that the scene is there.
float ContentX(Type scene)
{
    TestScreen* screen = TestScreen::Find(Scenes::Name(scene));
    return screen ? screen->transform().GetChild(0)->anchoredPosition().x : 0;
}

TEST(SceneTransitionManagerTest, EveryNamedSceneParsesBackToItsNumberIgnoringCase)
{
    int named = 0;
    // Name throws for a number that has no scene, so the loop can try a wide range and skip the
    // gaps without knowing which numbers are in use.
    for (int number = 0; number < 1000; ++number) {
        const auto type = static_cast<Type>(number);
        std::string name;
        try {
            name = Scenes::Name(type);
        } catch (const std::invalid_argument&) {
            continue;
        }
        ++named;
        EXPECT_EQ(Scenes::GetType(name), type) << name;
    }
    // If Name threw for every number, the loop would check nothing and still pass; this count
    // rules that out.
    EXPECT_GT(named, 1);
    EXPECT_EQ(Scenes::Name(Type::WriteQuestion), "WriteQuestion");
    EXPECT_EQ(Scenes::GetType("tItLe"), Type::Title);
    // For an unknown name TryGetType returns an empty optional, while GetType throws.
    EXPECT_FALSE(Scenes::TryGetType("Titles").has_value());
    EXPECT_THROW(Scenes::GetType("Splash"), std::invalid_argument);
}

struct SlideCase {
    Transition type;
    float outgoingEnd; // where the old content ends; the new one comes from the opposite side
};

class SlideTest : public testing::TestWithParam<SlideCase> {};

TEST_P(SlideTest, WaitsForTheLoadingHoldThenSlidesBothScenesAndUnloadsTheOldOne)
{
    GameWorld world({Type::Title, Type::Help});
    TestScreen::loadSeconds["Help"] = 2;
    world.BootToTitle();
    GameWorld::Popups().OpenSimple(u"確認", u"開いたまま");
    // Removes Title's own ready and end entries, so whatever appears from here on comes from Help.
    TestScreen::journal.clear();

    GameWorld::Transitions().LoadAsyncAdditive(Type::Help, GetParam().type);
    // 1.5 s falls inside Help's 2 s loading time: both scenes are loaded, but the slide is still
    // held back.
    world.Run(1.5f);
    EXPECT_TRUE(GameWorld::IsLoaded(Type::Title));
    EXPECT_TRUE(GameWorld::IsLoaded(Type::Help));
    EXPECT_TRUE(GameWorld::Fade().IsFadeOut()) << "input blocked while the new scene loads";
    EXPECT_FLOAT_EQ(GameWorld::Fade().fadeImage->color().a, 0) << "the blocker is invisible";
    EXPECT_FLOAT_EQ(ContentX(Type::Title), 0) << "no slide before the hold is released";
    EXPECT_TRUE(TestScreen::journal.empty());

    // Scene singletons reached during the move belong to the outgoing, still active scene.
    SceneMemoryStorageManager::CreateInstance();
    EXPECT_EQ(SceneMemoryStorageManager::LastInstance()->gameObject().scene().name(), "Title");

    // Stops at the first journal entry, which marks the start of the slide; the short runs below
    // are measured from here.
    ASSERT_TRUE(world.RunUntil([] { return !TestScreen::journal.empty(); }));
    EXPECT_EQ(TestScreen::journal, std::vector<std::string> {"Help:ready"}) << "ready comes before the slide";
    world.Run(0.1f);
    // After 0.1 s the slide should be about half way. For Right, Title is expected near -320 and
    // Help near 320, with 60 units of tolerance because the exact position depends on the frame
    // steps.
    EXPECT_NEAR(ContentX(Type::Title), GetParam().outgoingEnd / 2, 60);
    EXPECT_NEAR(ContentX(Type::Help), -GetParam().outgoingEnd / 2, 60);
    // This makes 0.22 s since the ready entry, by which time the new content must have arrived at
    // 0.
    world.Run(0.12f);
    EXPECT_FLOAT_EQ(ContentX(Type::Help), 0);

    ASSERT_TRUE(world.Settle());
    EXPECT_FALSE(GameWorld::IsLoaded(Type::Title));
    EXPECT_TRUE(GameWorld::Transitions().isActiveScene(Type::Help));
    EXPECT_FALSE(GameWorld::Fade().IsFadeOut());
    EXPECT_EQ(TestScreen::journal, (std::vector<std::string> {"Help:ready", "Help:end"}));
    // The storage manager created during the hold was placed in Title, so it has to go when Title
    // is unloaded, as do the other scene singletons.
    EXPECT_EQ(SceneMemoryStorageManager::LastInstance(), nullptr);
    EXPECT_EQ(SceneComponentManager::LastInstance(), nullptr);
    EXPECT_EQ(GameManagerSceneMaker::LastInstance(), nullptr);
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 0) << "leaving a scene closes the overlay's popups";
    EXPECT_EQ(GameWorld::Transitions().PrevSceneType().Get(), Type::Title);
}

// The old content leaves to -640 for Right and to 640 for Left, and the new content enters from
// the same distance on the other side.
INSTANTIATE_TEST_SUITE_P(BothDirections, SlideTest,
    testing::Values(SlideCase {Transition::Right, -640}, SlideCase {Transition::Left, 640}),
    [](const testing::TestParamInfo<SlideCase>& tested) {
        return tested.param.type == Transition::Right ? "Right" : "Left";
    });

TEST(SceneTransitionManagerTest, TheInvisibleBlockerTakesTapsDuringASlide)
{
    GameWorld world({Type::Title, Type::Help});
    TestScreen::loadSeconds["Help"] = 1;
    world.BootToTitle();
    engine::GameObject& object = UiLayout::Centred(*engine::GameObject::Find("Canvas"), "Button", {200, 80});
    int clicks = 0;
    UiLayout::Button(object, u"押す", UiLayout::ButtonStyle::Primary).onClick.Add([&] { ++clicks; });
    engine::HeadlessEngine::Tap(object);
    world.Frames(2);
    // Proves that the button reacts while nothing covers it; otherwise the unchanged count at the
    // end would mean nothing.
    ASSERT_EQ(clicks, 1);

    GameWorld::Transitions().LoadAsyncAdditive(Type::Help, Transition::Right);
    // Help needs 1 s to load, so after three frames the slide has not begun and the button is
    // still in its place. That the tap has no effect is therefore due to the blocker.
    world.Frames(3);
    engine::HeadlessEngine::Tap(object);
    world.Frames(2);
    EXPECT_EQ(clicks, 1);
}

TEST(SceneTransitionManagerTest, FadeLoadsTheSceneAloneAndFadesInOnceItHasLoaded)
{
    GameWorld world({Type::Title, Type::PlayerSetting});
    TestScreen::loadSeconds["PlayerSetting"] = 1;
    world.BootToTitle();
    TestScreen::journal.clear();

    // Asks for a fade-out of 0.3 s and a fade-in of 0.5 s.
    GameWorld::Transitions().LoadAsync(Type::PlayerSetting, LoadType::Simple, 0.3f, 0.5f, FadeColor::Black);
    // At 0.5 s the fade-out is over but Help's counterpart here, PlayerSetting, is still within
    // its 1 s of loading. Title is already gone, unlike in a slide.
    world.Run(0.5f);
    EXPECT_FALSE(GameWorld::IsLoaded(Type::Title));
    EXPECT_TRUE(GameWorld::IsLoaded(Type::PlayerSetting));
    EXPECT_FLOAT_EQ(GameWorld::Fade().fadeImage->color().a, 1) << "covered while the new scene loads";

    ASSERT_TRUE(world.RunUntil([] { return !TestScreen::journal.empty(); }));
    EXPECT_EQ(GameWorld::Transitions().fadeInSeconds, 0.3f) << "the end of loading resets the fade-in";
    // The fade-in takes the reset 0.3 s and not the 0.5 s passed in: after 0.2 s it is still
    // running, and after 0.35 s the end entry is there.
    world.Run(0.2f);
    EXPECT_EQ(TestScreen::journal, std::vector<std::string> {"PlayerSetting:ready"});
    world.Run(0.15f);
    EXPECT_EQ(TestScreen::journal, (std::vector<std::string> {"PlayerSetting:ready", "PlayerSetting:end"}));
    EXPECT_FALSE(GameWorld::Fade().IsFadeOut());
    EXPECT_EQ(GameWorld::Transitions().PrevSceneType().Get(), Type::Title);
}

TEST(SceneTransitionManagerTest, ZeroFadeOutCoversTheScreenBlackAtOnceWhateverTheColour)
{
    GameWorld world({Type::Title, Type::PlayerSetting});
    world.BootToTitle();
    GameWorld::Transitions().LoadAsync(Type::PlayerSetting, LoadType::Simple, 0, 0.3f, FadeColor::White);
    // The colour is read before any frame is stepped, so with a fade-out of 0 LoadAsync itself
    // must cover the screen. White was asked for, yet the cover is black.
    const engine::Color color = GameWorld::Fade().fadeImage->color();
    EXPECT_TRUE(GameWorld::Fade().IsFadeOut());
    EXPECT_EQ(color, engine::Color::black());
}

TEST(SceneTransitionManagerTest, SceneLoadedWithoutTransitionGetsTheIdleHold)
{
    GameWorld world({Type::Title});
    TestScreen::loadSeconds["Title"] = 1;
    // Boots the engine directly, with no call to the transition manager, and does not wait for the
    // scene to be ready, so the cover can be seen from the first frame.
    world.headless.Boot("Title");
    world.Frames(1);
    EXPECT_TRUE(GameWorld::Transitions().IsTransition());
    EXPECT_EQ(GameWorld::Fade().fadeImage->color(), engine::Color::black()) << "opaque at once";
    world.Run(1);
    ASSERT_TRUE(world.RunUntil([] { return !TestScreen::journal.empty(); }));
    world.Run(0.2f);
    // IsFadeOut stays true until the fade-in has finished, so 0.2 s into a fade of 0.3 s it still
    // reports a covered screen.
    EXPECT_TRUE(GameWorld::Fade().IsFadeOut()) << "fading in over 0.3 s";
    ASSERT_TRUE(world.Settle());
    EXPECT_EQ(TestScreen::journal, (std::vector<std::string> {"Title:ready", "Title:end"}));
    EXPECT_FALSE(GameWorld::Fade().IsFadeOut());
}

TEST(SceneTransitionManagerTest, ActiveSceneNameIsParsedIgnoringCase)
{
    // The world is given no scenes, so the lower-case name registered below is the only one there
    // is.
    GameWorld world({});
    engine::SceneManager::RegisterScene("title", TestScreen::Build);
    world.headless.Boot("title");
    EXPECT_EQ(GameWorld::Transitions().GetActiveScene().Get(), Type::Title);
    EXPECT_TRUE(GameWorld::Transitions().isActiveScene(Type::Title));
    EXPECT_FALSE(GameWorld::Transitions().isActiveScene(Type::Help));
}

TEST(SceneTransitionManagerTest, ReturnWithoutPreviousSceneGoesToTitle)
{
    GameWorld world({Type::Title, Type::Help});
    // Booting straight into Help leaves no previous scene, and ReturnToPrevScene then falls back
    // on Title.
    world.headless.Boot("Help");
    world.Settle();
    EXPECT_FALSE(GameWorld::Transitions().PrevSceneType().IsDefined());
    GameWorld::Transitions().ReturnToPrevScene(LoadType::Simple);
    ASSERT_TRUE(world.Settle());
    EXPECT_TRUE(GameWorld::IsLoaded(Type::Title));
    EXPECT_FALSE(GameWorld::IsLoaded(Type::Help));
}

TEST(SceneTransitionManagerTest, EveryEntryAfterTheFirstWritesTheStopLine)
{
    GameWorld world({Type::Title, Type::Help});
    world.Boot();
    // Switched on before the first frame, so that a stop line written by the first entry would be
    // counted.
    engine::Debug::SetLoggerEnabled(true);
    world.Frames(1);
    world.Settle();
    EXPECT_EQ(world.CountLines("[SceneTransitionManager] stop before coroutine"), 0);
    // Switched on again because start-up turns the logger off.
    engine::Debug::SetLoggerEnabled(true);
    GameWorld::Transitions().LoadAsyncAdditive(Type::Help, Transition::Right);
    // No frame is stepped after the call, so the line must be written inside LoadAsyncAdditive
    // itself.
    EXPECT_EQ(world.CountLines("[SceneTransitionManager] stop before coroutine"), 1);
}

TEST(SceneTransitionManagerTest, EveryEntryReportsTheVisitOfItsTargetScene)
{
    GameWorld world({Type::Title, Type::Help});
    world.BootToTitle();
    GameWorld::Transitions().LoadAsyncAdditive(Type::Help, Transition::Left);
    ASSERT_TRUE(world.Settle());
    GameWorld::Transitions().LoadAsync(Type::Title, LoadType::Simple, 0.3f, 0.3f, FadeColor::Black);
    ASSERT_TRUE(world.Settle());

    std::vector<std::string> visits;
    // The log holds one JSON object per line and other events besides visits, so each line is
    // parsed and filtered. The expected names come from the boot, the slide and the fade, in that
    // order.
    std::ifstream in(world.dataFolder.path / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["event"] == "screen_visit")
            visits.push_back(event["screen_name"]);
    }
    EXPECT_EQ(visits, (std::vector<std::string> {"Title", "Help", "Title"}));
}

TEST(SceneTransitionManagerTest, CutOffSlideStillUnloadsItsOldSceneAndReleasesItsBlocker)
{
    GameWorld world({Type::Title, Type::Help, Type::Chronology});
    TestScreen::loadSeconds["Help"] = 2;
    world.BootToTitle();
    GameWorld::Transitions().LoadAsyncAdditive(Type::Help, Transition::Right);
    // After 1 s Help is loaded but still held by its 2 s loading time, so the next call cuts the
    // slide off while Title and Help are both present. Both must be gone at the end, although the
    // first slide never got to its own unloading.
    world.Run(1);
    ASSERT_TRUE(GameWorld::IsLoaded(Type::Help));

    GameWorld::Transitions().LoadAsyncAdditive(Type::Chronology, Transition::Right);
    ASSERT_TRUE(world.Settle());
    // Runs on past the 2 s that Help's loading would have taken, so that anything left over from
    // the first slide would show.
    world.Run(2);
    EXPECT_FALSE(GameWorld::IsLoaded(Type::Title));
    EXPECT_FALSE(GameWorld::IsLoaded(Type::Help));
    EXPECT_TRUE(GameWorld::IsLoaded(Type::Chronology));
    EXPECT_TRUE(GameWorld::Transitions().isActiveScene(Type::Chronology));
    EXPECT_FALSE(GameWorld::Fade().IsFadeOut());
}

TEST(SceneTransitionManagerTest, SlideCutOffBeforeItsTargetLoadedLeavesNothingBehind)
{
    GameWorld world({Type::Title, Type::Help, Type::Chronology});
    world.BootToTitle();
    GameWorld::Transitions().LoadAsyncAdditive(Type::Help, Transition::Right);
    // No frame is stepped between the two calls, so the second replaces the first before Help has
    // loaded.
    GameWorld::Transitions().LoadAsyncAdditive(Type::Chronology, Transition::Right);
    ASSERT_TRUE(world.Settle());
    world.Run(1);
    EXPECT_FALSE(GameWorld::IsLoaded(Type::Title));
    EXPECT_FALSE(GameWorld::IsLoaded(Type::Help));
    EXPECT_TRUE(GameWorld::IsLoaded(Type::Chronology));
    EXPECT_TRUE(GameWorld::Transitions().isActiveScene(Type::Chronology));
    // The journal is not cleared in this test, so Title's entries from the boot come first. No
    // Help entry may stand between them and Chronology's.
    EXPECT_EQ(TestScreen::journal,
        (std::vector<std::string> {"Title:ready", "Title:end", "Chronology:ready", "Chronology:end"}))
        << "the cut-off screen never started";
    EXPECT_FALSE(GameWorld::Fade().IsFadeOut());
}

TEST(SceneTransitionManagerTest, FadeCutOffDuringItsFadeOutStillEndsUncovered)
{
    GameWorld world({Type::Title, Type::PlayerSetting});
    world.BootToTitle();
    GameWorld::Transitions().LoadAsync(Type::PlayerSetting, LoadType::Simple, 0.5f, 0.3f, FadeColor::Black);
    // 0.1 s into a fade-out of 0.5 s the screen is only partly covered. The second call takes over
    // from there, with the scene that is still loaded as its target, and has to remove the cover
    // as well.
    world.Run(0.1f);
    GameWorld::Transitions().LoadAsync(Type::Title, LoadType::Simple, 0.3f, 0.3f, FadeColor::Black);
    ASSERT_TRUE(world.Settle());
    world.Run(1);
    EXPECT_TRUE(GameWorld::IsLoaded(Type::Title));
    EXPECT_FALSE(GameWorld::Fade().IsFadeOut());
}

} // namespace
} // namespace game::test
