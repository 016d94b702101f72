/*
 * Drives banner, interstitial and rewarded ads through MobileAds, with a headless presenter
 * standing in for the screen. Load results come from MobileAds::Update() and not from the load
 * call, so the tests step it by hand before they look at anything. The fixture's callbacks append
 * to one shared event list, and comparing that list checks the order and the number of events at
 * once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ads/BannerView.h"
#include "Ads/HeadlessAdPresenter.h"
#include "Ads/InterstitialAd.h"
#include "Ads/MobileAds.h"
#include "Ads/RewardedAd.h"

namespace platform {
namespace {

class AdsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The fail and enabled switches are static, so a value left by another test would change
        // how loads end here.
        MobileAds::Reset();
        MobileAds::SetPresenter(&presenter_);
    }
    // MobileAds was given the address of presenter_, so it is reset here, while that member still
    // exists.
    void TearDown() override { MobileAds::Reset(); }

    // The callbacks capture the fixture and write to events_. A failure is stored as "failed:"
    // plus its message, so a test can match the prefix without knowing the wording.
    std::shared_ptr<BannerView> Banner()
    {
        auto banner = BannerView::Create("banner-unit", AdSize::AnchoredAdaptive(640), AdPosition::Bottom);
        banner->OnBannerAdLoaded = [this] { events_.push_back("loaded"); };
        banner->OnBannerAdLoadFailed = [this](const LoadAdError& e) { events_.push_back("failed:" + e.message); };
        return banner;
    }

    // A template because both full-screen ad types carry the same three callbacks. Call it after
    // the load has delivered the ad and before Show, or the opening goes unrecorded.
    template <typename Ad>
    void Watch(Ad& ad)
    {
        ad.OnAdFullScreenContentOpened = [this] { events_.push_back("opened"); };
        ad.OnAdFullScreenContentClosed = [this] { events_.push_back("closed"); };
        ad.OnAdFullScreenContentFailed = [this](const AdError&) { events_.push_back("show failed"); };
    }

    HeadlessAdPresenter presenter_;
    std::vector<std::string> events_;
};

TEST_F(AdsTest, AdaptiveBannerHeightFollowsTheWidth)
{
    // The cases fit 100/640 of the width, held between 50 and 100: 480 gives 75, 200 would give
    // about 31 but stays at 50, and 1280 would give 200 but stays at 100.
    const std::pair<int, int> cases[] = {{320, 50}, {640, 100}, {200, 50}, {1280, 100}, {480, 75}};
    for (const auto& [width, height] : cases) {
        EXPECT_EQ(AdSize::AnchoredAdaptive(width).height, height) << width;
    }
}

TEST_F(AdsTest, BannerLoadEndsInExactlyOneEventAFrameLater)
{
    auto banner = Banner();
    banner->LoadAd({});
    EXPECT_TRUE(events_.empty()) << "never within the call";
    MobileAds::Update();
    // The second update would expose a load that reports twice.
    MobileAds::Update();
    EXPECT_EQ(events_, std::vector<std::string> {"loaded"});
    ASSERT_TRUE(presenter_.Banner());
    EXPECT_EQ(presenter_.Banner()->height, banner->GetHeightInPixels());
    banner->Destroy();
    EXPECT_FALSE(presenter_.BannerShown());
}

TEST_F(AdsTest, FailSwitchAndOffSwitchMakeLoadsFail)
{
    // The first pass fails loads with ads enabled; the second lets loads succeed but turns ads
    // off. Both must end in one failure event.
    for (const bool off : {false, true}) {
        events_.clear();
        MobileAds::SetLoadsFail(!off);
        MobileAds::SetEnabled(!off);
        auto banner = Banner();
        banner->LoadAd({});
        MobileAds::Update();
        ASSERT_EQ(events_.size(), 1u);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(events_[0].rfind("failed:", 0), 0u) << events_[0];
        EXPECT_FALSE(presenter_.BannerShown());
    }
}

TEST_F(AdsTest, DestroyedBannerReportsNothing)
{
    auto banner = Banner();
    banner->LoadAd({});
    banner->Destroy();
    MobileAds::Update();
    // The first banner was destroyed while its pointer was still held; this one just loses the
    // test's last reference. A pending load must stay silent in both cases.
    auto dropped = Banner();
    dropped->LoadAd({});
    dropped.reset();
    MobileAds::Update();
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(presenter_.BannerShown());
}

TEST_F(AdsTest, InterstitialLoadsShowsOnceAndCloses)
{
    std::shared_ptr<InterstitialAd> ad;
    InterstitialAd::Load(
        "interstitial-unit", {}, [&](std::shared_ptr<InterstitialAd> loaded, const LoadAdError* error) {
            EXPECT_EQ(error, nullptr);
            ad = std::move(loaded);
        });
    EXPECT_FALSE(ad);
    MobileAds::Update();
    ASSERT_TRUE(ad);
    Watch(*ad);
    EXPECT_TRUE(ad->CanShowAd());
    ad->Show();
    EXPECT_EQ(presenter_.OpenPanel(), AdFormat::Interstitial);
    EXPECT_FALSE(ad->CanShowAd());
    MobileAds::Update();
    ASSERT_TRUE(presenter_.ClosePanel());
    MobileAds::Update();
    // The ad is used up, so this second Show must report through the failure callback instead of
    // opening a panel.
    ad->Show();
    MobileAds::Update();
    EXPECT_EQ(events_, (std::vector<std::string> {"opened", "closed", "show failed"}));
}

TEST_F(AdsTest, FailedFullScreenLoadsGiveAnErrorAndNoAd)
{
    MobileAds::SetLoadsFail(true);
    int calls = 0;
    InterstitialAd::Load("i", {}, [&](std::shared_ptr<InterstitialAd> ad, const LoadAdError* error) {
        // Counted before the checks, because a failed ASSERT inside the lambda leaves only the
        // lambda.
        ++calls;
        EXPECT_FALSE(ad);
        ASSERT_NE(error, nullptr);
        EXPECT_FALSE(error->message.empty());
    });
    RewardedAd::Load("r", {}, [&](std::shared_ptr<RewardedAd> ad, const LoadAdError* error) {
        ++calls;
        EXPECT_FALSE(ad);
        EXPECT_NE(error, nullptr);
    });
    MobileAds::Update();
    EXPECT_EQ(calls, 2);
}

TEST_F(AdsTest, RewardComesBeforeCloseOnlyWhenWatchedThrough)
{
    for (const bool watched : {true, false}) {
        events_.clear();
        std::shared_ptr<RewardedAd> ad;
        RewardedAd::Load(
            "reward-unit", {}, [&](std::shared_ptr<RewardedAd> loaded, const LoadAdError*) { ad = loaded; });
        MobileAds::Update();
        ASSERT_TRUE(ad);
        Watch(*ad);
        // The cast to int keeps decimals out of the text, giving "reward:20".
        ad->Show([&](const Reward& reward) { events_.push_back("reward:" + std::to_string(int(reward.Amount))); });
        EXPECT_EQ(presenter_.OpenPanel(), AdFormat::Rewarded);
        MobileAds::Update();
        presenter_.ClosePanel(watched);
        MobileAds::Update();
        const std::vector<std::string> expected = watched ? std::vector<std::string> {"opened", "reward:20", "closed"}
                                                          : std::vector<std::string> {"opened", "closed"};
        EXPECT_EQ(events_, expected) << "watched " << watched;
    }
}

} // namespace
} // namespace platform
