/*
 * Runs ads through the presenter that builds real UI objects, inside a headless engine stepped by
 * hand. A test loads an ad, shows it, finds the resulting objects by path and taps them as a
 * player would. Loading, showing and closing take effect over frames, so the checks come after
 * headless.Step. Ads, input and screen size are static state shared between tests, which is why
 * the fixture sets them up afresh.
 */
#include "Ads/UiAdPresenter.h"
#include "Ads/AdPanelView.h"
#include "Ads/BannerView.h"
#include "Ads/InterstitialAd.h"
#include "Ads/MobileAds.h"
#include "Ads/RewardedAd.h"
#include "Headless/HeadlessEngine.h"
#include "Input/EventSystem.h"
#include "Input/Input.h"
#include "Render/ScreenCapture.h"
#include "UI/Screen.h"
#include "UI/UISystem.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "../TempFolder.h"
#include "engine/ScopedRenderDevice.h"

namespace platform {
namespace {

class UiAdPresenterTest : public testing::Test {
protected:
    void SetUp() override
    {
        MobileAds::Reset();
        engine::Input::Reset();
        // As wide as the 640 banners below, so pixel positions in the screenshot test can be
        // worked out from these numbers.
        engine::Screen::SetSize(640, 1136);
        presenter = &UiAdPresenter::Install();
    }
    void TearDown() override
    {
        MobileAds::Reset();
        engine::Input::Reset();
        engine::EventSystem::current().Reset();
    }

    // The callback writes to a local by reference, so it has to run within the two steps taken
    // here. The result stays null if the load fails.
    template <class Ad>
    std::shared_ptr<Ad> Loaded()
    {
        std::shared_ptr<Ad> ad;
        Ad::Load("unit", {}, [&](std::shared_ptr<Ad> loaded, const LoadAdError*) { ad = loaded; });
        headless.Step(2);
        return ad;
    }

    // A failed ASSERT here ends only this helper and the calling test goes on. The three steps let
    // the tap reach the button and the panel close before the caller checks.
    void TapClose()
    {
        ASSERT_NE(headless.Find("AdPanel/Shade/Close"), nullptr);
        EXPECT_TRUE(engine::UISystem::Tap(*headless.Find("AdPanel/Shade/Close")));
        headless.Step(3);
    }

    engine::HeadlessEngine headless;
    UiAdPresenter* presenter = nullptr;
};

TEST_F(UiAdPresenterTest, BannerStripSitsAtTheBottomWithItsHeight)
{
    auto banner = BannerView::Create("unit", AdSize::AnchoredAdaptive(640), AdPosition::Bottom);
    banner->LoadAd({});
    headless.Step(2);
    engine::GameObject* strip = headless.Find("AdBanner/Strip");
    ASSERT_NE(strip, nullptr);
    const engine::Rect rect = strip->transform().rect();
    EXPECT_FLOAT_EQ(rect.height, 100.0f);
    banner->Destroy();
    // The strip is looked up again only after a frame has passed since Destroy.
    headless.Step();
    EXPECT_EQ(headless.Find("AdBanner"), nullptr);
}

TEST_F(UiAdPresenterTest, InterstitialPanelClosesWithItsButton)
{
    auto ad = Loaded<InterstitialAd>();
    ASSERT_TRUE(ad);
    bool closed = false;
    ad->OnAdFullScreenContentClosed = [&] { closed = true; };
    ad->Show();
    headless.Step();
    ASSERT_NE(presenter->Panel(), nullptr);
    TapClose();
    EXPECT_TRUE(closed);
    EXPECT_EQ(headless.Find("AdPanel"), nullptr);
}

TEST_F(UiAdPresenterTest, RewardOnlyAfterTheVideoRanItsTime)
{
    // Closing early must still close the panel, only without the reward. The waiting pass runs 0.1
    // seconds over the required time so that it does not end right on the limit.
    for (const bool waited : {false, true}) {
        auto ad = Loaded<RewardedAd>();
        ASSERT_TRUE(ad);
        bool rewarded = false;
        bool closed = false;
        ad->OnAdFullScreenContentClosed = [&] { closed = true; };
        ad->Show([&](const Reward&) { rewarded = true; });
        headless.Step();
        if (waited)
            headless.RunForRealtime(AdPanelView::kRewardSeconds + 0.1f);
        TapClose();
        EXPECT_TRUE(closed) << waited;
        EXPECT_EQ(rewarded, waited);
    }
}

TEST_F(UiAdPresenterTest, PanelCoversTheScreenAboveTheBanner)
{
    // The pixel checks need something to be really drawn, at the same size as the screen.
    const enginetest::ScopedRenderDevice device({640, 1136});
    ASSERT_TRUE(device);
    test::TempFolder temp;
    engine::ScreenCapture::SetBaseFolder(temp.Path().string());

    auto banner = BannerView::Create("unit", AdSize::AnchoredAdaptive(640), AdPosition::Bottom);
    banner->LoadAd({});
    auto ad = Loaded<RewardedAd>();
    ad->Show([](const Reward&) {});
    headless.Step();
    engine::ScreenCapture::CaptureScreenshot("ads.png");
    // The screenshot is requested before this frame and read only after it.
    headless.Step();

    SDL_Surface* shot = IMG_Load((temp / "ads.png").c_str());
    ASSERT_NE(shot, nullptr);
    // Gives four bytes a pixel with red first, which the lookup below relies on. Rows are found by
    // pitch because they may be padded.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    const auto at = [&](int x, int y) { return static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4; };
    EXPECT_LT(at(320, 700)[0], 60) << "dark panel over the middle";
    // The banner is 100 high at the bottom of 1136, so it spans y 1036 to 1136 and 1100 lies
    // inside it.
    EXPECT_LT(at(320, 1100)[0], 100) << "the panel covers the banner too";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);

    // The base folder is static and would otherwise still point at the temporary folder.
    engine::ScreenCapture::SetBaseFolder("");
    presenter->Panel()->Close();
    banner->Destroy();
    headless.Step();
}

} // namespace
} // namespace platform
