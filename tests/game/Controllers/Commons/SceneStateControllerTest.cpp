/*
 * Checks how a scene's controller hides the scene while it loads, slides its content in, waits a
 * short time for an interstitial ad, and reacts to a network that has been away for long. The ad
 * tests run LoadAdRoutine through a probe component: its ended flag shows that the wait is over,
 * and the controller's isShowAdInterstitial shows whether the ad was kept. The clock and the
 * reachability source are shared beyond the fixture, so the tests that replace them put them back
 * as their last step.
 */
#include "Controllers/Commons/SceneStateController.h"
#include "Ad/AdExchangeInterstitial.h"
#include "Ads/HeadlessAdPresenter.h"
#include "Ads/MobileAds.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Popup/SimplePopupWindow.h"
#include "Core/GameObject.h"
#include "Managers/PopupUIManager.h"
#include "Routines/Wait.h"
#include "Time/WallClock.h"
#include "UI/CanvasGroup.h"
#include "Utility/NetworkCheckUtility.h"
#include "game/Support/GameWorld.h"
#include "game/Support/TestScreen.h"

#include <gtest/gtest.h>

#include <chrono>

namespace game::test {
namespace {

using Type = SceneTransitionManager::Scenes::Type;

// Runs one of the controller's advertisement routines on it and notes when it ended.
class AdProbe final : public CustomBehaviour {
public:
    // The routine keeps a reference to the controller, which must outlive the wait. The flag is
    // set after the awaited routine has returned and stays false while that is suspended.
    engine::Routine Run(SceneStateController& screen)
    {
        co_await screen.LoadAdRoutine();
        ended = true;
    }
    bool ended = false;
};

class SceneStateControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        world.BootToTitle();
        platform::MobileAds::SetPresenter(&presenter);
        screen = TestScreen::Find("Title");
        probe = engine::GameObject::Create("Probe")->AddComponent<AdProbe>();
    }

    void StartAdWait()
    {
        // The wait clears this flag when it drops the ad, so it is set beforehand; finding it
        // still true afterwards means the ad was kept.
        screen->isShowAdInterstitial = true;
        probe->StartRoutine(probe->Run(*screen));
    }

    // Declared before the world, the presenter is destroyed after it and outlives the game that
    // was given its address.
    platform::HeadlessAdPresenter presenter;
    GameWorld world {{Type::Title}};
    TestScreen* screen = nullptr;
    AdProbe* probe = nullptr;
};

// A plain TEST, because it needs a world with a second scene and a loading time that is set before
// the boot.
TEST(SceneStateControllerLoadingTest, SceneIsHiddenUntilItsLoadingEnds)
{
    GameWorld other({Type::Title, Type::Help});
    TestScreen::loadSeconds["Help"] = 1;
    other.BootToTitle();
    GameWorld::Transitions().LoadAsyncAdditive(Type::Help, SceneTransitionManager::TransitionType::Type::Right);
    // Half of the one second of loading has passed here and the scene is still transparent. The
    // further 0.6 seconds bring the total to 1.1, past the end of loading.
    other.Run(0.5f);
    TestScreen* help = TestScreen::Find("Help");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->GetComponent<engine::CanvasGroup>()->alpha(), 0);
    EXPECT_FALSE(help->FinishLoading());
    other.Run(0.6f);
    EXPECT_EQ(help->GetComponent<engine::CanvasGroup>()->alpha(), 1);
}

TEST_F(SceneStateControllerTest, MoveFromPlacesTheContentAtOnceAndShowsTheScene)
{
    // Starting from alpha 0 makes sure that the 1 checked below comes from MoveFrom. The move
    // shifts the first child, not the scene's root, and 0.25 seconds of running cover its 0.2.
    screen->GetComponent<engine::CanvasGroup>()->SetAlpha(0);
    screen->MoveFrom({640, 0}, 0.2f);
    EXPECT_EQ(screen->transform().GetChild(0)->anchoredPosition(), engine::Vector2(640, 0));
    EXPECT_EQ(screen->GetComponent<engine::CanvasGroup>()->alpha(), 1);
    EXPECT_FALSE(screen->IsMoveComplete());
    world.Run(0.25f);
    EXPECT_TRUE(screen->IsMoveComplete());
    EXPECT_EQ(screen->transform().GetChild(0)->anchoredPosition(), engine::Vector2(0, 0));
}

TEST_F(SceneStateControllerTest, AdAlreadyLoadedEndsTheWaitWithoutAFrame)
{
    AdExchangeInterstitial::Instance().RequestInterstitial(false);
    // The load needs frames to finish. With the ad there before the wait starts, the routine finds
    // it in its first step and ends inside StartRoutine.
    world.Frames(2);
    ASSERT_TRUE(AdExchangeInterstitial::Instance().HasAd());
    StartAdWait();
    EXPECT_TRUE(probe->ended);
    EXPECT_TRUE(screen->isShowAdInterstitial);
}

TEST_F(SceneStateControllerTest, AdThatHasFailedAlreadyIsDroppedAtOnceAndTheNextLoadStarts)
{
    platform::MobileAds::SetLoadsFail(true);
    AdExchangeInterstitial& ad = AdExchangeInterstitial::Instance();
    ad.RequestInterstitial(false);
    world.Frames(2);
    ASSERT_TRUE(ad.IsFailed());
    // Loads work again before the wait starts, so the load that follows the dropped one can
    // succeed and leave an ad ready two frames later.
    platform::MobileAds::SetLoadsFail(false);
    StartAdWait();
    EXPECT_TRUE(probe->ended);
    EXPECT_FALSE(screen->isShowAdInterstitial);
    EXPECT_FALSE(ad.IsFailed()) << "one failure does not stand in the way of later ads";
    world.Frames(2);
    EXPECT_TRUE(ad.HasAd());
}

TEST_F(SceneStateControllerTest, AdNotLoadedAfterASecondIsDropped)
{
    // The wait is measured on the wall clock, not in frames. With the clock fixed, three frames
    // take no time; 999 ms is still too early, and the next millisecond completes the second and
    // ends the wait.
    engine::WallClock::SetFixed(std::chrono::system_clock::now());
    platform::MobileAds::SetLoadsFail(true);
    StartAdWait();
    world.Frames(3);
    EXPECT_FALSE(probe->ended) << "a load error calls no handler";
    engine::WallClock::Advance(std::chrono::milliseconds(999));
    world.Frames(1);
    EXPECT_FALSE(probe->ended);
    engine::WallClock::Advance(std::chrono::milliseconds(1));
    world.Frames(1);
    EXPECT_TRUE(probe->ended);
    EXPECT_FALSE(screen->isShowAdInterstitial);
    engine::WallClock::Reset();
}

TEST_F(SceneStateControllerTest, AdLoadedLaterKeepsItAndItsCloseReleasesTheWaitForClosing)
{
    StartAdWait();
    EXPECT_FALSE(probe->ended);
    // Here the request comes from the wait itself: it is still pending after the first step, and
    // the ad arrives within two frames.
    world.Frames(2);
    EXPECT_TRUE(probe->ended);
    EXPECT_TRUE(screen->isShowAdInterstitial);

    int closedCalls = 0;
    // The wait for closing starts before the ad is shown. An open panel does not end it; the
    // callback runs once, after ClosePanel.
    probe->StartRoutine(screen->WaitAdClosed([&] { ++closedCalls; }));
    AdExchangeInterstitial::Instance().Show();
    world.Frames(2);
    ASSERT_EQ(presenter.OpenPanel(), platform::AdFormat::Interstitial);
    EXPECT_EQ(closedCalls, 0);
    presenter.ClosePanel();
    world.Frames(3);
    EXPECT_EQ(closedCalls, 1);
}

} // namespace
} // namespace game::test

namespace game::test {
namespace {

TEST_F(SceneStateControllerTest, NetworkCheckRefusesAfterTwelveHoursOfflineWhileAdsShow)
{
    NetworkCheckUtility::SetReachabilitySource([] { return platform::NetworkReachability::NotReachable; });
    engine::WallClock::SetFixed(std::chrono::system_clock::now());
    // Both checks find no network. The first still passes, while the one made twelve hours later
    // on the fixed clock is refused.
    screen->CheckNetworkAvailable();
    EXPECT_TRUE(screen->isNetworkAvailable);
    engine::WallClock::Advance(std::chrono::hours(12));
    screen->CheckNetworkAvailable();
    EXPECT_FALSE(screen->isNetworkAvailable);

    SimplePopupWindow* popup = screen->OpenNetworkCheckPopup();
    ASSERT_NE(popup, nullptr);
    // The popup counts as an error window of the overlay container, so its closing is checked
    // through that count.
    OverlayPopupContainer& container = PopupUIManager::Instance().F().Popup();
    EXPECT_EQ(container.CountErrorWindows(), 1);
    popup->OnOkEvent.Invoke();
    world.Frames(2);
    EXPECT_EQ(container.CountErrorWindows(), 0) << "its OK only closes it";

    NetworkCheckUtility::SetReachabilitySource(nullptr);
    engine::WallClock::Reset();
}

} // namespace
} // namespace game::test
