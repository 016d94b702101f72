#include "Controllers/Overlay/OverlayLoadingIndicatorController.h"
#include "Core/GameObject.h"
#include "Managers/OverlayUIManager.h"
#include "Time/Time.h"
#include "UI/Graphic.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

TEST(OverlayLoadingIndicatorControllerTest, TurnsWhileGameTimeIsStopped)
{
    GameWorld world;
    world.BootToTitle();
    OverlayLoadingIndicatorController& indicator = OverlayUIManager::Instance().F().Indicator();
    EXPECT_FALSE(indicator.gameObject().activeSelf());
    indicator.Show();
    ASSERT_FALSE(indicator.dots.empty());
    engine::Time::SetTimeScale(0);
    world.Frames(1);
    const float before = indicator.dots[0]->color().a;
    world.headless.RunForRealtime(0.25f);
    EXPECT_NE(indicator.dots[0]->color().a, before);
    indicator.Hide();
    EXPECT_FALSE(indicator.gameObject().activeSelf());
}

} // namespace
} // namespace game::test
