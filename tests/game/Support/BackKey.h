#pragma once
// The back key as a player gives it on a screen whose finish or return button asks first: each press
// is Escape down and up, then a wait past the key's press interval and the popup's animation.
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Core/Object.h"
#include "Input/Input.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace game::test {

inline void PressBackKey(GameWorld& world)
{
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    world.Frames(1);
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    world.Frames(1);
    world.headless.RunForRealtime(0.5f);
}

inline int OpenConfirms() { return static_cast<int>(engine::Object::FindObjectsOfType<ConfirmPopupWindow>().size()); }

// The back key opens the screen's confirmation, cancels it, and opens it again; the last one stays open.
inline void ExpectBackKeyAsksAgainAfterACancel(GameWorld& world, const std::string& screen)
{
    SCOPED_TRACE(screen);
    ASSERT_EQ(OpenConfirms(), 0);
    PressBackKey(world);
    ASSERT_EQ(OpenConfirms(), 1) << "the back key pressed the finish button";
    PressBackKey(world);
    ASSERT_EQ(OpenConfirms(), 0) << "the back key cancelled the confirmation";
    PressBackKey(world);
    EXPECT_EQ(OpenConfirms(), 1) << "the key came back after the cancel";
}

} // namespace game::test
