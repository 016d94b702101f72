// The settings screen in a headless game: the controls show the stored settings and write each change
// to the store's file at once (toggle 0 = on); the pen button opens the pen settings; the return,
// name entry and mail buttons; the banner switch; the maker's app list hidden while it is empty; and
// the screen drawn to a PNG when QUORRIN_LOOK_DIR is set.
#include "Ad/AdExchangeBanner.h"
#include "Ads/HeadlessAdPresenter.h"
#include "Ads/MobileAds.h"
#include "Controllers/Commons/UI/Popup/FreeHandSettingPopupWindow.h"
#include "Controllers/PlayerSetting/TolvakAppListCellController.h"
#include "Data/PreferenceData.h"
#include "Render/RenderDevice.h"
#include "UI/Dropdown.h"
#include "UI/Text.h"
#include "UI/UISystem.h"
#include "UrlOpener.h"
#include "Views/Buttons/ToggleSE.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "game/Controllers/PlayerSetting/SettingsWorld.h"
#include "engine/ScopedRenderDevice.h"

#include <cstdlib>
#include <memory>

namespace game::test {
namespace {

class PlayerSettingScreenTest : public SettingsWorld {
protected:
    // Opens a new store on the file, so the answer is what reached the disk and not what the
    // running store remembers. The default of -1 tells a missing key from a stored 0 (off) or 1
    // (on).
    int Written(const std::string& key) const
    {
        return platform::PreferenceStore(preferences.store->File()).GetInt(key, -1);
    }
    // Leaves for the title and comes back, which builds the controls again from the stored values.
    // The title must be active before the settings are opened a second time.
    void ReturnAndReopen()
    {
        Tap("ReturnButton");
        ASSERT_TRUE(world.Settle());
        ASSERT_TRUE(world.Transitions().isActiveScene(Scenes::Type::Title));
        OpenSettings();
    }
};

TEST_F(PlayerSettingScreenTest, ControlsShowTheStoredSettings)
{
    // These go straight to the preferences behind the open screen, so its controls show them only
    // after the reopening below.
    PreferenceData::SetBackgroundValue(3);
    PreferenceData::SetSe(false);
    PreferenceData::SetAutoReivewOn(false);
    ReturnAndReopen();
    const PlayerSettingUIController& ui = UI();
    EXPECT_EQ(ui.backgroundDropdown->value(), 3);
    EXPECT_TRUE(ui.seToggles[1]->isOn());
    EXPECT_TRUE(ui.autoReviewOnToggles[1]->isOn());
    // This setting was not touched, so it still shows its default, on, beside the one switched
    // off.
    EXPECT_TRUE(ui.autoReviewOffToggles[0]->isOn());
    for (const auto& sound : ui.seToggleSEs)
        EXPECT_FALSE(sound->IsSkip()) << "sounds muted only while the stored values are shown";
}

TEST_F(PlayerSettingScreenTest, EachToggleIsStoredAndWrittenOutAtOnce)
{
    // The pointer to member lets one loop cover three toggle groups. It is applied to UI() at each
    // use, so no controller is held between the cases.
    struct Case {
        const char* name;
        PlayerSettingUIController::Toggles PlayerSettingUIController::*toggles;
        const std::string& key;
    };
    const Case cases[] {{"sound effects", &PlayerSettingUIController::seToggles, PreferenceData::Key::SE},
        {"add wrong answers", &PlayerSettingUIController::autoReviewOnToggles, PreferenceData::Key::AUTO_REVIEW_ON},
        {"remove right answers", &PlayerSettingUIController::autoReviewOffToggles, PreferenceData::Key::AUTO_REVIEW_OFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first tap goes to off because a tap on the toggle already on would change nothing.
        // The sequence off, on, off writes 0, 1, 0 and leaves each setting off, so the reopened
        // screen below cannot be showing a default.
        TapToggle((UI().*c.toggles)[1]);
        EXPECT_EQ(Written(c.key), 0);
        TapToggle((UI().*c.toggles)[0]);
        EXPECT_EQ(Written(c.key), 1);
        TapToggle((UI().*c.toggles)[1]);
    }
    UI().backgroundDropdown->SetValue(5);
    EXPECT_EQ(Written(PreferenceData::Key::BACKGROUND), 5);

    ReturnAndReopen();
    EXPECT_TRUE(UI().seToggles[1]->isOn()) << "sound effects stay off";
    EXPECT_FALSE(PreferenceData::Se());
}

TEST_F(PlayerSettingScreenTest, PenButtonOpensThePenSettingsAndTheirOkClosesThem)
{
    Tap("FreeHandSettingButton");
    FreeHandSettingPopupWindow* popup = UI().handWriteSettingPopup.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 1);
    Tap("OkButton");
    // The popup is closed by the tap but leaves at the end of a frame; after that the controller's
    // reference reads as empty.
    world.Frames(1);
    EXPECT_FALSE(UI().handWriteSettingPopup);
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 0);
}

TEST_F(PlayerSettingScreenTest, NameEntryAndSupportMailButtons)
{
    std::vector<std::string> opened;
    // The handler keeps a reference to the local list, so it is removed right after the tap,
    // before an assertion can end the test and leave it pointing at a dead object.
    platform::UrlOpener::SetHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Tap("SupportMailButton");
    platform::UrlOpener::SetHandler(nullptr);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_TRUE(opened[0].starts_with("mailto:"));

    Tap("NameEntryButton");
    ASSERT_TRUE(world.Settle());
    EXPECT_TRUE(world.Transitions().isActiveScene(Scenes::Type::NameEntry));
}

TEST_F(PlayerSettingScreenTest, BannerSwitchOffStaysOffUntilSwitchedOn)
{
    // MobileAds is given the address of this local, which is why the presenter is set back to null
    // before the test ends.
    platform::HeadlessAdPresenter presenter;
    platform::MobileAds::SetPresenter(&presenter);
    ASSERT_TRUE(UserDataManager::Instance().IsAdShow());
    // Reopened so that the settings screen and its layout start with the presenter in place.
    ReturnAndReopen();
    world.Frames(2);
    EXPECT_TRUE(AdExchangeBanner::Instance().HasBanner()) << "the title going out leaves the banner";
    ASSERT_TRUE(UI().adToggle->isOn()) << "while ads are shown";
    const CustomAreaLayout& layout = *UI().customAreaLayout;
    // Two taps, off and on again, must end with the banner back; the third tap further down leaves
    // it off.
    TapToggle(UI().adToggle);
    TapToggle(UI().adToggle);
    world.Frames(2);
    EXPECT_TRUE(AdExchangeBanner::Instance().HasBanner());
    EXPECT_TRUE(layout.adArea->gameObject().activeSelf());

    TapToggle(UI().adToggle);
    // Several frames pass so that the layout gets the chance to ask for a banner again if it
    // ignored the switch.
    world.Frames(5);
    EXPECT_FALSE(AdExchangeBanner::Instance().HasBanner()) << "not asked for again by the layout";
    EXPECT_FALSE(layout.adArea->gameObject().activeSelf());
    // With the ad area gone, the game area takes the full height of the canvas.
    EXPECT_FLOAT_EQ(layout.gameArea->sizeDelta().y, layout.mainCanvas->rect().height);
    platform::MobileAds::SetPresenter(nullptr);
}

TEST_F(PlayerSettingScreenTest, TheEmptyAppListIsHiddenWithoutAStoreName)
{
    ASSERT_TRUE(TolvakAppListCellController::Entries().empty());
    EXPECT_FALSE(UI().tkAppListTitle->activeSelf());
    EXPECT_TRUE(UI().tkAppListCells.empty());
    EXPECT_EQ(UI().tkAppListTitleText->text().find(u"Google"), std::u16string::npos);
    // Shows that the title can be made visible, so it was hidden above because of the empty list
    // and not for want of a working object.
    UI().SetAppListVisible(true);
    EXPECT_TRUE(UI().tkAppListTitle->activeSelf());
}

class PlayerSettingLookTest : public PlayerSettingScreenTest {
protected:
    // As a member it exists before SetUp runs, so the check there can stop the test before the
    // game is booted.
    enginetest::ScopedRenderDevice device {{640, 1136}};

    void SetUp() override
    {
        ASSERT_TRUE(device);
        PlayerSettingScreenTest::SetUp();
    }

    // Without the folder variable this just runs two frames, so the test still walks through every
    // popup but writes no picture.
    void Draw(const std::string& name)
    {
        world.Frames(2);
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR")) {
            EXPECT_TRUE(device->SavePng(std::string(folder) + "/" + name + ".png"));
        }
    }
};

TEST_F(PlayerSettingLookTest, SettingsScreenAndItsPenSettings)
{
    Draw("settings");
    Tap("FreeHandSettingButton");
    Draw("settings_pen_popup");
    UI().handWriteSettingPopup->lineWidthDropdown->Show();
    Draw("settings_pen_popup_width_list");
    // The list and the pen popup are closed, and a frame passes, so that neither is in the next
    // picture.
    UI().handWriteSettingPopup->lineWidthDropdown->Hide();
    UI().CloseHandWriteSettingPopupWindow();
    world.Frames(1);
    Tap("DeleteAllDataButton");
    Draw("settings_delete_all_confirm");
    SUCCEED();
}

} // namespace
} // namespace game::test
