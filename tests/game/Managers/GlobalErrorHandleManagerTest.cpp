/*
 * Follows an exception from where it is thrown to the error popup and back to a fresh title
 * screen. Exceptions raised in a frame, or reported directly through LogException, open one popup
 * that stops game time; its OK button restores time and starts the return to Title. Popups that
 * were already open must neither release the time stop nor keep the error popup away. A screen
 * that never finishes loading ends in the same popup.
 */
#include "Managers/GlobalErrorHandleManager.h"
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Overlay/ImageFadeController.h"
#include "Core/GameObject.h"
#include "Log/Debug.h"
#include "Time/Time.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "UI/UISystem.h"
#include "Views/Theme/UiLayout.h"
#include "game/Support/GameWorld.h"
#include "game/Support/TestScreen.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game::test {
namespace {

using Type = SceneTransitionManager::Scenes::Type;

enum class FaultAt { Update, Routine, ButtonHandler };

// A button on the title screen whose click handler throws.
engine::GameObject& FailingButton()
{
    // A scene with a Canvas must be loaded before this is called.
    engine::GameObject& canvas = *engine::GameObject::Find("Canvas");
    engine::GameObject& object = UiLayout::Centred(canvas, "FailingButton", {200, 80});
    engine::Button& button = UiLayout::Button(object, u"失敗", UiLayout::ButtonStyle::Primary);
    button.onClick.Add([] { throw std::runtime_error("fault in a click"); });
    return object;
}

SimplePopupWindow* ErrorWindow()
{
    OverlayPopupContainer& popups = GameWorld::Popups();
    // With no error window open the result is null, which lets callers poll it while frames run.
    if (popups.CountErrorWindows() == 0)
        return nullptr;
    return popups.layers[OverlayPopupContainer::ErrorLayer]->GetComponentInChildren<SimplePopupWindow>();
}

class ErrorPopupTest : public testing::TestWithParam<FaultAt> {};

TEST_P(ErrorPopupTest, AnExceptionInAFrameOpensTheErrorPopupWhoseOkReturnsToTitle)
{
    GameWorld world({Type::Title});
    world.BootToTitle();
    TestScreen* title = TestScreen::Find("Title");
    // Kept as a number because the return to Title destroys this screen, and the id is compared
    // with the new one at the end.
    const int firstTitle = title->GetInstanceID();
    switch (GetParam()) {
    case FaultAt::Update: title->fault = TestScreen::Fault::InUpdate; break;
    case FaultAt::Routine: title->fault = TestScreen::Fault::InRoutine; break;
    // Tap still returns true although the handler throws, so the exception is caught before it
    // gets back here.
    case FaultAt::ButtonHandler: ASSERT_TRUE(engine::HeadlessEngine::Tap(FailingButton())); break;
    }
    world.Frames(3);

    SimplePopupWindow* window = ErrorWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title->text(), u"エラー");
    EXPECT_EQ(window->description->text(), u"予期せぬエラーが発生しました。");
    EXPECT_EQ(engine::Time::timeScale(), 0);

    ASSERT_TRUE(engine::HeadlessEngine::Tap(window->transform().Find("Buttons/OkButton")->gameObject()));
    world.Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(GameWorld::Transitions().IsTransition());
    ASSERT_TRUE(world.Settle());
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 0);
    ASSERT_NE(TestScreen::Find("Title"), nullptr);
    EXPECT_NE(TestScreen::Find("Title")->GetInstanceID(), firstTitle) << "a fresh title screen";
    EXPECT_FALSE(GameWorld::Fade().IsFadeOut());
}

// The lambda's results become part of the test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryPlace, ErrorPopupTest,
    testing::Values(FaultAt::Update, FaultAt::Routine, FaultAt::ButtonHandler),
    [](const testing::TestParamInfo<FaultAt>& tested) {
        switch (tested.param) {
        case FaultAt::Update: return "Update";
        case FaultAt::Routine: return "Routine";
        case FaultAt::ButtonHandler: return "ButtonHandler";
        }
        return "";
    });

TEST(GlobalErrorHandleManagerTest, ClosingAnEarlierTimeStoppingPopupLeavesTimeStoppedUnderTheErrorPopup)
{
    GameWorld world({Type::Title});
    world.BootToTitle();
    ConfirmPopupWindow* quit = GameWorld::Popups().OpenConfirm(u"終了", u"終了しますか？", true, true);
    // The dialog stops time before any fault occurs, so two popups hold it once the error window
    // opens.
    ASSERT_EQ(engine::Time::timeScale(), 0);
    TestScreen::Find("Title")->fault = TestScreen::Fault::InUpdate;
    // Game time is stopped, but Update still runs.
    world.Frames(3);
    ASSERT_NE(ErrorWindow(), nullptr);

    // Closing the earlier dialog gives up only its own hold on time. Setting the scale straight to
    // 1 here would let the game run under the error popup.
    quit->Close();
    world.Frames(2);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the error popup still holds time";
    ASSERT_TRUE(engine::HeadlessEngine::Tap(ErrorWindow()->transform().Find("Buttons/OkButton")->gameObject()));
    world.Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST(GlobalErrorHandleManagerTest, AScreenWhoseLoadingNeverFinishesLeadsToTheErrorPopupAndTitle)
{
    GameWorld world({Type::Title, Type::Help});
    world.BootToTitle();
    TestScreen::neverFinish.insert("Help");
    engine::Debug::SetLoggerEnabled(true);
    GameWorld::Transitions().LoadAsyncAdditive(Type::Help, SceneTransitionManager::TransitionType::Type::Left);
    // The time until the popup isn't fixed, so the world runs until it shows, up to a limit of 30.
    ASSERT_TRUE(world.RunUntil([] { return ErrorWindow() != nullptr; }, 30));
    EXPECT_EQ(world.CountLines("[SceneStateController] Help ended its loading without finishing it"), 1);

    ASSERT_TRUE(engine::HeadlessEngine::Tap(ErrorWindow()->transform().Find("Buttons/OkButton")->gameObject()));
    world.Frames(1);
    ASSERT_TRUE(world.Settle());
    EXPECT_TRUE(GameWorld::IsLoaded(Type::Title));
    // Help must be gone too, though its loading had begun when the error came.
    EXPECT_FALSE(GameWorld::IsLoaded(Type::Help));
    EXPECT_FALSE(GameWorld::Fade().IsFadeOut());
}

TEST(GlobalErrorHandleManagerTest, OnlyExceptionReportsOpenThePopupAndOnlyOneOpens)
{
    GameWorld world({Type::Title});
    world.BootToTitle();
    engine::Debug::SetLoggerEnabled(true);
    engine::Debug::LogError("an error line");
    engine::Debug::LogWarning("a warning line");
    EXPECT_EQ(GameWorld::Popups().CountErrorWindows(), 0);

    engine::Debug::LogException(std::runtime_error("first"));
    engine::Debug::LogException(std::runtime_error("second"));
    // The second exception finds an error window already open and adds none, yet it is still
    // handled far enough to log, hence the two lines counted below.
    EXPECT_EQ(GameWorld::Popups().CountErrorWindows(), 1);
    EXPECT_EQ(world.CountLines(
                  "[GlobalErrorHandleManager] handle error title: エラー message: 予期せぬエラーが発生しました。"),
        2);
}

TEST(GlobalErrorHandleManagerTest, ANormalDialogDoesNotKeepTheErrorPopupAway)
{
    GameWorld world({Type::Title});
    world.BootToTitle();
    // This dialog is not counted as an error window, so it doesn't hold back the popup.
    GameWorld::Popups().OpenConfirm(u"確認", u"問題を終了してメニューへ\n戻ります。よろしいですか？", true, true);
    engine::Debug::LogException(std::runtime_error("fault"));
    EXPECT_EQ(GameWorld::Popups().CountErrorWindows(), 1);
}

} // namespace
} // namespace game::test
