/*
 * Follows the banner ad from request through load to destroy, as seen by the headless presenter.
 * Requests go to one shared instance and their loads finish while world.Frames runs, so calls made
 * before those frames meet a load in flight.
 */
#include "Ad/AdExchangeBanner.h"
#include "Core/GameObject.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "Views/Theme/UiLayout.h"
#include "game/Ad/AdWorld.h"

namespace game::test {
namespace {

class AdExchangeBannerTest : public AdWorld {
protected:
    static AdExchangeBanner& Banner() { return AdExchangeBanner::Instance(); }
};

TEST_F(AdExchangeBannerTest, ASecondRequestWhileLoadingKeepsTheBannerInFlight)
{
    int loaded = 0;
    Banner().OnAdLoadedHandler = [&] { ++loaded; };
    Banner().RequestBanner();
    const platform::BannerView* first = Banner().Banner();
    Banner().RequestBanner();
    // The same view pointer shows that the second request did not build a new banner, and the
    // single loaded call below shows that it started no second load.
    EXPECT_EQ(Banner().Banner(), first);
    world.Frames(3);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(presenter.BannerShown());
    EXPECT_FALSE(Banner().IsLoadStart()) << "the frame after loading clears the flags";

    Banner().RequestBanner();
    world.Frames(3);
    EXPECT_EQ(loaded, 2) << "a loaded banner is replaced by the next request";
}

// A destroy during a load is put off and sets the ignore flag. A new request clears that flag, so
// the following destroy is put off again. Two destroys with no request between them do remove the
// banner.
TEST_F(AdExchangeBannerTest, ADestroyDuringALoadIsPutOffOnce)
{
    Banner().RequestBanner();
    Banner().DestroyBanner(true);
    EXPECT_TRUE(Banner().HasBanner());
    EXPECT_TRUE(Banner().IsIgnoreLoadingDestroy());
    Banner().RequestBanner();
    EXPECT_TRUE(Banner().HasBanner());
    EXPECT_FALSE(Banner().IsIgnoreLoadingDestroy());
    Banner().DestroyBanner(true);
    EXPECT_TRUE(Banner().HasBanner());
    Banner().DestroyBanner(true);
    EXPECT_FALSE(Banner().HasBanner());
    EXPECT_FALSE(Banner().IsLoadStart());
}

TEST_F(AdExchangeBannerTest, AFailedLoadDestroysTheBanner)
{
    platform::MobileAds::SetLoadsFail(true);
    int failed = 0;
    Banner().OnAdFailedToLoadHandler = [&] { ++failed; };
    Banner().RequestBanner();
    world.Frames(2);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(Banner().HasBanner());
    EXPECT_FALSE(presenter.BannerShown());
}

TEST_F(AdExchangeBannerTest, ALoadedBannerGoesOnAScreenWhoseLayoutShowsNone)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    CustomAreaLayout& layout = CustomAreaLayout::AddTo<CustomAreaLayout>(canvas);
    // With no ad area the layout has no place for a banner, so after the load's frames the banner
    // is gone instead of being shown.
    layout.adArea = nullptr;
    Banner().RequestBanner();
    world.Frames(3);
    EXPECT_FALSE(Banner().HasBanner());
    EXPECT_FALSE(presenter.BannerShown());
}

} // namespace
} // namespace game::test
