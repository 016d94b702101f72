/*
 * Checks the popup container that the booted game provides: what opening and closing windows does
 * to the shared background, to the engine's time scale and to the window counts. Each test opens
 * windows through the container, then presses a button or calls a window's handler directly.
 * Effects such as listeners and the time scale are read straight after the call, while a closed
 * window is looked for in the counts only after a frame has run. One test adds a canvas with a
 * banner area to measure where tall windows come to lie.
 */
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Commons/GameStrings.h"
#include "Core/GameObject.h"
#include "Entities/User/Achievement.h"
#include "Time/Time.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "Views/Theme/UiLayout.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace game::test {
namespace {

class OverlayPopupContainerTest : public testing::Test {
protected:
    void SetUp() override { world.BootToTitle(); }

    // Reads the background object's own active flag, so an inactive parent would not show up here.
    static bool BackgroundShown() { return GameWorld::Popups().backgroundImage->gameObject().activeSelf(); }
    // The path is relative to the window's transform. Neither the lookup nor the component is
    // checked for null, so a wrong path crashes the test instead of failing it.
    static engine::Button& ButtonOf(OverlayPopupWindow& window, const char* path)
    {
        return *window.transform().Find(path)->GetComponent<engine::Button>();
    }

    // GoogleTest builds a new fixture for each test, so windows left open by one test belong to a
    // world that the next one does not use.
    GameWorld world;
};

TEST_F(OverlayPopupContainerTest, AutoCloseRunsBeforeTheCallersOkAndAfterTimeIsRestored)
{
    std::vector<std::string> order;
    // The third argument makes OK close the window and the fourth stops game time, which is why
    // the scale is 0 before a single frame has run.
    SimplePopupWindow* window = GameWorld::Popups().OpenSimple(u"確認", u"本文", true, true);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    window->OnCloseEvent.Add([&] { order.push_back("close"); });
    window->OnOkEvent.Add([&] {
        order.push_back("caller ok");
        // Checked inside the listener because a check after the press could not tell whether time
        // was restored before or after the caller's code ran.
        EXPECT_EQ(engine::Time::timeScale(), 1);
    });
    // Goes through the real button, so the wiring from the button to the window's OK handling is
    // covered as well.
    ButtonOf(*window, "Buttons/OkButton").Press();
    EXPECT_EQ(order, (std::vector<std::string> {"close", "caller ok"}));
    world.Frames(1);
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 0);
    EXPECT_FALSE(BackgroundShown());
}

TEST_F(OverlayPopupContainerTest, WindowsLieAboveTheBannerAreaAndFitTheRoomThere)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    CustomAreaLayout& layout = CustomAreaLayout::AddTo<CustomAreaLayout>(canvas);
    // The layout gets its frames before the banner's height is read, since every limit below is
    // derived from that height.
    world.Frames(2);
    ASSERT_TRUE(layout.IsShowBunner());
    const float banner = layout.adArea->rect().height;
    SimplePopupWindow* window = GameWorld::Popups().OpenSimple(u"一", u"");
    engine::RectTransform& rect = window->transform();
    // Lower and upper edge on the screen, with y growing upwards. The rect's height is unscaled,
    // so it is multiplied by the local scale first: a height of 1300 at scale 0.5 gives a half of
    // 325 around the centre.
    const auto edges = [&] {
        const float centre = engine::HeadlessEngine::ScreenCentre(window->gameObject()).y;
        const float half = rect.rect().height * rect.localScale().y / 2;
        return std::pair {centre - half, centre + half};
    };
    world.Frames(1);
    EXPECT_EQ(rect.parent()->offsetMin().y, 0) << "a small window stays centred";

    struct Case {
        float height;
        float scale;
    };
    // The screen is 1136 high and 24 is kept free, 12 at each end; the edge checks ask for 11 to
    // leave one unit for rounding. With a banner of 100 the room would be 1012, so a height of
    // 1000 keeps scale 1 and 1300 shrinks to 1012 / 1300, about 0.78.
    const float room = 1136 - banner - 24;
    for (const Case c : {Case {1000, 1}, Case {1300, room / 1300}}) {
        SCOPED_TRACE(c.height);
        // Only the height changes; the frame after it lets the window fit itself again before it
        // is measured.
        rect.SetSizeDelta({rect.sizeDelta().x, c.height});
        world.Frames(1);
        EXPECT_NEAR(rect.localScale().y, c.scale, 1e-4f);
        EXPECT_GE(edges().first, banner + 11) << "its lower edge above the banner area";
        EXPECT_LE(edges().second, 1136 - 11) << "its upper edge on the screen";
    }
}

TEST_F(OverlayPopupContainerTest, BackgroundStaysWhileAnotherWindowIsOpen)
{
    OverlayPopupContainer& popups = GameWorld::Popups();
    SimplePopupWindow* first = popups.OpenSimple(u"一", u"");
    ConfirmPopupWindow* second = popups.OpenConfirm(u"二", u"");
    EXPECT_TRUE(BackgroundShown());
    EXPECT_EQ(popups.CountWindows(), 2);
    // Closes the older window first, so the background must follow the number of open windows and
    // not the one opened last.
    first->OnOk();
    world.Frames(1);
    EXPECT_TRUE(BackgroundShown());
    EXPECT_EQ(popups.CountWindows(), 1);
    second->OnCancel();
    world.Frames(1);
    EXPECT_FALSE(BackgroundShown());
    EXPECT_EQ(popups.CountWindows(), 0);
}

TEST_F(OverlayPopupContainerTest, ErrorLayerCountsOnlyItsOwnWindows)
{
    OverlayPopupContainer& popups = GameWorld::Popups();
    popups.OpenSimple(u"通常", u"");
    popups.OpenConfirm(u"通常", u"");
    EXPECT_EQ(popups.CountErrorWindows(), 0);
    popups.OpenSimpleError(u"エラー", u"");
    EXPECT_EQ(popups.CountErrorWindows(), 1);
    // The overall count includes the error layer: two ordinary windows and one error window make
    // 3.
    EXPECT_EQ(popups.CountWindows(), 3);
    EXPECT_EQ(popups.layers[1]->childCount(), 0) << "layer 1 stays unused";
}

TEST_F(OverlayPopupContainerTest, WithoutAutoCloseOkLeavesTheWindowOpen)
{
    SimplePopupWindow* window = GameWorld::Popups().OpenSimple(u"確認", u"", false);
    int oks = 0;
    window->OnOkEvent.Add([&] { ++oks; });
    // The listener must run although the window stays, so OK and closing are separate steps.
    window->OnOk();
    world.Frames(1);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 1);
}

TEST_F(OverlayPopupContainerTest, GameTimeRunsAgainOnlyWhenTheLastTimeStoppingWindowCloses)
{
    OverlayPopupContainer& popups = GameWorld::Popups();
    SimplePopupWindow* first = popups.OpenSimple(u"一", u"", true, true);
    ConfirmPopupWindow* second = popups.OpenConfirm(u"二", u"", true, true);
    // This window does not stop time and stays open to the end. The last check therefore shows
    // that time waits only for the windows that stopped it, not for all open ones.
    popups.OpenSimple(u"三", u"", true, false);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    first->OnOk();
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the second window still stops time";
    // Two windows hold time at this test's start and OnOk releases one. If this second close
    // released another, the count would reach zero and time would run while the second window is
    // still open.
    first->Close();
    EXPECT_EQ(engine::Time::timeScale(), 0) << "closing the same window twice counts once";
    second->OnCancel();
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(OverlayPopupContainerTest, CloseAllRunsEveryCloseListenerAndHidesTheBackground)
{
    OverlayPopupContainer& popups = GameWorld::Popups();
    int closed = 0;
    // One listener sits on an ordinary window and one on an error window, so CloseAll has to reach
    // both layers. The first also stops time, which must be running again afterwards.
    popups.OpenSimple(u"一", u"", true, true)->OnCloseEvent.Add([&] { ++closed; });
    popups.OpenSimpleError(u"二", u"")->OnCloseEvent.Add([&] { ++closed; });
    popups.CloseAll();
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(BackgroundShown());
    world.Frames(1);
    EXPECT_EQ(popups.CountWindows(), 0);
}

TEST_F(OverlayPopupContainerTest, OpenersFillTheirWindows)
{
    OverlayPopupContainer& popups = GameWorld::Popups();
    ConfirmPopupWindow* confirm = popups.OpenConfirm(u"確認", u"全データ初期化します。\nよろしいですか？");
    EXPECT_EQ(confirm->title->text(), u"確認");
    EXPECT_EQ(confirm->description->text(), u"全データ初期化します。\nよろしいですか？");

    // The first number is the gain, shown with a plus sign, and the second the new total, shown
    // with its unit. Both get thousands separators: 1500 becomes +1,500.
    GetCoinPopupWindow* coins = popups.OpenGetCoin(1500, 12345);
    EXPECT_EQ(coins->getCoinText->text(), u"+1,500");
    EXPECT_EQ(coins->carryCoinText->text(), u"12,345枚");
    EXPECT_FALSE(coins->achievementInfoArea->activeSelf());
    EXPECT_FALSE(coins->normalInfoArea->activeSelf());

    // Entry 2 of the list is the 150 mile achievement. The same window type serves both openers,
    // and only this one turns the achievement area on.
    GetCoinPopupWindow* reward = popups.OpenGetCoinAchievement(Achievement::AchievementList()[2], 20, 1020);
    EXPECT_TRUE(reward->achievementInfoArea->activeSelf());
    EXPECT_EQ(reward->achievementMessageText->text(),
        u"150マイル獲得！\n20コイン受け取りました。\nコイン枚数\u30001,020枚");

    // The game's name is taken from GameStrings, so rewording it there does not break this check;
    // the miles and the rest of the sentence are fixed here.
    ReleaseKanjiGamePopupWindow* release = popups.OpenReleaseKanjiGame(Achievement::AchievementList()[7]);
    EXPECT_EQ(release->messageText->text(),
        u"500マイル獲得！\n「" + GameStrings::KanjiGameTypeGameString(Enums::KanjiGameType::CrossKanjiQuiz) +
            u"」が解放されました。");
}

} // namespace
} // namespace game::test
