/*
 * Shows the loading overlay, sets the game's time scale to zero and checks that its dots still
 * turn on real time. The brightest dot is located before and after a quarter of a second, and the
 * distance between the two indices is the movement. Hiding the overlay must make its object
 * inactive again.
 */
#include "Controllers/Overlay/OverlayLoadingIndicatorController.h"
#include "Core/GameObject.h"
#include "Managers/OverlayUIManager.h"
#include "Time/Time.h"
#include "UI/Graphic.h"
#include "game/Support/GameWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>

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
    const std::size_t count = indicator.dots.size();
    ASSERT_GT(count, 3u);
    const auto brightest = [&] {
        std::size_t lit = 0;
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_GE(indicator.dots[i]->color().a, 0.2f - 1e-4f) << i;
            EXPECT_LE(indicator.dots[i]->color().a, 1.0f) << i;
            if (indicator.dots[i]->color().a > indicator.dots[lit]->color().a)
                lit = i;
        }
        return lit;
    };
    const std::size_t before = brightest();
    world.headless.RunForRealtime(0.25f); // ten dots a second: the light moves on two or three
    // Count is added first because the indices are unsigned and the light may pass the end: with
    // 12 dots, from 11 to 1 gives (1 + 12 - 11) % 12 = 2.
    EXPECT_THAT((brightest() + count - before) % count, testing::AnyOf(2u, 3u));
    indicator.Hide();
    EXPECT_FALSE(indicator.gameObject().activeSelf());
}

} // namespace
} // namespace game::test
