// The pen settings popup over the title: it shows the stored colour, width and recognition (a stored
// width between the steps shows the step above it) and stores and writes out each change at once.
#include "Controllers/Commons/UI/Popup/FreeHandSettingPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Data/PreferenceData.h"
#include "UI/Dropdown.h"
#include "UI/Toggle.h"
#include "Views/Buttons/ToggleSE.h"
#include "Views/Prefabs/FreeHandSettingPopupWindowPrefab.h"
#include "game/Support/GameWorld.h"
#include "game/Support/TempPreferences.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class FreeHandSettingPopupWindowTest : public testing::Test {
protected:
    // Declared before the world, the temporary preferences are in place before the game is created
    // and remain until it is gone.
    TempPreferences preferences;
    GameWorld world;

    void SetUp() override { world.BootToTitle(); }

    // The reference is good until Close is called on the popup, so each case opens a popup of its
    // own.
    FreeHandSettingPopupWindow& Open()
    {
        auto* popup = GameWorld::Popups().Open<FreeHandSettingPopupWindow>(
            FreeHandSettingPopupWindowPrefab::Template(), OverlayPopupContainer::NormalLayer);
        world.Frames(1);
        return *popup;
    }
    void Close(FreeHandSettingPopupWindow& popup)
    {
        popup.Close();
        world.Frames(1);
    }
    // A new store reads the file again, so it shows what has been written out and not what is
    // merely held in memory.
    platform::PreferenceStore Written() const { return platform::PreferenceStore(preferences.store->File()); }
};

TEST_F(FreeHandSettingPopupWindowTest, ShowsTheStoredPen)
{
    struct Case {
        float width;
        int widthIndex;
        int color;
        bool automatic;
    };
    // The steps 0.1, 0.2 and 0.3 have the indices 0, 1 and 2, so 0.15 shows index 1 and 0.25 shows
    // index 2. Colour and recognition change from each case to the next, so a value left over from
    // the previous popup would be noticed.
    for (const Case& c : {Case {0.1f, 0, 0, true}, Case {0.15f, 1, 1, false}, Case {0.2f, 1, 2, true},
             Case {0.25f, 2, 0, false}, Case {0.3f, 2, 1, true}}) {
        SCOPED_TRACE(c.width);
        // The pen is stored before the popup opens, as the popup takes its values from the
        // preferences when it is shown.
        PreferenceData::SetLineWidth(c.width);
        PreferenceData::SetLineColorValue(c.color);
        PreferenceData::SetRecognizeAuto(c.automatic);
        FreeHandSettingPopupWindow& popup = Open();
        EXPECT_EQ(popup.lineWidthDropdown->value(), c.widthIndex);
        EXPECT_EQ(popup.lineColorDropdown->value(), c.color);
        // The two toggles are opposites: the first stands for automatic recognition, the second
        // for manual.
        EXPECT_EQ(popup.recognizeToggles[0]->isOn(), c.automatic);
        EXPECT_EQ(popup.recognizeToggles[1]->isOn(), !c.automatic);
        EXPECT_FALSE(popup.recognizeToggleSEs[1]->IsSkip());
        // A stored 0.15 is shown as the 0.2 step but must stay 0.15; filling the dropdown must not
        // count as a change by the player.
        EXPECT_FLOAT_EQ(PreferenceData::LineWidth(), c.width) << "showing stores nothing";
        Close(popup);
    }
}

TEST_F(FreeHandSettingPopupWindowTest, EachChangeIsStoredAndWrittenOutAtOnce)
{
    FreeHandSettingPopupWindow& popup = Open();
    // Index 2 writes 0.3 and index 0 writes 0.1. No frame runs between the change and the reading
    // of the file, so the write has to happen within SetValue.
    popup.lineWidthDropdown->SetValue(2);
    EXPECT_FLOAT_EQ(Written().GetFloat(PreferenceData::Key::LINE_WIDTH), 0.3f);
    popup.lineWidthDropdown->SetValue(0);
    EXPECT_FLOAT_EQ(Written().GetFloat(PreferenceData::Key::LINE_WIDTH), 0.1f) << "thin";
    popup.lineColorDropdown->SetValue(2);
    EXPECT_EQ(Written().GetInt(PreferenceData::Key::LINE_COLOR), 2);

    // The toggles are changed by a tap through the input system rather than by setting a value, so
    // a frame runs before the file is read.
    ASSERT_TRUE(engine::HeadlessEngine::Tap(popup.recognizeToggles[1]->gameObject()));
    world.Frames(1);
    // The default of -1 separates a stored 0 from a key that was never written.
    EXPECT_EQ(Written().GetInt(PreferenceData::Key::RECOGNIZE_AUTO, -1), 0) << "manual";
    ASSERT_TRUE(engine::HeadlessEngine::Tap(popup.recognizeToggles[0]->gameObject()));
    world.Frames(1);
    EXPECT_EQ(Written().GetInt(PreferenceData::Key::RECOGNIZE_AUTO, -1), 1) << "automatic";
    Close(popup);
}

} // namespace
} // namespace game::test
