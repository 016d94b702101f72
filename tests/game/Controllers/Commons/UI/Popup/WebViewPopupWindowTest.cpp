/*
 * Checks the popup that shows a local page in a native web view. The window exists as soon as it
 * is opened, but its web view appears only after a frame, so each test runs frames before touching
 * it. OK removes the web view at once, whereas the window leaves the container's count after a
 * further frame.
 */
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Core/GameObject.h"
#include "LocalWebView.h"
#include "UI/Image.h"
#include "UI/UISystem.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class WebViewPopupWindowTest : public testing::Test {
protected:
    void SetUp() override { world.BootToTitle(); }
    GameWorld world;
};

TEST_F(WebViewPopupWindowTest, PageOpensAfterAFrameAndOkClosesTheWebView)
{
    bool closed = false;
    // The last argument is a callback that has to have run by the time OnOk returns.
    WebViewPopupWindow* window =
        GameWorld::Popups().OpenLocalWebView(u"ヘルプ", "sample.html", "", true, [&] { closed = true; });
    EXPECT_EQ(window->nativeWebView(), nullptr) << "the web view is made at the end of the frame";
    world.Frames(1);
    ASSERT_NE(window->nativeWebView(), nullptr);
    EXPECT_TRUE(window->nativeWebView()->IsLoaded());
    EXPECT_EQ(window->nativeWebView()->CurrentPage(), "sample.html");
    EXPECT_TRUE(window->pageImage->gameObject().activeSelf());

    window->OnOk();
    // No frame runs between OnOk and this check: the native view must not outlive the closing
    // call.
    EXPECT_EQ(window->nativeWebView(), nullptr);
    EXPECT_TRUE(closed);
    world.Frames(1);
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 0);
}

TEST_F(WebViewPopupWindowTest, DraggingThePageUpScrollsItDown)
{
    WebViewPopupWindow* window = GameWorld::Popups().OpenLocalWebView(u"ヘルプ", "sample.html");
    world.Frames(2);
    ASSERT_NE(window->nativeWebView(), nullptr);
    const engine::Vector2 centre = engine::HeadlessEngine::ScreenCentre(window->pageImage->gameObject());
    // Drags from the middle of the page to 200 higher. As y grows upwards, this pulls the content
    // up and the scroll position must increase.
    engine::HeadlessEngine::DragAlong(centre, centre + engine::Vector2(0, 200), 10);
    // Gives the drag enough frames to play out and reach the web view before the position is read.
    world.Frames(15);
    EXPECT_GT(window->nativeWebView()->ScrollY(), 0);
}

TEST_F(WebViewPopupWindowTest, MissingPageLeavesAnEmptyViewThatOkStillCloses)
{
    WebViewPopupWindow* window = GameWorld::Popups().OpenLocalWebView(u"ヘルプ", "no_such_page.html");
    world.Frames(1);
    ASSERT_NE(window->nativeWebView(), nullptr);
    // A page that cannot be found still gets a view, so callers must ask IsLoaded and not rely on
    // the pointer alone.
    EXPECT_FALSE(window->nativeWebView()->IsLoaded());
    window->OnOk();
    world.Frames(1);
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 0);
}

} // namespace
} // namespace game::test
