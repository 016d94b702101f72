// A screen drawn headless with the shared widgets: the background after the setting, menu buttons in
// their faces, the answer timer gauge in its half stage, and the general how-to page. With
// QUORRIN_LOOK_DIR set, the frames are also written there as PNG files.
#include "Controllers/Commons/GameTimerGauge.h"
#include "Controllers/Commons/UI/Popup/WebViewPopupWindow.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Core/GameObject.h"
#include "Data/PreferenceData.h"
#include "LocalWebView.h"
#include "Render/RenderDevice.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "UI/UISystem.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"
#include "game/Support/FramePixels.h"
#include "game/Support/GameWorld.h"
#include "game/Support/TempPreferences.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace game::test {
namespace {

using BG = BackgroundResourcesManager::BGKey::Type;
using Frame = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A pixel at a screen point (y up, as the UI places things).
SDL_Color PixelAtPoint(SDL_Surface* surface, engine::Vector2 point)
{
    // The surface keeps row 0 at the top, so y is turned over: in a frame 1136 high, y 600 reads
    // row 535 and y 0 the bottom row, 1135.
    return PixelAt(surface, static_cast<int>(point.x), surface->h - 1 - static_cast<int>(point.y));
}

// Boots a fresh world and screen for each test; a test then changes the gauge, the background or
// the popup and reads the result from a drawn frame.
class SceneWidgetsLookTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp also skips the test body, so nothing is drawn without a
        // render device.
        ASSERT_TRUE(device);
        world.BootToTitle();
        BuildScreen();
    }

    void BuildScreen()
    {
        engine::GameObject& canvas = *engine::GameObject::Create("WidgetCanvas");
        UiLayout::ScreenCanvas(canvas, 10);
        background = &SceneWidgetPrefabs::Background(canvas, BG::default_);
        UiLayout::Label(UiLayout::Centred(canvas, "Title", {560, 80}, {0, 470}), u"書き取りテスト",
            Theme::TitleFontSize, Theme::Ink);
        const char16_t* faces[] = {u"書き取り", u"", u"", u""};
        // The buttons go down the screen 110 apart, at y 300, 190, 80 and -30; the last three then
        // get a number, a star and a lock.
        for (int i = 0; i < 4; ++i) {
            buttons[i] = &SceneWidgetPrefabs::MenuButton(
                canvas, "Menu" + std::to_string(i), {460, Theme::ButtonHeight}, {0, 300.0f - 110.0f * i});
            buttons[i]->SetText(faces[i]);
        }
        buttons[1]->SetNumber(12);
        buttons[2]->SetStarIcon();
        buttons[3]->SetLockIcon();
        SceneWidgetPrefabs::TimerGauge(canvas, gauge, {560, 36}, {0, -200});
        // The time is passed in by hand, 11 of 20 seconds, so 9.0 are left however many frames are
        // drawn afterwards.
        gauge.setKanjiGameAnswerLimitTime(20);
        gauge.answerTimerStartInit();
        gauge.startQuestionAnswerTime();
        gauge.questionAnswerTimerFunc(11);
        gauge.answerTimeGaugeUpdate();
    }

    Frame Draw(const std::string& name)
    {
        // The frames run before the pixels are read, so that a change made just before this call
        // is in the picture.
        world.Frames(3);
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
            device->SavePng(std::string(folder) + "/widgets_" + name + ".png");
        // The returned pointer owns the surface and frees it. Tests assert that it is not null
        // before reading a pixel, because PixelAtPoint uses the surface's height unchecked.
        return Frame(device->ReadPixels(), SDL_FreeSurface);
    }
    // Members are destroyed in reverse order, so the gauge and the device go before the world they
    // were used in.
    GameWorld world;
    TempPreferences preferences;
    enginetest::ScopedRenderDevice device {{640, 1136}};
    BackgroundImageController* background = nullptr;
    MenuButtonController* buttons[4] {};
    GameTimerGauge gauge;
};

TEST_F(SceneWidgetsLookTest, ScreenOnItsOwnBackgroundWithButtonsAndGauge)
{
    const Frame frame = Draw("own_background");
    ASSERT_NE(frame, nullptr);
    // The 460-wide buttons begin at x 90 of the 640-wide screen, so x 40 shows bare background.
    EXPECT_TRUE(Near(PixelAtPoint(frame.get(), {40, 600}), Theme::Paper, 10)) << "the paper ground";
    EXPECT_EQ(gauge.TimerDispNo(), 1);
    EXPECT_EQ(gauge.answerTimerDisp->text(), u"9.0秒");
    // The fill's centre is asked from the object, as its place depends on the time left.
    const engine::Vector2 fill = engine::HeadlessEngine::ScreenCentre(*gauge.answerTimerGaugeFillImageObject);
    EXPECT_TRUE(Near(PixelAtPoint(frame.get(), fill), Theme::Ochre, 16)) << "the fill in its half stage";
    // The lock face also has to turn the button itself off.
    EXPECT_FALSE(buttons[3]->button->enabled());
}

TEST_F(SceneWidgetsLookTest, ARunOutGaugeDrawsNothingOfItsFill)
{
    gauge.questionAnswerTimerFunc(30); // far past the limit
    gauge.answerTimeGaugeUpdate();
    ASSERT_EQ(gauge.TimerDispNo(), 2);
    const Frame frame = Draw("gauge_run_out");
    ASSERT_NE(frame, nullptr);
    const engine::Vector2 bar =
        engine::HeadlessEngine::ScreenCentre(gauge.answerTimerGaugeSlider->gameObject());
    // The scan starts at the screen's edge, left of the bar, so it also catches a remnant sticking
    // out there. The assertion stops at the first hit instead of reporting every pixel.
    for (int x = 0; x < static_cast<int>(bar.x); x += 2)
        ASSERT_FALSE(Near(PixelAtPoint(frame.get(), {static_cast<float>(x), bar.y}), Theme::Vermilion, 40))
            << "fill colour at x " << x;
}

TEST_F(SceneWidgetsLookTest, ChosenBackgroundReplacesTheScenesOwn)
{
    // The stored value is one above the tint's index: 3 shows tint 2. The background was built in
    // SetUp, before this value was set, hence the reload.
    PreferenceData::SetBackgroundValue(3);
    background->ReLoad();
    const Frame frame = Draw("chosen_background");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(Near(PixelAtPoint(frame.get(), {40, 600}), Theme::BackgroundTints[2], 6));
}

TEST_F(SceneWidgetsLookTest, GeneralHowToPageOpensOverTheScreen)
{
    auto* howTo = engine::GameObject::Create("HowTo")->AddComponent<SceneOperatingInstructionController>();
    // The page has to be named before opening. This name stands for a page not yet written, and
    // the view must still report a loaded one.
    howTo->webViewName = "operating_instruction_not_written_yet.html";
    howTo->InitilizeOpen();
    world.Frames(2);
    ASSERT_NE(howTo->webViewPopup->nativeWebView(), nullptr);
    EXPECT_TRUE(howTo->webViewPopup->nativeWebView()->IsLoaded());
    const Frame frame = Draw("how_to_fallback");
    ASSERT_NE(frame, nullptr);
    // With y up, this point is in the bottom left corner, outside the window.
    EXPECT_LT(PixelAtPoint(frame.get(), {4, 4}).r, 160) << "dimmed around the window";
}

} // namespace
} // namespace game::test
