// The help screen from the title: the manual's web view appears only after the slide, covers exactly
// the area below the title bar (above the banner), follows links, and is hidden before the slide back;
// drawn at the entry page and at a game page when QUORRIN_LOOK_DIR is set.
#include "Ads/HeadlessAdPresenter.h"
#include "Ads/MobileAds.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Help/HelpStateController.h"
#include "Controllers/Help/HelpUIController.h"
#include "Controllers/Help/PackagedFileData.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Render/RenderDevice.h"
#include "UI/Button.h"
#include "UI/UISystem.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "WebViewGraphic.h"
#include "game/Support/GameWorld.h"
#include "game/Support/TempPreferences.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;

// Each test boots to the title in SetUp, then goes through PressHelp, which fills screen and ui;
// Shown and Draw's callers rely on that and come after it. Members are built in the order declared
// and destroyed in reverse, so the render device goes before the preferences and the world.
class HelpScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device);
        platform::MobileAds::SetPresenter(&presenter);
        world.BootToTitle();
        world.Run(0.5f);
        // The window count is read again after two frames, so a popup that opens as another closes
        // is closed in its turn. The limit of 50 rounds, at most 100 frames, keeps a popup that
        // never goes from hanging the test.
        for (int round = 0; round < 50 && GameWorld::Popups().CountWindows() > 0; ++round) {
            GameWorld::Popups().CloseAll();
            world.Frames(2);
        }
    }
    void TearDown() override
    {
        // MobileAds was given the address of a member of this fixture. TearDown runs before the
        // members are destroyed, so the pointer is dropped here while the presenter still exists.
        platform::MobileAds::SetPresenter(nullptr);
    }

    // Presses the title's help button and steps until the help scene has loaded.
    void PressHelp()
    {
        auto* button = world.headless.FindComponent<engine::Button>("HelpButton");
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->interactableSelf());
        button->Press();
        // Stops as soon as the scene counts as loaded, not when the slide ends, which lets a test
        // look at the state during the transition before it calls Settle.
        ASSERT_TRUE(world.RunUntil([] { return GameWorld::IsLoaded(Scenes::Type::Help); }));
        engine::GameObject* holder = engine::GameObject::Find("HelpStateController");
        ASSERT_NE(holder, nullptr);
        screen = holder->GetComponent<HelpStateController>();
        ui = holder->GetComponent<HelpUIController>();
        ASSERT_NE(ui, nullptr);
    }
    void Draw(const std::string& name)
    {
        // The frames run whether or not a picture is written, so a test takes the same steps with
        // and without the variable.
        world.Frames(3);
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
            device->SavePng(std::string(folder) + "/help_" + name + ".png");
    }
    // webView stays null until the slide is over, so it is tested before its object's state is
    // read.
    bool Shown() const { return ui->webView && ui->webView->gameObject().activeInHierarchy(); }

    GameWorld world {Scenes::Type::WriteQuestion};
    TempPreferences preferences;
    platform::HeadlessAdPresenter presenter;
    enginetest::ScopedRenderDevice device {{640, 1136}};
    HelpStateController* screen = nullptr;
    HelpUIController* ui = nullptr;
};

TEST_F(HelpScreenTest, TheManualAppearsOnlyOnceTheSlideHasEndedOverExactlyTheContentArea)
{
    PressHelp();
    EXPECT_TRUE(GameWorld::Transitions().IsTransition());
    EXPECT_FALSE(ui->webView) << "created while the screen still slides";
    world.Settle();
    world.Frames(2);
    ASSERT_TRUE(Shown());
    ASSERT_NE(ui->webView->view(), nullptr);
    EXPECT_EQ(ui->webView->view()->CurrentPage(), PackagedFileData::EntryPage);

    const auto area = ui->viewRect->GetWorldCorners();
    const auto view = ui->webView->rectTransform().GetWorldCorners();
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_NEAR(view[corner].x, area[corner].x, 1.0f) << corner;
        EXPECT_NEAR(view[corner].y, area[corner].y, 1.0f) << corner;
    }
    const HelpUIController::Margins margins = HelpUIController::MarginsOf(*ui->viewRect);
    EXPECT_GT(margins.top, 0) << "below the title bar";
    ASSERT_TRUE(screen->customAreaLayout->IsShowBunner());
    EXPECT_GT(margins.bottom, 0) << "above the banner";
    Draw("entry");
}

TEST_F(HelpScreenTest, LinksAndAnchorsAreFollowedInsideTheView)
{
    PressHelp();
    world.Settle();
    world.Frames(2);
    ASSERT_TRUE(Shown());
    platform::WebViewGraphic& view = *ui->webView;
    ASSERT_TRUE(view.LoadPage("002-04.html"));
    Draw("game_page");
    EXPECT_EQ(view.view()->ScrollY(), 0);
    // Called while a game page is open, so the view has to go back to the entry page as well as
    // scroll to the anchor.
    ui->ShowWebView("chapter-005");
    EXPECT_EQ(view.view()->CurrentPage(), PackagedFileData::EntryPage);
    EXPECT_GT(view.view()->ScrollY(), 0) << "the last chapter lies below the first screen";
}

TEST_F(HelpScreenTest, ReturnHidesTheViewAtOnceAndSlidesBackToTheTitle)
{
    PressHelp();
    world.Settle();
    world.Frames(2);
    ASSERT_TRUE(Shown());
    screen->OnClickReturnButton();
    // No frame runs between the press and this check, so the view has to be hidden inside the
    // click handler itself.
    EXPECT_FALSE(Shown()) << "hidden before the slide back";
    world.Settle();
    world.Frames(3);
    EXPECT_FALSE(GameWorld::IsLoaded(Scenes::Type::Help));
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::Title));
    EXPECT_EQ(engine::GameObject::Find("WebView"), nullptr) << "the view goes with its screen";
}

} // namespace
} // namespace game::test
