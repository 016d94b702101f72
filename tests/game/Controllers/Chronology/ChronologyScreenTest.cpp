// The achievements and coins screen: the totals and the 43 rows with their first attain entries, the
// ad-hiding block by limit and coins, spending 60 coins and the countdown back to the button, the
// rewarded video paying 20 coins once, and a failed load tried again; drawn when QUORRIN_LOOK_DIR is set.
#include "game/Controllers/Chronology/ChronologyWorld.h"

#include "Ad/AdExchangeBanner.h"
#include "Ad/AdExchangeRewardVideo.h"
#include "Ads/MobileAds.h"
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/GetCoinPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Popup/ReleaseKanjiGamePopupWindow.h"
#include "Core/GameObject.h"
#include "Entities/User/Achievement.h"
#include "Headless/HeadlessEngine.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Time/WallClock.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Views/Scroll/InfiniteScroll.h"
#include "Views/TimeCounter.h"

#include <chrono>
#include <optional>

namespace game::test {
namespace {
using namespace std::chrono_literals;

// Expected texts come from the table the game itself uses; row i of the list is compared with
// entry i.
const std::vector<Achievement>& Table() { return Achievement::AchievementList(); }

// The helpers read what the open screen shows through ui, so tests call them after Open.
// Visibility is taken from an object's own active flag, not from its parents.
class ChronologyScreenTest : public ChronologyWorld {
protected:
    // Now without its fraction: a limit stored at this second lies half a second before the clock.
    static DateTime WholeSecondNow() { return DateTime::Now().AddSeconds(-0.5); }
    bool ButtonShown() const { return ui->adHide24hButton->gameObject().activeSelf(); }
    bool CounterShown() const { return ui->adHideTimeCounter->gameObject().activeSelf(); }
    std::u16string CounterText() const { return ui->adHideTimeCounter->viewText->text(); }
    bool RewardUsable() const { return ui->rewardVideoButton->interactableSelf(); }
    // Plays one video through to its close report; toTheEnd false closes it early, without a
    // reward. The frame counts leave time for the panel to open and then for the close to be
    // handled. A failed ASSERT returns from this helper alone, so the calling test goes on to its
    // next check.
    void WatchVideo(bool toTheEnd)
    {
        ASSERT_TRUE(RewardUsable());
        ui->rewardVideoButton->Press();
        world.Frames(3);
        ASSERT_EQ(presenter.OpenPanel(), platform::AdFormat::Rewarded);
        presenter.ClosePanel(toTheEnd);
        world.Frames(4);
    }
};

TEST_F(ChronologyScreenTest, TotalsAndOneRowPerAchievementWithItsFirstAttainEntry)
{
    Player()->coin = 12345;
    Player()->mile = 2500;
    // Compared with the player's own count because the number of days depends on the clock.
    const int days = Player()->PlayingDays();
    const DateTime first(2026, 3, 14, 9, 30, 0);
    const DateTime second(2026, 5, 2, 23, 59, 59);
    // Index 2 is stored twice and must show the first entry, 2026/05/02, not the one from June.
    // Index 99 has no row and must not disturb the others. Index 1 is left out to give an
    // unreached row between two reached ones.
    StoreAttained({{0, first}, {2, second}, {2, DateTime(2026, 6, 1)}, {99, first}});
    Open();
    EXPECT_EQ(ui->playDaysText->text(), engine::ToUtf16(std::to_string(days)) + u"日");
    EXPECT_EQ(ui->coinNumText->text(), u"12,345枚");
    EXPECT_EQ(ui->mileNumText->text(), u"2,500mi");
    EXPECT_EQ(ui->adExchangeRewardText->text(), u"広告を見る(+20コイン)");
    Draw("rows");

    // Asserted, since entry 42 is read below.
    ASSERT_EQ(list->Max(), 43);
    InfiniteScroll& scroll = *list->infiniteScroll;
    // The content is as tall as all 43 rows together, although far fewer row objects exist.
    EXPECT_FLOAT_EQ(scroll.rectTransform().sizeDelta().y, scroll.itemScale() * 43);
    std::vector<Cell*> rows = Rows();
    ASSERT_GE(rows.size(), 3u);
    struct Expected {
        bool reached;
        std::u16string date;
    };
    const Expected expected[] = {{true, u"2026/03/14"}, {false, u""}, {true, u"2026/05/02"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->achievementText->text(), Table()[i].Description());
        EXPECT_EQ(rows[i]->rewardText->text(), Table()[i].Reward().RewardDescription());
        EXPECT_EQ(rows[i]->attainIconObj->activeSelf(), expected[i].reached);
        EXPECT_EQ(rows[i]->attainDateTimeText->text(), expected[i].date);
    }
    EXPECT_EQ(rows[2]->rewardText->text(), u"20コインプレゼント");

    // Scrolls three rows at a time, with a frame after each step so that row objects can be reused
    // on the way. The last step, row 42, brings the final row to the scroll's start, leaving the
    // objects after it without data. Positions are negative because the content moves that way as
    // the list advances.
    for (int row = 0; row <= 42; row += 3) {
        scroll.SetAnchoredPosition(-scroll.itemScale() * static_cast<float>(row));
        world.Frames(1);
    }
    // Row objects are reused while scrolling, so the earlier vector no longer matches what is
    // shown.
    rows = Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back()->achievementText->text(), Table()[42].Description()) << "the last row is the table's last";
    EXPECT_FALSE(rows.back()->attainIconObj->activeSelf());
    EXPECT_LT(rows.size(), scroll.ItemList().size()) << "row objects past the last row hide";
}

TEST_F(ChronologyScreenTest, ADragOverTheListScrollsIt)
{
    Open();
    InfiniteScroll& scroll = *list->infiniteScroll;
    const float before = scroll.anchoredPosition();
    engine::HeadlessEngine::DragAlong({320, 160}, {320, 440}, 8); // screen points count from the bottom
    world.Frames(30);
    // The finger travels 280 points, and the check asks for more than 200 so that it does not
    // depend on the exact distance.
    EXPECT_LT(scroll.anchoredPosition(), before - 200) << "the content follows the finger up";
    EXPECT_GT(scroll.CurrentItemNo(), 0) << "rows recycled";
}

TEST_F(ChronologyScreenTest, TheAdHideBlockFollowsTheLimitAndTheCoins)
{
    struct Case {
        const char* name;
        int coins;
        std::optional<std::chrono::seconds> limitFromNow; // none: the stored minimum date
        // Moves the clock back by the half second that WholeSecondNow leaves out, so that the
        // limit and the clock are equal.
        bool clockOnTheSecond;
        bool buttonShown;
        bool buttonUsable;
        std::u16string counter; // empty: the counter is hidden
    };
    // The first two cases sit on either side of the price: 59 coins are too few and 60 are enough.
    // At the limit itself the ads still count as hidden, with 00:00:00 on the counter. With 26
    // hours set and the clock half a second on, 25:59:59.5 remain; the fraction is cut and the
    // hours run past 24.
    const Case cases[] = {
        {"never hidden, 59 coins", 59, std::nullopt, false, true, false, u""},
        {"expired, 60 coins", 60, -1s, false, true, true, u""},
        {"the limit is now", 60, 0s, true, false, true, u"00:00:00"},
        {"more than a day left (a clock set back)", 200, 26h, false, false, true, u"25:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player()->coin = c.coins;
        // The limit is worked out before the clock moves back, because WholeSecondNow relies on
        // the half-second offset. A default DateTime counts as long expired.
        Player()->SetAdHideLimitTime(c.limitFromNow ? WholeSecondNow() + *c.limitFromNow : DateTime());
        if (c.clockOnTheSecond)
            engine::WallClock::Advance(-500ms);
        Open();
        EXPECT_EQ(ButtonShown(), c.buttonShown);
        // Usable depends on the coins alone, so a hidden button can still be usable, as in the
        // last two cases.
        EXPECT_EQ(ui->adHide24hButton->interactableSelf(), c.buttonUsable);
        EXPECT_EQ(ui->adHideCoinUseText->text(), u"60");
        EXPECT_EQ(ui->adHideInfoText->text(), c.buttonShown ? u"広告を消す(24時間)" : u"広告非表示期間");
        EXPECT_EQ(CounterShown(), !c.counter.empty());
        if (!c.counter.empty()) {
            EXPECT_EQ(CounterText(), c.counter);
        }
        if (c.counter == u"25:59:59")
            Draw("ad_hidden");
        // The next case needs a newly opened screen, and the clock must be back on its half second
        // before the next limit is computed.
        BackToTitle();
        if (c.clockOnTheSecond)
            engine::WallClock::Advance(500ms);
    }
}

TEST_F(ChronologyScreenTest, HidingTheAdsSpendsSixtyCoinsAndTheCountdownBringsTheButtonBack)
{
    // Exactly the price, so the purchase must succeed and leave 0.
    Player()->coin = 60;
    Open();
    // Without a banner at the start, its absence after the purchase would prove nothing.
    ASSERT_TRUE(AdExchangeBanner::Instance().HasBanner());
    ui->adHide24hButton->Press();
    world.Frames(2);
    ConfirmPopupWindow* confirm = Window<ConfirmPopupWindow>("ConfirmPopupWindow");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->title->text(), u"確認");
    EXPECT_EQ(confirm->description->text(), u"アプリ内で表示される広告を\n24時間消すことが出来ます。\nよろしいですか？");
    confirm->OnOk();
    world.Frames(3);

    EXPECT_EQ(Player()->Coin(), 0);
    EXPECT_EQ(ui->coinNumText->text(), u"0枚");
    EXPECT_FALSE(UserDataManager::Instance().IsAdShow());
    EXPECT_FALSE(ButtonShown());
    ASSERT_TRUE(CounterShown());
    // The limit lies 24 hours after a whole second and the clock half a second past it, so
    // 23:59:59.5 remain and the half is cut.
    EXPECT_EQ(CounterText(), u"23:59:59");
    EXPECT_FALSE(AdExchangeBanner::Instance().HasBanner());
    EXPECT_EQ(CoinEvents(), std::vector<std::string> {"ClickAdHide24h"});
    Draw("ad_hide_countdown");

    // Advance moves the wall clock, while Run gives the counter the engine time it needs to
    // refresh. Run does not move the pinned clock, so the text drops by exactly ten seconds, from
    // 59 to 49.
    engine::WallClock::Advance(10s);
    world.Run(1.1f);
    EXPECT_EQ(CounterText(), u"23:59:49");
    // This passes the limit, so the next refresh ends the countdown and swaps the button back in.
    engine::WallClock::Advance(24h);
    world.Run(1.1f);
    EXPECT_TRUE(UserDataManager::Instance().IsAdShow());
    EXPECT_TRUE(ButtonShown()) << "within a second of the limit";
    EXPECT_FALSE(CounterShown());
    EXPECT_FALSE(ui->adHide24hButton->interactableSelf()) << "no coins left";
    EXPECT_TRUE(AdExchangeBanner::Instance().HasBanner()) << "the banner comes back with the layout";
}

TEST_F(ChronologyScreenTest, AWatchedVideoPaysTwentyCoinsOnceWhateverTheNetworkSays)
{
    platform::MobileAds::SetRewardAmount(35);
    Player()->coin = 7;
    Open();
    ASSERT_TRUE(RewardUsable());
    WatchVideo(true);
    // 7 + 20 = 27; paying the network's 35 would have given 42.
    EXPECT_EQ(Player()->Coin(), 27);
    EXPECT_FALSE(AdExchangeRewardVideo::Instance().OnAdClosedAfterHandler) << "a second close report pays nothing";
    GetCoinPopupWindow* popup = Window<GetCoinPopupWindow>("GetCoinPopupWindow");
    ASSERT_NE(popup, nullptr);
    // The screen keeps hold of the open reward popup and lets go once it is closed, as the null
    // check after OnOk shows.
    EXPECT_EQ(ui->rewardResultPopup.get(), popup);
    Draw("reward_popup");
    popup->OnOk();
    world.Frames(3);
    EXPECT_EQ(ui->rewardResultPopup.get(), nullptr);
    EXPECT_EQ(ui->coinNumText->text(), u"27枚");
    EXPECT_TRUE(RewardUsable()) << "the next video has loaded";

    WatchVideo(false);
    EXPECT_EQ(Player()->Coin(), 27) << "a video closed early pays nothing";
    EXPECT_EQ(Window<GetCoinPopupWindow>("GetCoinPopupWindow"), nullptr);
    EXPECT_TRUE(RewardUsable());
    EXPECT_EQ(CoinEvents(), (std::vector<std::string> {"ClickAdExchangeRewardVideo", "ClickAdExchangeRewardVideo"}))
        << "reported on every tap";
}

TEST_F(ChronologyScreenTest, AnAchievementReachedAfterTheRewardAppearsInTheList)
{
    Player()->mile = 100; // reached, not yet walked
    Open();
    // Having the miles is not enough: opening the screen does not record the achievement, so row 1
    // starts without its icon.
    EXPECT_FALSE(Rows()[1]->attainIconObj->activeSelf());
    WatchVideo(true);
    // Closing the reward popup is what leads to the achievement being granted, and its own popup
    // then follows.
    Window<GetCoinPopupWindow>("GetCoinPopupWindow")->OnOk();
    world.Frames(3);
    auto* release = Window<ReleaseKanjiGamePopupWindow>("ReleaseKanjiGamePopupWindow");
    ASSERT_NE(release, nullptr);
    release->OnOk();
    world.Frames(4);
    // Read again after both popups, to see the refreshed rows; row 2 stays off to show that just
    // the reached one changed.
    const std::vector<Cell*> rows = Rows();
    EXPECT_TRUE(rows[1]->attainIconObj->activeSelf());
    EXPECT_EQ(rows[1]->attainDateTimeText->text(), DateTime::Now().ToString(u"yyyy/MM/dd"));
    EXPECT_FALSE(rows[2]->attainIconObj->activeSelf());
}

TEST_F(ChronologyScreenTest, AFailedLoadKeepsTheVideoButtonOffAndTriesAgainAfterThreeSeconds)
{
    // Set before Open, because opening the screen starts the load.
    platform::MobileAds::SetLoadsFail(true);
    Open();
    EXPECT_FALSE(RewardUsable());
    Draw("load_failed");
    platform::MobileAds::SetLoadsFail(false);
    // Loads would succeed from here on, but 2.5 s is still short of the three-second wait. One
    // more second makes 3.5 s, enough for the retry and its load.
    world.Run(2.5f);
    EXPECT_FALSE(RewardUsable());
    world.Run(1.0f);
    EXPECT_TRUE(RewardUsable());
}

TEST_F(ChronologyScreenTest, AVideoLoadedOnAnEarlierVisitIsUsableAtOnce)
{
    Open();
    ASSERT_TRUE(RewardUsable());
    BackToTitle();
    // The loaded video belongs to the shared instance and not to the screen, so it survives the
    // trip to the title.
    Open();
    EXPECT_TRUE(RewardUsable());
    WatchVideo(true);
    // The popup shows that the reward reaches the newly opened screen, not the one that was left.
    EXPECT_NE(Window<GetCoinPopupWindow>("GetCoinPopupWindow"), nullptr);
}

} // namespace
} // namespace game::test
