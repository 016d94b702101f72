/*
 * Checks the game's own fade controller in a booted headless world: the immediate fades and the
 * block, then the tweened fades and what happens to calls made while one runs. An immediate call
 * takes effect at once, while a tween holds the controller until its time has passed. Until then
 * immediate fades are dropped, a second tweened fade only gets its callback, and a block changes
 * the colour but not the course of the alpha.
 */
#include "Controllers/Overlay/ImageFadeController.h"
#include "Core/GameObject.h"
#include "Time/Time.h"
#include "UI/Image.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class ImageFadeControllerTest : public testing::Test {
protected:
    void SetUp() override { world.BootToTitle(); }

    // Both helpers go through the running game, so they can be used only after SetUp has booted
    // it.
    static ImageFadeController& fade() { return GameWorld::Fade(); }
    static engine::Color color() { return fade().fadeImage->color(); }

    GameWorld world;
};

TEST_F(ImageFadeControllerTest, ImmediateFadesAndTheBlock)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because none of the lambdas in the table captures
        // anything.
        void (*act)(ImageFadeController&);
        bool shown;
        engine::Color color;
    };
    const Case cases[] = {
        {"fade out", [](ImageFadeController& f) { f.FadeOut(); }, true, engine::Color::black()},
        {"fade out white ignores the colour's alpha",
            [](ImageFadeController& f) { f.FadeOut(engine::Color(1, 1, 1, 0.2f)); }, true, engine::Color::white()},
        {"block", [](ImageFadeController& f) { f.BlockAlpha(); }, true, engine::Color::clear()},
        {"unblock",
            [](ImageFadeController& f) {
                f.BlockAlpha();
                f.UnblockAlpha();
            },
            false, engine::Color::clear()},
        {"fade in",
            [](ImageFadeController& f) {
                f.FadeOut();
                f.FadeIn();
            },
            false, engine::Color::black()},
    };
    for (const Case& c : cases) {
        // Uncovers the screen before each case; otherwise the cover left by "fade out" would carry
        // over into the cases after it.
        fade().FadeIn();
        c.act(fade());
        EXPECT_EQ(fade().IsFadeOut(), c.shown) << c.name;
        // The colour matters only while the image is shown, so the colours listed for "unblock"
        // and "fade in" are not compared.
        if (c.shown) {
            EXPECT_EQ(color(), c.color) << c.name;
        }
    }
}

TEST_F(ImageFadeControllerTest, TweenedFadeOutRunsOnGameTimeAndCallsBackAfterClearingItsFlag)
{
    bool called = false;
    fade().FadeOut(0.5f, engine::Color::white(), [&] {
        called = true;
        EXPECT_FALSE(fade().isInFade()) << "the callback may start the next fade";
    });
    // The fade counts as out from its first moment, although the alpha is still 0 and nothing is
    // covered yet.
    EXPECT_TRUE(fade().IsFadeOut());
    EXPECT_EQ(color().a, 0);
    // One real second is twice the length of the fade, so a tween on real time would have finished
    // here. The scale is static and is set back to 1 below, or the tween would never end.
    engine::Time::SetTimeScale(0);
    world.headless.RunForRealtime(1);
    EXPECT_FALSE(called) << "game time stands still";
    engine::Time::SetTimeScale(1);
    world.Run(0.6f);
    EXPECT_TRUE(called);
    EXPECT_EQ(color(), engine::Color::white());
    EXPECT_TRUE(fade().IsFadeOut());
}

TEST_F(ImageFadeControllerTest, SecondTweenedFadeOnlyCallsBackAtOnce)
{
    int fadeInDone = 0;
    int secondDone = 0;
    fade().FadeIn(0.3f, engine::Color::black(), [&] { ++fadeInDone; });
    // The callback runs inside this call, before any frame, and the fade-out itself is not carried
    // out.
    fade().FadeOut(0.3f, [&] { ++secondDone; });
    EXPECT_EQ(secondDone, 1);
    fade().FadeOut();
    fade().FadeIn();
    EXPECT_TRUE(fade().IsFadeOut()) << "immediate fades are dropped while a tween runs";
    world.Run(0.4f);
    EXPECT_EQ(fadeInDone, 1);
    EXPECT_FALSE(fade().IsFadeOut()) << "the running fade-in ends uncovered";
}

// The tween starts white, with red at 1, and the block sets the clear colour, with red at 0.
// Afterwards red is still 0 while the alpha is above 0 again, so the tween writes only the alpha.
// If it wrote the whole colour, red would be back at 1.
TEST_F(ImageFadeControllerTest, BlockDuringATweenKeepsOnlyTheTweensAlpha)
{
    fade().FadeOut(0.4f, engine::Color::white(), nullptr);
    world.Run(0.1f);
    fade().BlockAlpha();
    world.Run(0.1f);
    const engine::Color now = color();
    EXPECT_EQ(now.r, 0);
    EXPECT_GT(now.a, 0);
}

} // namespace
} // namespace game::test
