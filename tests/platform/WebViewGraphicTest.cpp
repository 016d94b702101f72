/*
 * Runs a web page graphic on a headless engine and checks what it draws and how it answers input.
 * SetUp builds a canvas with one 500 by 600 page area on a 640 by 1136 screen, and the tests write
 * their HTML into a temporary folder that the graphic loads from. Drawing and injected input are
 * checked only after headless.Step() has run a frame. Input, event and screenshot settings are
 * global, so TearDown resets them.
 */
#include "WebViewGraphic.h"

#include "Core/GameObject.h"
#include "Headless/HeadlessEngine.h"
#include "Input/EventSystem.h"
#include "Input/Input.h"
#include "Render/RenderDevice.h"
#include "Render/ScreenCapture.h"
#include "UI/Canvas.h"
#include "UI/CanvasScaler.h"
#include "UI/GraphicRaycaster.h"
#include "UI/Screen.h"
#include "UI/UISystem.h"

#include <SDL_image.h>
#include <fstream>
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/ScopedRenderDevice.h"

namespace platform {
namespace {

class WebViewGraphicTest : public testing::Test {
protected:
    void SetUp() override
    {
        engine::Input::Reset();
        engine::Screen::SetSize(640, 1136);
        // A fatal failure here also keeps the test body from running, so no test goes on without a
        // device.
        ASSERT_TRUE(device);
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* area = engine::GameObject::Create("Page", canvas);
        area->transform().SetSizeDelta({500, 600}); // centred: x 70..570, y 268..868 from the top
        web = area->AddComponent<WebViewGraphic>();
        web->SetPagesFolder(temp.Path());
    }
    void TearDown() override
    {
        // The drawing test points this static setting at its temporary folder, which is deleted
        // after the test.
        engine::ScreenCapture::SetBaseFolder("");
        engine::Input::Reset();
        engine::EventSystem::current().Reset();
    }

    void Page(const std::string& name, const std::string& body)
    {
        std::ofstream(temp / name) << "<html><body style=\"margin:0\">" << body << "</body></html>";
    }

    // Screen points are y-up pixels; a point on the page, from its top-left corner.
    static engine::Vector2 OnPage(float x, float y) { return {70 + x, 1136 - 268 - y}; }

    // Members are destroyed in reverse order: the engine goes before the device, and the folder
    // goes last.
    test::TempFolder temp;
    enginetest::ScopedRenderDevice device {{640, 1136}};
    engine::HeadlessEngine headless;
    WebViewGraphic* web = nullptr;
};

TEST_F(WebViewGraphicTest, DrawsThePageInsideItsRectangle)
{
    // The block is taller than the 600 pixel rectangle, so black would reach below it if the page
    // were not clipped.
    Page("p.html", "<div style=\"background-color:#000000;height:2000px\">黒</div>");
    ASSERT_TRUE(web->LoadPage("p.html"));
    headless.Step();
    engine::ScreenCapture::SetBaseFolder(temp.Path().string());
    engine::ScreenCapture::CaptureScreenshot("shot.png");
    // The capture is only requested above; the file is looked for after one more frame.
    headless.Step();
    SDL_Surface* loaded = IMG_Load((temp / "shot.png").c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // RGBA32 stores red as the first of four bytes on every platform, and pitch is the row length
    // in bytes, which may exceed width * 4.
    const auto red = [&](int x, int y) { return static_cast<const Uint8*>(shot->pixels)[y * shot->pitch + x * 4]; };
    EXPECT_LT(red(320, 568), 30) << "inside: the page's black block";
    // The rectangle spans x 70 to 570 and y 268 to 868, so x 40 lies left of it and y 900 below
    // it.
    EXPECT_GT(red(40, 568), 200) << "left of the rectangle: untouched";
    EXPECT_GT(red(320, 900), 200) << "below the rectangle: untouched";
    SDL_FreeSurface(shot);
    SDL_FreeSurface(loaded);
}

TEST_F(WebViewGraphicTest, DragScrollsAndTapFollowsLinks)
{
    Page("a.html", "<a style=\"display:block;height:100px\" href=\"b.html\">次</a><div style=\"height:3000px\"></div>");
    Page("b.html", "<p>二</p>");
    EXPECT_FALSE(web->LoadPage("missing.html"));
    ASSERT_TRUE(web->LoadPage("a.html"));
    headless.Step();
    // On screen this runs from (320, 368) to (320, 668): 300 pixels up, which moves the page down
    // its length by the same amount.
    engine::HeadlessEngine::DragAlong(OnPage(250, 500), OnPage(250, 200), 10);
    headless.Step();
    EXPECT_NEAR(web->view()->ScrollY(), 300, 30) << "dragged up by 300 pixels";
    // The pointer is first placed over the page, so that the wheel has a target.
    engine::Input::InjectPointer(engine::PointerAction::Move, OnPage(250, 300));
    engine::Input::InjectScroll(-2); // two notches towards the player
    headless.Step();
    // From about 300, two notches are expected to add 120, or 60 each.
    EXPECT_NEAR(web->view()->ScrollY(), 420, 30) << "the wheel scrolls on";
    // The link is the top 100 pixels of the page, so it must be scrolled back into view before
    // (40, 40) can hit it.
    web->view()->ScrollTo(0);
    engine::HeadlessEngine::TapAt(OnPage(40, 40));
    headless.Step();
    EXPECT_EQ(web->view()->CurrentPage(), "b.html");
}

} // namespace
} // namespace platform
