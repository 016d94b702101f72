/*
 * Checks how a screen is divided between game content and the banner strip, and how the banner
 * follows the screens that show it. Screens are built on fresh canvases in a simulated ad world,
 * frames are run so that layout and banner loading can progress, and then the areas' sizes, the
 * presenter and the shared banner object are compared. The banner, the user data, the clock and
 * the screen size are shared state, so the order of creating, hiding and destroying layouts
 * matters. The last tests cover the canvas widening on less tall screens and the fitting of a
 * panel to the safe area.
 */
#include "Views/Layout/CustomAreaLayout.h"
#include "Ad/AdExchangeBanner.h"
#include "Ads/AdTypes.h"
#include "Core/GameObject.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "UI/CanvasScaler.h"
#include "UI/Screen.h"
#include "Views/Layout/CustomAreaLayoutBt.h"
#include "Views/Layout/SafeArea.h"
#include "Views/Theme/UiLayout.h"
#include "game/Ad/AdWorld.h"

#include <chrono>

namespace game::test {
namespace {

class CustomAreaLayoutTest : public AdWorld {
protected:
    void TearDown() override
    {
        // The screen size is global and outlives the test, so it goes back to 640 by 1136 for
        // whichever test runs next.
        engine::Screen::SetSize(640, 1136);
        AdWorld::TearDown();
    }

    // Builds a new screen and runs one frame so that its layout is done on return. Earlier screens
    // are left alive, which lets a test hold two at once; the reference is good until its canvas
    // is destroyed.
    template <class T>
    T& Screen(int width, int height)
    {
        engine::Screen::SetSize(width, height);
        engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
        UiLayout::ScreenCanvas(canvas);
        T& layout = CustomAreaLayout::AddTo<T>(canvas);
        world.Frames(1);
        return layout;
    }
    // The canvas is 640 units wide whatever the screen, so heights scale by 640 / width: 1080 by
    // 2340 pixels give about 1386.67 units. The banner height below is in screen pixels and is
    // scaled the same way.
    static float CanvasHeight(int width, int height) { return 640.0f * height / width; }
    static float BannerAreaHeight(int width)
    {
        return platform::AdSize::AnchoredAdaptive(width).height * 640.0f / width;
    }
};

TEST_F(CustomAreaLayoutTest, TheBannerAreaTakesTheBannersHeightBelowTheGameArea)
{
    CustomAreaLayout& layout = Screen<CustomAreaLayout>(1080, 2340);
    EXPECT_TRUE(layout.adArea->gameObject().activeSelf());
    EXPECT_NEAR(layout.adArea->sizeDelta().y, BannerAreaHeight(1080), 0.01f);
    EXPECT_NEAR(layout.gameArea->sizeDelta().y, CanvasHeight(1080, 2340) - BannerAreaHeight(1080), 0.01f);
    EXPECT_EQ(CustomAreaLayout::LastInstance(), &layout);
    EXPECT_TRUE(layout.IsShowBunner());
    // The layout is ready after the first frame, but the banner is given two more frames before it
    // has to be shown.
    world.Frames(2);
    EXPECT_TRUE(presenter.BannerShown());
}

TEST_F(CustomAreaLayoutTest, ALoadedBannerGoesWithItsScreen)
{
    CustomAreaLayout& first = Screen<CustomAreaLayout>(640, 1136);
    world.Frames(2);
    ASSERT_TRUE(presenter.BannerShown());
    engine::Destroy(&first.gameObject());
    world.Frames(1);
    EXPECT_FALSE(presenter.BannerShown());
    EXPECT_FALSE(AdExchangeBanner::Instance().HasBanner());
}

// Two screens overlap as they do during a slide. The banner belongs to the newer one by then, so
// the end of the older must not take it away.
TEST_F(CustomAreaLayoutTest, TheBannerOfTheScreenComingInOutlivesTheScreenGoingOut)
{
    CustomAreaLayout& going = Screen<CustomAreaLayout>(640, 1136);
    world.Frames(2);
    Screen<CustomAreaLayout>(640, 1136);
    // The frames let the second screen's banner finish loading, so the destruction below meets a
    // loaded banner and not one still being requested.
    world.Frames(5);
    ASSERT_TRUE(presenter.BannerShown());
    ASSERT_FALSE(AdExchangeBanner::Instance().IsLoadStart()) << "loaded, not loading, when the slide ends";
    engine::Destroy(&going.gameObject());
    world.Frames(1);
    EXPECT_TRUE(presenter.BannerShown());
    EXPECT_TRUE(AdExchangeBanner::Instance().HasBanner());
}

TEST_F(CustomAreaLayoutTest, HidingAdsForADayGivesTheGameAreaTheWholeCanvasUntilTheDayIsOver)
{
    // The clock is held at a fixed moment so that the end of the hidden day can be reached by
    // advancing it instead of waiting.
    engine::WallClock::SetFixed(std::chrono::system_clock::now());
    CustomAreaLayout& layout = Screen<CustomAreaLayout>(640, 1136);
    world.Frames(2);
    ASSERT_TRUE(presenter.BannerShown());

    UserDataManager::Instance().AddCoin(60);
    // The coins are added first, and the assert ends the test here if hiding is refused, since the
    // checks below would then have no meaning.
    ASSERT_TRUE(UserDataManager::Instance().SetAdHideTime());
    // The layout is initialized again after the change so that it takes up the new state; the same
    // is done once the day has passed.
    layout.Initialize();
    world.Frames(2);
    EXPECT_FALSE(layout.adArea->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(layout.gameArea->sizeDelta().y, 1136);
    EXPECT_FALSE(presenter.BannerShown()) << "a loaded banner goes once no layout shows it";

    // One second more than 24 hours, so the check falls clearly after the end of the hidden time
    // and not on its boundary.
    engine::WallClock::Advance(std::chrono::hours(24) + std::chrono::seconds(1));
    layout.Initialize();
    world.Frames(2);
    EXPECT_TRUE(layout.adArea->gameObject().activeSelf());
    EXPECT_TRUE(presenter.BannerShown());
}

TEST_F(CustomAreaLayoutTest, AScreenWithoutABannerAreaNeverRequestsOne)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    CustomAreaLayout& layout = CustomAreaLayout::AddTo<CustomAreaLayout>(canvas);
    // The area is taken away before any frame has run. The Screen helper would not do here,
    // because it runs a frame before returning the layout.
    layout.adArea = nullptr;
    world.Frames(3);
    EXPECT_FLOAT_EQ(layout.gameArea->sizeDelta().y, 1136);
    EXPECT_FALSE(AdExchangeBanner::Instance().HasBanner());
}

TEST_F(CustomAreaLayoutTest, TheWideningLayoutWidensTabletsAndShortScreensOnce)
{
    struct Case {
        int width;
        int height;
        float widening;
    };
    // The height to width ratio decides: 2340 / 1080 and 1920 / 1080 are above 1.77 and add
    // nothing. 1920 / 1200 is 1.6 and adds 0.17 * 606.0607, about 103. For 2048 / 1536 the same
    // formula would give about 265, but the widening stops at 200.
    for (const Case& screen : {Case {1080, 2340, 0}, Case {1080, 1920, 0}, Case {1536, 2048, 200},
             Case {1200, 1920, (1.77f - 1.6f) * 606.0607f}}) {
        CustomAreaLayoutBt& layout = Screen<CustomAreaLayoutBt>(screen.width, screen.height);
        EXPECT_NEAR(layout.mainCanvasScaler->referenceResolution().x, 640 + screen.widening, 0.01f) << screen.width;
        EXPECT_FLOAT_EQ(layout.mainCanvasScaler->referenceResolution().y, 1136);
        layout.Initialize();
        EXPECT_NEAR(layout.mainCanvasScaler->referenceResolution().x, 640 + screen.widening, 0.01f)
            << "a second layout does not widen again";
    }
}

TEST_F(CustomAreaLayoutTest, SafeAreaFitsItsPanelToTheSafeArea)
{
    engine::Screen::SetSize(1080, 2340);
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& panel = *engine::GameObject::Create("Panel", &canvas);
    // The panel starts with a size and an offset that are not zero, so the zeros expected below
    // show that the component reset them. Anchors from 0 to 1 with no size delta make the panel
    // fill its canvas.
    panel.transform().SetSizeDelta({100, 100});
    panel.transform().SetAnchoredPosition({5, 5});
    canvas.AddComponent<SafeArea>()->panel = panel.transform();
    world.Frames(1);
    EXPECT_EQ(panel.transform().anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(panel.transform().anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(panel.transform().sizeDelta(), engine::Vector2(0, 0));
    EXPECT_EQ(panel.transform().anchoredPosition(), engine::Vector2(0, 0));
}

} // namespace
} // namespace game::test
