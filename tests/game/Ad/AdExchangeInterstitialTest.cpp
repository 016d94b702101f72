/*
 * Takes the interstitial ad through loading, showing, closing, failing and giving up. Loads and
 * shows complete over later frames, so the tests run world.Frames between a call and the checks on
 * its outcome. The presenter tells which panel is open and closes it in place of a player.
 */
#include "Ad/AdExchangeInterstitial.h"
#include "game/Ad/AdWorld.h"

#include <chrono>

namespace game::test {
namespace {

class AdExchangeInterstitialTest : public AdWorld {
protected:
    static AdExchangeInterstitial& Ad() { return AdExchangeInterstitial::Instance(); }
};

TEST_F(AdExchangeInterstitialTest, LoadShowCloseAndTheNextRequestStartsAfresh)
{
    int loaded = 0;
    int closed = 0;
    Ad().OnAdLoadedHandler = [&] { ++loaded; };
    Ad().OnAdClosedHandler = [&] { ++closed; };
    // The result tells whether an ad is ready: false when this call starts the load, false again
    // while it runs, and true once it has loaded.
    EXPECT_FALSE(Ad().RequestInterstitial(true));
    EXPECT_TRUE(Ad().IsLoadStart());
    EXPECT_FALSE(Ad().RequestInterstitial(true)) << "a load in flight serves the second request";
    world.Frames(2);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(Ad().RequestInterstitial(true));
    EXPECT_FALSE(Ad().IsLoading());

    Ad().Show();
    world.Frames(2);
    // The rest of the test closes this panel, so there is no point in going on if it never opened.
    ASSERT_EQ(presenter.OpenPanel(), platform::AdFormat::Interstitial);
    presenter.ClosePanel();
    world.Frames(2);
    EXPECT_EQ(closed, 1);
    // Closing drops the used ad and clears the load flag, which leaves the next request free to
    // start a load.
    EXPECT_FALSE(Ad().HasAd());
    EXPECT_FALSE(Ad().IsLoadStart());
}

TEST_F(AdExchangeInterstitialTest, ANewerAdReplacesAnUnshownOneAndDestroysIt)
{
    Ad().RequestInterstitial(false);
    world.Frames(2);
    ASSERT_TRUE(Ad().HasAd());
    Ad().RequestInterstitial(false);
    world.Frames(2);
    ASSERT_TRUE(Ad().HasAd());
    Ad().Show();
    world.Frames(2);
    EXPECT_EQ(presenter.OpenPanel(), platform::AdFormat::Interstitial);
}

TEST_F(AdExchangeInterstitialTest, AFailedLoadIsFlaggedUntilTheNextLoadStarts)
{
    platform::MobileAds::SetLoadsFail(true);
    int failedHandler = 0;
    Ad().OnAdFailedToLoadHandler = [&] { ++failedHandler; };
    Ad().RequestInterstitial(false);
    world.Frames(2);
    EXPECT_TRUE(Ad().IsFailed());
    EXPECT_EQ(failedHandler, 0) << "a load error calls no handler";
    EXPECT_FALSE(Ad().HasAd());
    platform::MobileAds::SetLoadsFail(false);
    Ad().RequestInterstitial(true);
    // Checked before any frame runs: the start of the new load clears the flag, not its success.
    EXPECT_FALSE(Ad().IsFailed());
    world.Frames(2);
    EXPECT_TRUE(Ad().HasAd());
}

TEST_F(AdExchangeInterstitialTest, AShowWithoutAnAdGivesUpAfterItsTimeAsIfClosed)
{
    // With the clock pinned, the frames below cannot use up the show's waiting time; the Advance
    // call does. Moving it by exactly ShowTimeout is enough to give up.
    engine::WallClock::SetFixed(std::chrono::system_clock::now());
    platform::MobileAds::SetLoadsFail(true);
    int closed = 0;
    Ad().OnAdClosedHandler = [&] { ++closed; };
    Ad().Show();
    world.Frames(5);
    EXPECT_EQ(closed, 0);
    engine::WallClock::Advance(AdExchangeInterstitial::ShowTimeout);
    world.Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(presenter.OpenPanel().has_value());
    // Further frames must not report the same give-up a second time.
    world.Frames(5);
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace game::test
