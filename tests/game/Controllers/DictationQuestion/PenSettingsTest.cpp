// The question screen's pen button opens the pen settings; their OK closes them and copies the stored
// colour, width and recognition into the pad and the colour icon, recognising at once what is written.
#include "Controllers/Commons/UI/Popup/FreeHandSettingPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Data/PreferenceData.h"
#include "UI/Dropdown.h"
#include "UI/Image.h"
#include "UI/Toggle.h"
#include "Views/FreeHand/FreeHand.h"
#include "Views/LineColorController.h"
#include "game/Controllers/DictationQuestion/QuestionScreen.h"
#include "game/Support/TempPreferences.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Checks the path from the pen settings popup to the pad. The first helper taps the pen button and
// returns the popup the screen holds; the second taps OK. In between, the test changes the
// dropdowns and a toggle and confirms that the pad still has its old pen, then that OK copies
// everything over. A fake recogniser's running count tells whether recognition was started.
FreeHandSettingPopupWindow* OpenPenSettings(QuestionScreen& screen)
{
    engine::GameObject* button = engine::GameObject::Find("LineColorButton");
    EXPECT_NE(button, nullptr);
    EXPECT_TRUE(button && engine::HeadlessEngine::Tap(*button));
    screen.world.Frames(1);
    return screen.ui().handWriteSettingPopup.get();
}

// Returns void, so its fatal assertions can stop it before a missing button is tapped.
void PressOk(QuestionScreen& screen)
{
    engine::GameObject* ok = engine::GameObject::Find("OkButton");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(engine::HeadlessEngine::Tap(*ok));
    screen.world.Frames(1);
}

TEST(PenSettingsTest, OkCopiesTheStoredPenIntoThePadAndRecognisesWhatIsWritten)
{
    TempPreferences preferences;
    // Set before the screen is built, so that the pad starts with automatic recognition off.
    PreferenceData::SetRecognizeAuto(false);
    QuestionScreen screen;
    screen.OpenTest(Enums::Category::WriteQuestion, QuestionScreen::Mode::KanjiWriteQuestion);
    FreeHand& pad = *screen.ui().freeHand;
    ASSERT_FALSE(pad.IsRecognizeAuto());
    screen.Stroke({{-60, 0}, {0, 4}, {60, 0}});
    // Waits past the recognition delay, so the stroke is left waiting on the pad and the count
    // taken next is a settled baseline.
    screen.world.Run(FreeHand::RecognizeDelaySeconds + 0.2f);
    const int recognitions = FakeRecognizer::recognitions;

    FreeHandSettingPopupWindow* popup = OpenPenSettings(screen);
    ASSERT_NE(popup, nullptr);
    popup->lineColorDropdown->SetValue(2);
    popup->lineWidthDropdown->SetValue(2);
    // Turns automatic recognition on while a stroke is still waiting, the case in which OK has to
    // recognise at once.
    popup->recognizeToggles[0]->SetIsOn(true);
    EXPECT_EQ(pad.lineColor, engine::Color::white()) << "the pad changes on OK only";
    EXPECT_EQ(FakeRecognizer::recognitions, recognitions);

    PressOk(screen);
    // Closing empties the screen's handle as well as the popup container.
    EXPECT_FALSE(screen.ui().handWriteSettingPopup);
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 0);
    EXPECT_EQ(pad.lineColor, PreferenceData::LineColor());
    EXPECT_EQ(PreferenceData::LineColorValue(), 2);
    EXPECT_FLOAT_EQ(pad.lineWidth, 0.3f);
    EXPECT_TRUE(pad.IsRecognizeAuto());
    EXPECT_EQ(FakeRecognizer::recognitions, recognitions + 1) << "the written stroke recognised at once";
    const LineColorController& icon = *screen.ui().lineColor;
    // The icon follows the dropdown: colour value 2 picks the sprite at index 2.
    EXPECT_EQ(icon.target->sprite(), icon.sprites[2]);

    // Automatic recognition is still on, so the empty pad is the one reason the count stays the
    // same after the second OK.
    screen.ui().FreeHandClear();
    ASSERT_NE(OpenPenSettings(screen), nullptr);
    PressOk(screen);
    EXPECT_EQ(FakeRecognizer::recognitions, recognitions + 1) << "an empty pad has nothing to recognise";
}

} // namespace
} // namespace game::test
