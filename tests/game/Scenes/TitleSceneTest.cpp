// The title scene in a headless game: the playing-day count and the login bonus on first run, the same
// day, the next day and a clock set back; the buttons of screens not in this build; the back key; and
// the title and the bonus popup drawn at 640 x 1136 (to QUORRIN_SCREENSHOT_DIR when it is set).
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Popup/WebViewPopupWindow.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/Title/LoginBonusPopupWindow.h"
#include "Controllers/Title/LoginBonusRewardCellController.h"
#include "Controllers/Title/TittleSceneStateController.h"
#include "Audio/AudioPlayer.h"
#include "DataFolder.h"
#include "Input/Input.h"
#include "Log/Debug.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/LoginBonus/LoginRewardFiveDays.h"
#include "Render/RenderDevice.h"
#include "Text/Utf.h"
#include "Time/WallClock.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "UI/UISystem.h"
#include "Views/Prefabs/LoginBonusPopupWindowPrefab.h"
#include "game/Support/GameWorld.h"
#include "game/Support/LocalTime.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using namespace std::chrono_literals;

// 2026-03-14 10:00 local time, a morning.
std::chrono::system_clock::time_point Morning() { return LocalTime(2026, 3, 14, 10); }

// The wall clock is fixed for the whole test, so days pass only when a test advances it. Boot is
// left to each test, because some want the real title with its login check and others a plain
// screen on which they open the bonus popup themselves.
class TitleSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixed before any world is made, so the first login check already sees this date.
        engine::WallClock::SetFixed(Morning());
        ASSERT_TRUE(device);
    }

    void TearDown() override
    {
        // The world goes first, while the device and the fixed clock still hold. The clock is then
        // released so that the fixed date does not leak into later tests.
        world.reset();
        engine::WallClock::Reset();
    }

    // testTitle puts a plain test screen in place of the title.
    void Boot(bool testTitle = false)
    {
        world = testTitle ? std::make_unique<GameWorld>() :
                            std::make_unique<GameWorld>(std::initializer_list<Scenes::Type> {Scenes::Type::WriteQuestion});
        world->BootToTitle();
        // The test of the refused reward looks for its message in world->log(), so logging has to
        // be on.
        engine::Debug::SetLoggerEnabled(true);
        // The menu's how-to page would stop game time on the first visit.
        UserDataManager::Instance().SetOpendOperatingInstruction(
            engine::ToUtf16(SceneOperatingInstructionController::Pages::DictationMenu), 1);
    }

    LoginBonusPopupWindow* Popup() const
    {
        // Looked up by the name of the instantiated prefab on every call, so a closed popup comes
        // back as null and not as a stale pointer.
        return world->headless.FindComponent<LoginBonusPopupWindow>("LoginBonusPopupWindow(Clone)");
    }
    // Waits out the title's delayed login check; the popup when one opened.
    LoginBonusPopupWindow* AfterLoginCheck()
    {
        // Half a second of game time is enough for the delayed check to have run; null after it
        // means that no bonus was due.
        world->Run(0.5f);
        return Popup();
    }
    // Booted, with the login bonus and every popup after it closed.
    void BootToAnEmptyTitle()
    {
        Boot();
        if (LoginBonusPopupWindow* popup = AfterLoginCheck())
            popup->OnOk();
        // Closing the bonus may let further popups follow, so they get time to appear before all
        // are closed.
        world->Run(0.5f);
        GameWorld::Popups().CloseAll();
        world->Frames(2);
    }
    // Over to the dictation menu and back to the title.
    void Revisit()
    {
        // Leaving the title and coming back makes it run its login check again without a new boot,
        // which is how a test visits it on another day. A failed ASSERT here ends only this
        // helper, not the calling test.
        GameWorld::Transitions().LoadAsyncAdditive(Scenes::Type::DictationQuestionMenu,
            SceneTransitionManager::TransitionType::Type::Right);
        ASSERT_TRUE(world->Settle());
        GameWorld::Transitions().LoadAsyncAdditive(Scenes::Type::Title, SceneTransitionManager::TransitionType::Type::Left);
        ASSERT_TRUE(world->Settle());
    }
    // Fetched anew on each call, so the tests read the current record and can also write to it.
    static UserData2& Record() { return *UserDataManager::Instance().UserData(); }

    void Shot(const std::string& name)
    {
        world->Frames(2);
        const char* folder = std::getenv("QUORRIN_SCREENSHOT_DIR");
        const std::filesystem::path base = folder ? std::filesystem::path(folder) : platform::DataFolder::Path();
        std::filesystem::create_directories(base);
        EXPECT_TRUE(device->SavePng((base / (name + ".png")).string())) << name;
    }

    // Declared before the world, so it is also destroyed after it if TearDown has not already
    // reset the world.
    enginetest::ScopedRenderDevice device {{640, 1136}};
    std::unique_ptr<GameWorld> world;
};

TEST_F(TitleSceneTest, LoginCheckOnFirstRunSameDayNextDayAndAClockSetBack)
{
    Boot();
    // Read after the boot but before the delayed check, so the difference of 20 is the bonus
    // alone.
    const int coinsBefore = Record().coin;
    LoginBonusPopupWindow* popup = AfterLoginCheck();
    ASSERT_NE(popup, nullptr) << "first run";
    EXPECT_EQ(Record().PlayingDays(), 1);
    EXPECT_EQ(Record().LoginRewardGotPlayingDays(), 1);
    EXPECT_EQ(Record().coin, coinsBefore + 20);
    EXPECT_EQ(popup->messageText->text(), u"ダウンロード\n有難うございます。");
    // Taken before the stamp lands, so that one more play at the end proves a single sound.
    const int sounds = engine::AudioPlayer::Shared().playCount();
    world->Run(0.6f); // the stamp lands
    EXPECT_EQ(engine::AudioPlayer::Shared().lastPlayed(), "Sounds/SE/se_stamp");
    // A second wait of the same length would bring out a repeated sound.
    world->Run(0.6f);
    EXPECT_EQ(engine::AudioPlayer::Shared().playCount(), sounds + 1) << "one stamp, one sound";
    Shot("title_login_bonus");
    popup->OnOk();
    world->Frames(2);
    EXPECT_EQ(Popup(), nullptr);

    // One return to the title. The clock move counts from the visit before it, not from the first
    // run, and so do the added coins.
    struct Visit {
        const char* name;
        std::chrono::system_clock::duration clockMove;
        int playingDays;
        int coinsAdded;
    };
    // From 14 March 10:00 the clock goes to 13:00 the same day, then to 15 March 13:00, then back
    // to 12 March 13:00. The last move must neither add a playing day nor pay again, so the count
    // stays at 2.
    for (const Visit& visit : {Visit {"same day", 3h, 1, 0}, Visit {"next day", 24h, 2, 5},
             Visit {"clock set back", -72h, 2, 0}}) {
        SCOPED_TRACE(visit.name);
        engine::WallClock::Advance(visit.clockMove);
        const int coins = Record().coin;
        Revisit();
        popup = AfterLoginCheck();
        EXPECT_EQ(Record().PlayingDays(), visit.playingDays);
        EXPECT_EQ(Record().coin, coins + visit.coinsAdded);
        // The popup and the payment go together: it opens exactly when coins were added.
        EXPECT_EQ(popup != nullptr, visit.coinsAdded > 0);
        if (popup)
            popup->OnOk();
        world->Frames(2);
    }
}

// What the popup must show for one playing day. Days run in blocks of five, so the stamped cell is
// (playingDays - 1) % 5: day 7 gives 1, day 15 gives 4, and day 16 starts a new block at 0.
struct DayCase {
    int playingDays;
    int stampedUpTo; // cells 0..stampedUpTo carry the stamp, those before it the filter
    int coins;
    std::u16string message; // empty: a greeting
};

TEST_F(TitleSceneTest, PopupFillsTheBlockOfThePlayingDay)
{
    // The plain test screen keeps the title's own login check from opening a popup or paying coins
    // between the cases.
    Boot(true);
    const DayCase cases[] {{1, 0, 20, u"ダウンロード\n有難うございます。"}, {7, 1, 5, u""},
        {15, 4, 20, u"15日プレイ\n有難うございます。"}, {16, 0, 5, u""}, {36500, 4, 20, u"36500日プレイ\n有難うございます。"},
        {36501, 0, 5, u""}, {36509, 3, 5, u""}};
    for (const DayCase& day : cases) {
        SCOPED_TRACE(day.playingDays);
        Record().playingDays = day.playingDays;
        // The case before has marked its own day as paid; 0 makes the reward due again.
        Record().loginRewardGotPlayingDays = 0;
        const int coins = Record().coin;
        auto* popup = GameWorld::Popups().Open<LoginBonusPopupWindow>(LoginBonusPopupWindowPrefab::Template(), 0);
        const LoginRewardFiveDays::Day today = LoginRewardFiveDays::DayOf(day.playingDays);
        popup->SetGetLoginRewardFiveDays(*today.block, day.playingDays);
        EXPECT_EQ(Record().coin, coins + day.coins);
        EXPECT_EQ(Record().LoginRewardGotPlayingDays(), day.playingDays);
        EXPECT_EQ(popup->gerRewardNumText->text(), u"×" + std::u16string(day.coins == 20 ? u"20" : u"5"));
        // An empty message stands for the greeting, of which only a fixed phrase is looked for.
        if (day.message.empty())
            EXPECT_NE(popup->messageText->text().find(u"よろしくお願いします"), std::u16string::npos);
        else
            EXPECT_EQ(popup->messageText->text(), day.message);
        for (int k = 0; k < 5; ++k) {
            const LoginBonusRewardCellController& cell = *popup->loginBonusRewardCells[k];
            // Today's cell is stamped but not filtered. On day 7 cells 0 and 1 carry the stamp and
            // only cell 0 the filter.
            EXPECT_EQ(cell.stampIconImage->gameObject().activeInHierarchy(), k <= day.stampedUpTo) << k;
            EXPECT_EQ(cell.filterImage->gameObject().activeSelf(), k < day.stampedUpTo) << k;
            // The labels count within the block, 1 to 5, whatever the playing day. Adding k to the
            // digit works because it stays below 10.
            EXPECT_EQ(cell.dayCountText->text(), std::u16string(1, static_cast<char16_t>(u'1' + k)) + u"日目");
        }
        if (day.playingDays == 7) {
            // Long enough for the stamp to land before the picture is taken.
            world->Run(0.6f);
            Shot("login_bonus_day7");
        }
        // Closed before the next case opens a fresh popup from the template.
        popup->Close();
        world->Frames(2);
    }
}

TEST_F(TitleSceneTest, MaximOfTheDayAndAnEmptyList)
{
    Boot(true);
    auto* popup = GameWorld::Popups().Open<LoginBonusPopupWindow>(LoginBonusPopupWindowPrefab::Template(), 0);
    ASSERT_GT(popup->maximList.maximTextList.Count(), 0);
    const std::u16string today = popup->maximText->text();
    // The speaker stands after a blank line, behind "By".
    EXPECT_NE(today.find(u"\n\nBy "), std::u16string::npos);
    // Choosing again without moving the clock must give the same entry, so the choice hangs on the
    // date and not on chance or on the number of calls.
    popup->SetMaxim();
    EXPECT_EQ(popup->maximText->text(), today) << "the same day, the same maxim";
    engine::WallClock::Advance(24h);
    popup->SetMaxim();
    EXPECT_NE(popup->maximText->text(), today) << "the next day, the next entry";

    // With an empty list there is no entry to pick, so the text is cleared and its object switched
    // off.
    popup->maximList = Maxims();
    popup->SetMaxim();
    EXPECT_EQ(popup->maximText->text(), u"");
    EXPECT_FALSE(popup->maximText->gameObject().activeSelf());
}

TEST_F(TitleSceneTest, EveryMaximWithItsSpeakerFitsTheBox)
{
    Boot(true);
    auto* popup = GameWorld::Popups().Open<LoginBonusPopupWindow>(LoginBonusPopupWindowPrefab::Template(), 0);
    world->Frames(2);
    engine::Text& text = *popup->maximText;
    // Read after two frames, when the popup has been laid out.
    const float room = text.transform().rect().height;
    const auto& maxims = popup->maximList.maximTextList;
    // The exact count keeps the loop from passing on a list that was loaded short or empty.
    ASSERT_EQ(maxims.Count(), 152);
    for (int i = 0; i < maxims.Count(); ++i) {
        // Each entry goes through DisplayText, so the speaker's lines count towards the height
        // too.
        text.SetText(Maxims::DisplayText(*maxims[i]));
        EXPECT_LE(text.preferredHeight(), room) << "entry " << i;
    }
}

TEST_F(TitleSceneTest, ANonCoinRewardIsRefusedAndTheDayStaysDue)
{
    Boot(true);
    // Day 3 is reached but only day 2 has been paid, so a reward is due. Since the kind is not a
    // coin, the coins and the paid day must stay as they are.
    Record().playingDays = 3;
    Record().loginRewardGotPlayingDays = 2;
    const int coins = Record().coin;
    auto* popup = GameWorld::Popups().Open<LoginBonusPopupWindow>(LoginBonusPopupWindowPrefab::Template(), 0);
    popup->SetGetLoginReward(LoginReward(Reward(Reward::Kind::Background, 1), u"背景"));
    EXPECT_EQ(Record().coin, coins);
    EXPECT_EQ(Record().LoginRewardGotPlayingDays(), 2);
    bool logged = false;
    for (const std::string& line : world->log())
        logged = logged || line.find("is not paid") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(TitleSceneTest, ScreensNotInThisBuildShowComingAndStayPut)
{
    Boot();
    // The popup may be open straight after the boot or only after the delayed check, so it is
    // closed at both points.
    if (Popup())
        Popup()->OnOk();
    AfterLoginCheck();
    if (Popup())
        Popup()->OnOk();
    Shot("title");
    for (const char* name : {"ChronologyButton", "PlayerSettingButton", "HelpButton"}) {
        SCOPED_TRACE(name);
        auto* button = world->headless.FindComponent<engine::Button>(name);
        ASSERT_NE(button, nullptr);
        engine::RectTransform* badgeRect = button->transform().Find("ComingBadge");
        ASSERT_NE(badgeRect, nullptr);
        engine::GameObject* badge = &badgeRect->gameObject();
        // The badge and the button must agree: a button can be pressed exactly when its badge is
        // off. The loop therefore holds for whichever of these screens the build has.
        EXPECT_EQ(button->interactableInHierarchy(), !badge->activeSelf());
        if (!badge->activeSelf())
            continue; // a screen in this build: its button leads on
        // Pressing a button with its badge on must start no transition.
        button->Press();
        world->Frames(2);
        EXPECT_FALSE(GameWorld::Transitions().IsTransition());
        EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::Title));
    }
    // Ends with a button that does lead on, which shows that the title still answers after the
    // refused presses.
    world->headless.FindComponent<engine::Button>("DictationQuestionButton")->Press();
    ASSERT_TRUE(world->Settle());
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::DictationQuestionMenu));
}

TEST_F(TitleSceneTest, KanjiGameButtonOpensTheSubGameMenu)
{
    Boot();
    // Marked as already visited, as Boot does for the dictation menu, so that the how-to page does
    // not open and stop game time.
    UserDataManager::Instance().SetOpendOperatingInstruction(
        engine::ToUtf16(SceneOperatingInstructionController::Pages::KanjiGameMenu), 1);
    if (Popup())
        Popup()->OnOk();
    AfterLoginCheck();
    // Anything that followed the bonus is closed as well before the button is pressed.
    GameWorld::Popups().CloseAll();
    world->Frames(2);
    auto* button = world->headless.FindComponent<engine::Button>("KanjiGameButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->transform().Find("ComingBadge")->gameObject().activeSelf());
    button->Press();
    ASSERT_TRUE(world->Settle());
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::KanjiGameTopMenu));
}

TEST_F(TitleSceneTest, DeveloperButtonsAreHiddenAndEachDoesItsPart)
{
    BootToAnEmptyTitle();
    auto* title = engine::Object::FindObjectOfType<TittleSceneStateController>();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->debugButtons);
    EXPECT_FALSE(title->debugButtons->activeSelf());
    // The parent of these buttons is inactive, so the handler is invoked directly instead of
    // through Press. A failed ASSERT leaves only the lambda.
    const auto press = [&](const char* name) {
        engine::RectTransform* object = title->debugButtons->transform().Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
        world->Frames(2);
    };
    // These four are only checked for being there; they are not pressed.
    for (const char* name : {"DebugQuestionViewButton", "DebugListTestButton", "DebugAdInterstitialButton",
             "DebugAdRewardVideoButton"})
        EXPECT_NE(title->debugButtons->transform().Find(name), nullptr) << name;

    press("DebugWevViewButton");
    auto* page = engine::Object::FindObjectOfType<WebViewPopupWindow>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title->text(), u"操作説明");
    GameWorld::Popups().CloseAll();
    world->Frames(2);

    // The button toggles, so the second press has to bring the flag back to false.
    press("DebugIndicatorButton");
    EXPECT_TRUE(title->isDebugIndicator);
    press("DebugIndicatorButton");
    EXPECT_FALSE(title->isDebugIndicator);
}

TEST_F(TitleSceneTest, BackKeyOnTheTitleQuits)
{
    // No popup may be left open, so that the key reaches the title itself.
    BootToAnEmptyTitle();
    ASSERT_FALSE(world->headless.engine().quitRequested());
    // The key is held for one frame and released for the next, like a short press. The check
    // before it shows that the quit request comes from this key.
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    world->Frames(1);
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    world->Frames(1);
    EXPECT_TRUE(world->headless.engine().quitRequested());
}

} // namespace
} // namespace game::test
