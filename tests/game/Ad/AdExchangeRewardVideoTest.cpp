/*
 * Tests the rewarded video from request to close report, along with its failure handlers and its
 * time-out popup. The fixture hooks the shared video instance and collects loads and closes in its
 * own fields. Tests compare the close reports as a whole list, so an extra report fails as surely
 * as a missing one.
 */
#include "Ad/AdExchangeRewardVideo.h"
#include "Controllers/Commons/UI/Popup/SimplePopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "UI/Text.h"
#include "game/Ad/AdWorld.h"

#include <chrono>
#include <vector>

namespace game::test {
namespace {

class AdExchangeRewardVideoTest : public AdWorld {
protected:
    void SetUp() override
    {
        // The boot runs first, so nothing it assigns can replace the handlers set below.
        AdWorld::SetUp();
        Video().OnAdLoadedHandler = [this] { ++loaded; };
        Video().OnAdClosedAfterHandler = [this](bool isReward, int rewardNum) {
            closes.push_back({isReward, rewardNum});
        };
    }
    static AdExchangeRewardVideo& Video() { return AdExchangeRewardVideo::Instance(); }

    struct Close {
        bool isReward;
        int rewardNum;
        // Lets EXPECT_EQ compare whole vectors of reports.
        bool operator==(const Close&) const = default;
    };
    int loaded = 0;
    std::vector<Close> closes;
};

TEST_F(AdExchangeRewardVideoTest, AWatchedVideoReportsItsRewardOnceTheFrameAfterItCloses)
{
    // The fraction is cut and not rounded: 20.9 must arrive as 20 in the close report.
    platform::MobileAds::SetRewardAmount(20.9);
    EXPECT_FALSE(Video().RequestRewardBasedVideo(true));
    EXPECT_FALSE(Video().RequestRewardBasedVideo(true));
    world.Frames(2);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(Video().IsLoaded());

    Video().UserOptToWatchAd();
    world.Frames(2);
    ASSERT_EQ(presenter.OpenPanel(), platform::AdFormat::Rewarded);
    presenter.ClosePanel(true);
    world.Frames(4);
    EXPECT_EQ(closes, std::vector<Close>({{true, 20}}));
    world.Frames(4);
    EXPECT_EQ(closes.size(), 1u) << "the reward is reported once";
}

TEST_F(AdExchangeRewardVideoTest, AVideoClosedEarlyPaysNothing)
{
    Video().RequestRewardBasedVideo(true);
    world.Frames(2);
    Video().UserOptToWatchAd();
    world.Frames(2);
    presenter.ClosePanel(false);
    world.Frames(4);
    // An early close is still reported, with no reward and amount 0, so a caller learns that the
    // video is over.
    EXPECT_EQ(closes, std::vector<Close>({{false, 0}}));
}

TEST_F(AdExchangeRewardVideoTest, AFailedLoadCallsBothFailureHandlers)
{
    platform::MobileAds::SetLoadsFail(true);
    std::vector<int> calls;
    Video().OnAdFailedToLoadHandler = [&] { calls.push_back(1); };
    Video().OnAdFailedToLoadAfterHandler = [&] { calls.push_back(2); };
    Video().RequestRewardBasedVideo(true);
    world.Frames(2);
    // The order matters as well: the plain handler runs before the After one.
    EXPECT_EQ(calls, std::vector<int>({1, 2}));
    EXPECT_FALSE(Video().IsLoaded());
}

TEST_F(AdExchangeRewardVideoTest, AVideoThatNeverComesEndsWithTheTimeOutPopup)
{
    // The pinned clock keeps the video waiting until Advance moves it by the full ShowTimeout.
    // Until then no popup may appear.
    engine::WallClock::SetFixed(std::chrono::system_clock::now());
    platform::MobileAds::SetLoadsFail(true);
    Video().UserOptToWatchAd();
    world.Frames(3);
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 0);
    engine::WallClock::Advance(AdExchangeRewardVideo::ShowTimeout);
    world.Frames(2);
    EXPECT_TRUE(Video().IsTimeOut());
    // Asserted because the next line takes the first child of the lowest layer without a check.
    ASSERT_EQ(GameWorld::Popups().CountWindows(), 1);
    auto* popup = GameWorld::Popups().layers[0]->GetChild(0)->GetComponentInChildren<SimplePopupWindow>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title->text(), u"タイムアウト");
    // Timing out is not a close: the close handler stays silent, whereas the interstitial calls
    // its own when it gives up.
    EXPECT_TRUE(closes.empty());
}

} // namespace
} // namespace game::test
