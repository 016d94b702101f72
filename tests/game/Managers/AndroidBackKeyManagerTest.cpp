/*
 * Drives the back key through injected key events and checks which registered action answers.
 * Buttons and event handlers register with the manager, which keeps their instance ids in a stack
 * and offers a press to the top one. Whether an entry can execute depends on covering graphics,
 * touch blocks and screen changes. Popups compete for the same key, so several cases follow how it
 * passes to a dialog and returns to the screen below.
 */
#include "Managers/AndroidBackKeyManager.h"
#include "Controllers/Commons/UI/AndroidBackKeyButton.h"
#include "Controllers/Commons/UI/AndroidBackKeyEventHandler.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Overlay/ImageFadeController.h"
#include "Core/GameObject.h"
#include "Input/Input.h"
#include "UI/Button.h"
#include "UI/Canvas.h"
#include "UI/Image.h"
#include "Views/Theme/UiLayout.h"
#include "game/Support/GameWorld.h"
#include "game/Support/TestScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game::test {
namespace {

using Type = SceneTransitionManager::Scenes::Type;

class AndroidBackKeyTest : public testing::Test {
protected:
    void SetUp() override { world.BootToTitle(); }

    static engine::GameObject& Canvas() { return *engine::GameObject::Find("Canvas"); }
    static AndroidBackKeyManager& Manager() { return AndroidBackKeyManager::Instance(); }

    // A themed button on the title screen that the back key may press.
    AndroidBackKeyButton& BackButton(const std::string& name, int& clicks, engine::Vector2 offset = {})
    {
        engine::GameObject& object = UiLayout::Centred(Canvas(), name, {200, 80}, offset);
        // The counter is captured by reference, so it must outlive every press that can reach the
        // button.
        UiLayout::Button(object, u"戻る", UiLayout::ButtonStyle::Primary).onClick.Add([&clicks] { ++clicks; });
        return *object.AddComponent<AndroidBackKeyButton>();
    }
    AndroidBackKeyEventHandler& Handler(int& events)
    {
        engine::GameObject& object = UiLayout::Fill(Canvas(), "Handler");
        auto* handler = object.AddComponent<AndroidBackKeyEventHandler>();
        handler->OnClickBackKey.Add(*handler, [&events] { ++events; });
        world.Frames(1); // it registers when it starts
        return *handler;
    }
    // Escape released in one frame, then a wait past the press interval.
    void Press(float wait = 0.35f)
    {
        // Down and up go in separate frames, so the release is seen as a change of state. The wait
        // after it lets the next Press count as a new one.
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        world.Frames(1);
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        world.Frames(1);
        world.headless.RunForRealtime(wait);
    }

    // Help is listed because one case starts a change to it.
    GameWorld world {{Type::Title, Type::Help}};
};

TEST_F(AndroidBackKeyTest, PressesCloserThanTheIntervalAreRefusedWithoutMovingTheTime)
{
    Manager().OnPressedBackKey(); // nothing registered: accepted all the same
    const float first = Manager().LastPressedTime();
    EXPECT_GT(first, 0.0f);
    world.headless.RunForRealtime(0.2f);
    Manager().OnPressedBackKey();
    EXPECT_EQ(Manager().LastPressedTime(), first);
    // Now 0.35 s after the accepted press but only 0.15 s after the refused one. The next press
    // passes only because the refusal left the stored time alone.
    world.headless.RunForRealtime(0.15f);
    Manager().OnPressedBackKey();
    EXPECT_GT(Manager().LastPressedTime(), first);
}

TEST_F(AndroidBackKeyTest, OneTimeButtonLeavesTheStackRepeatableStays)
{
    int once = 0, again = 0;
    BackButton("Once", once, {0, 200});
    Press();
    EXPECT_EQ(once, 1);
    Press();
    EXPECT_EQ(once, 1);

    BackButton("Again", again, {0, -200}).isOneTime = false;
    Press();
    Press();
    EXPECT_EQ(again, 2);
}

TEST_F(AndroidBackKeyTest, ARefusingTopActionSpendsThePressAndStaysRegistered)
{
    int below = 0, top = 0;
    BackButton("Below", below, {0, 200});
    AndroidBackKeyButton& covered = BackButton("Top", top, {0, -200});
    // The top button can't be clicked, so the press is used up with neither counter moving, and
    // its id stays on top for the next try.
    covered.Button()->SetInteractable(false);
    Press();
    EXPECT_EQ(below + top, 0);
    EXPECT_EQ(Manager().StackIds().back(), covered.GetInstanceID());

    covered.Button()->SetInteractable(true);
    Press();
    EXPECT_EQ(top, 1);
    EXPECT_EQ(below, 0);
}

TEST_F(AndroidBackKeyTest, AStaleTopIdIsDroppedAndTheSamePressGoesOn)
{
    int clicks = 0, other = 0;
    BackButton("Button", clicks, {0, 200});
    AndroidBackKeyButton& stale = BackButton("Stale", other, {0, -200});
    Manager().Register(stale); // a second registration leaves a second id behind its removal
    Manager().Remove(stale);
    // Confirms the setup: the removed button's id is still on top. Unlike a refusing action, such
    // an id doesn't use up the press, so the button below is clicked.
    ASSERT_EQ(Manager().StackIds().back(), stale.GetInstanceID());
    Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(other, 0);
}

TEST_F(AndroidBackKeyTest, ButtonIsPressedOnlyWhenThePlayerCouldPressIt)
{
    int clicks = 0;
    AndroidBackKeyButton& button = BackButton("Button", clicks);
    EXPECT_TRUE(button.IsCanExecute());

    // Covered by another graphic at its centre.
    engine::GameObject& cover = UiLayout::Centred(Canvas(), "Cover", {60, 60});
    // A 60 by 60 cover hides only the middle of the 200 by 80 button, which is enough because the
    // centre point is what gets tested.
    UiLayout::Backdrop(cover, "Image", {0, 0, 0, 1});
    EXPECT_FALSE(button.IsCanExecute());
    engine::GameObject::Destroy(&cover);
    world.Frames(1);
    EXPECT_TRUE(button.IsCanExecute());

    // A touch block on the overlay stops it, unless an error popup is open.
    GameWorld::Fade().BlockAlpha();
    EXPECT_FALSE(button.IsCanExecute());
    GameWorld::Fade().UnblockAlpha();

    // During a screen change neither form acts.
    int events = 0;
    AndroidBackKeyEventHandler& handler = Handler(events);
    GameWorld::Transitions().LoadAsyncAdditive(Type::Help, SceneTransitionManager::TransitionType::Type::Left);
    // No frame has run since the change was requested, so both refuse from the moment it starts.
    EXPECT_FALSE(button.IsCanExecute());
    EXPECT_FALSE(handler.IsCanExecute());
}

TEST_F(AndroidBackKeyTest, CentreIsTestedWhateverThePivot)
{
    int clicks = 0;
    AndroidBackKeyButton& button = BackButton("Button", clicks);
    const engine::Vector3 centred = AndroidBackKeyButton::GetCenterPosition(*button.Button(),
        *Canvas().GetComponent<engine::Canvas>());
    // The centred button reaches 100 left and 40 below its middle, so a bottom-left pivot placed
    // at (-100, -40) leaves it where it was.
    button.transform().SetPivot({0, 0});
    button.transform().SetAnchoredPosition({-100, -40}); // the same rectangle, pivot at its bottom left
    world.Frames(1);
    const engine::Vector3 corner = AndroidBackKeyButton::GetCenterPosition(*button.Button(),
        *Canvas().GetComponent<engine::Canvas>());
    EXPECT_NEAR(corner.x, centred.x, 0.5f);
    EXPECT_NEAR(corner.y, centred.y, 0.5f);
    EXPECT_TRUE(button.IsCanExecute());
}

TEST_F(AndroidBackKeyTest, ADialogOverTheScreenTakesThePressFirst)
{
    int screenBack = 0;
    BackButton("ScreenBack", screenBack);
    ConfirmPopupWindow* confirm = GameWorld::Popups().OpenConfirm(u"確認", u"終了しますか？");
    ASSERT_NE(confirm, nullptr);
    // Gives the dialog time to open before the key is pressed.
    world.Run(0.5f);
    Press();
    EXPECT_EQ(screenBack, 0);
    world.Run(0.5f);
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 0) << "the dialog's cancel button closed it";
    Press();
    EXPECT_EQ(screenBack, 1);
}

TEST_F(AndroidBackKeyTest, AOneTimeButtonGetsTheKeyBackWhenItsConfirmationIsCancelled)
{
    int clicks = 0;
    AndroidBackKeyButton& back = BackButton("ScreenBack", clicks);
    // The click takes the one-time button off the stack and opens a dialog. Cancelling the dialog
    // must put the button back, which the second round proves by clicking it again.
    back.Button()->onClick.Add([] { GameWorld::Popups().OpenConfirm(u"確認", u"終了しますか？"); });
    for (int round = 1; round <= 2; ++round) {
        Press();
        EXPECT_EQ(clicks, round);
        ASSERT_EQ(GameWorld::Popups().CountWindows(), 1);
        world.Run(0.5f);
        Press(); // the confirmation's cancel
        world.Run(0.5f);
        EXPECT_EQ(GameWorld::Popups().CountWindows(), 0);
    }
    // Once its object goes, nothing of it stays on the stack.
    Press();
    // The button goes inactive while its third dialog is open, so the cancel that follows must not
    // put its id back on the stack.
    back.gameObject().SetActive(false);
    world.Run(0.5f);
    Press();
    world.Run(0.5f);
    const auto& ids = Manager().StackIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), back.GetInstanceID()), 0);
}

TEST_F(AndroidBackKeyTest, AnEventHandlerKeepsTheKeyAfterACancelledConfirmation)
{
    int events = 0;
    Handler(events);
    Press();
    EXPECT_EQ(events, 1);
    // Its action opened a confirmation; the player cancels it with the back key.
    GameWorld::Popups().OpenConfirm(u"確認", u"終了しますか？");
    world.Run(0.5f);
    // This press goes to the dialog, so events stays at 1; the next one reaches the handler again
    // and makes it 2.
    Press();
    world.Run(0.5f);
    EXPECT_EQ(events, 1);
    Press();
    EXPECT_EQ(events, 2);
}

} // namespace
} // namespace game::test
