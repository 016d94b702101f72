// A screen's how-to page: opened on the first visit only (with game time stopped), remembered once its
// popup closes, across a restart too, and opened again after "show again" or by the title button.
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Core/GameObject.h"
#include "LocalWebView.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Time/Time.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace game::test {
namespace {

using Pages = SceneOperatingInstructionController::Pages;

// Sets the page name before anything is opened, since that name decides both what is shown and
// which mark is written. Tests call the opening methods themselves and do not wait for the scene
// to do it.
SceneOperatingInstructionController* MakeController(const std::string& page)
{
    auto* controller = engine::GameObject::Create("HowTo")->AddComponent<SceneOperatingInstructionController>();
    controller->webViewName = page;
    return controller;
}

// Reads the stored mark, which is kept per page name; the store takes UTF-16, hence the
// conversion.
bool Seen(const std::string& page)
{
    return UserDataManager::Instance().IsOpendOperatingInstruction(engine::ToUtf16(page));
}

// The world is held by pointer, unlike in a fixture with a plain member, so that a test can
// destroy it and build a second one to stand for a restart.
class SceneOperatingInstructionControllerTest : public testing::Test {
protected:
    void SetUp() override { world = std::make_unique<GameWorld>(); world->BootToTitle(); }

    std::unique_ptr<GameWorld> world;
};

TEST_F(SceneOperatingInstructionControllerTest, FirstVisitOpensThePageWhichCountsAsSeenOnceClosed)
{
    SceneOperatingInstructionController* controller = MakeController(Pages::MemoryQuestion);
    int callbacks = 0;
    controller->InitilizeOpen([&] { ++callbacks; });
    ASSERT_NE(controller->webViewPopup, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "game time stops while the page is open";
    EXPECT_FALSE(Seen(Pages::MemoryQuestion)) << "only once closed";

    // Closing the popup is what writes the mark, runs the callback and lets time run again;
    // opening it does none of these.
    controller->webViewPopup->OnOk();
    world->Frames(1);
    EXPECT_TRUE(Seen(Pages::MemoryQuestion));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);

    // For a page already seen the callback is not run either, so the count stays at 1. A screen
    // must not wait for it on later visits.
    controller->InitilizeOpen([&] { ++callbacks; });
    world->Frames(1);
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 0) << "the next visit opens nothing";
    EXPECT_EQ(callbacks, 1);

    // A value of 0 clears the mark. The call after it passes no callback, which is allowed.
    UserDataManager::Instance().SetOpendOperatingInstruction(engine::ToUtf16(Pages::MemoryQuestion), 0);
    controller->InitilizeOpen();
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 1) << "shown again after the mark is cleared";
}

TEST_F(SceneOperatingInstructionControllerTest, SeenMarkSurvivesARestart)
{
    SceneOperatingInstructionController* controller = MakeController(Pages::DictationMenu);
    controller->InitilizeOpen();
    controller->webViewPopup->OnOk();
    world->Frames(1);
    // The copy lies beside the world's own folder and not inside it, so it does not depend on what
    // happens to that folder when the world is destroyed.
    const std::filesystem::path saved = world->dataFolder.path.string() + "-kept";
    // Removes what an aborted run may have left. Without an overwrite option, the copy below would
    // fail on files that already exist.
    std::filesystem::remove_all(saved);
    std::filesystem::copy(world->dataFolder.path, saved, std::filesystem::copy_options::recursive);
    world.reset();

    world = std::make_unique<GameWorld>();
    // The saved files must be in place before the boot, so that the new world starts from them as
    // a restarted game would.
    std::filesystem::copy(saved, world->dataFolder.path, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(saved);
    world->BootToTitle();
    EXPECT_TRUE(Seen(Pages::DictationMenu));
    // A page that was never opened stays unseen, so the mark read above is not simply true for
    // every page.
    EXPECT_FALSE(Seen(Pages::ReviewMenu));
    MakeController(Pages::DictationMenu)->InitilizeOpen();
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 0);
}

TEST_F(SceneOperatingInstructionControllerTest, LeavingTheSceneWithThePageOpenStillRecordsIt)
{
    SceneOperatingInstructionController* controller = MakeController(Pages::ScoreRanking);
    bool screenCallback = false;
    controller->InitilizeOpen([&] { screenCallback = true; });
    // The controller goes while its popup stays open in the container. The frame lets the
    // destruction take effect, so that CloseAll then closes a popup whose opener no longer exists.
    engine::Destroy(&controller->gameObject());
    world->Frames(1);
    // The mark must be written on this path without using the destroyed controller, while the
    // screen's callback must be dropped, as it may refer to objects that went with the screen.
    GameWorld::Popups().CloseAll();
    world->Frames(1);
    EXPECT_TRUE(Seen(Pages::ScoreRanking));
    EXPECT_FALSE(screenCallback) << "the screen is gone; its callback goes with it";
}

TEST_F(SceneOperatingInstructionControllerTest, TitleButtonOpensASeenPageAndRecordsNothing)
{
    SceneOperatingInstructionController* controller = MakeController(Pages::QuestionRead);
    controller->OnClickTittleButton();
    ASSERT_NE(controller->webViewPopup, nullptr);
    // Closing through the controller clears its pointer at once, while the window itself leaves
    // the count after the next frame.
    controller->CloseWebViewPopup();
    EXPECT_EQ(controller->webViewPopup, nullptr);
    world->Frames(1);
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 0);
    EXPECT_FALSE(Seen(Pages::QuestionRead));
}

TEST_F(SceneOperatingInstructionControllerTest, IndexOutsideThePagesIsRefused)
{
    SceneOperatingInstructionController* controller = MakeController(Pages::QuestionTotal);
    // Three names make 0 to 2 the valid indexes. The loop tries both sides, with 3 as the first
    // index past the end, and the name must stay as it was; 2 is then accepted as the last valid
    // one.
    controller->webViewNames = {Pages::QuestionTotal, Pages::QuestionRead, Pages::QuestionWrite};
    for (int index : {-1, 3, -100})
        controller->InitializeIndex(index);
    EXPECT_EQ(controller->webViewName, Pages::QuestionTotal);
    controller->InitializeIndex(2);
    EXPECT_EQ(controller->webViewName, Pages::QuestionWrite);
}

TEST_F(SceneOperatingInstructionControllerTest, UnpackagedPageShowsTheGeneralPageButKeepsItsOwnMark)
{
    // A page that exists is returned unchanged. For the missing page below, the general page is
    // loaded instead, but the controller keeps the requested name.
    EXPECT_EQ(SceneOperatingInstructionController::ShownPage("sample.html"), "sample.html");
    SceneOperatingInstructionController* controller = MakeController("no_such_screen.html");
    controller->InitilizeOpen();
    world->Frames(1);
    ASSERT_NE(controller->webViewPopup->nativeWebView(), nullptr);
    EXPECT_TRUE(controller->webViewPopup->nativeWebView()->IsLoaded());
    EXPECT_EQ(controller->webViewPopup->nativeWebView()->CurrentPage(), Pages::Fallback);
    controller->webViewPopup->OnOk();
    // The mark goes to the requested page. If it went to the general page, the first unpackaged
    // screen visited would mark the page shared by all the others as seen.
    EXPECT_TRUE(Seen("no_such_screen.html"));
    EXPECT_FALSE(Seen(Pages::Fallback));
}

} // namespace
} // namespace game::test
