/*
 * Checks how the frame clock counts scaled and unscaled time, and that a new engine starts it
 * afresh.
 */
#include "Time/Time.h"
#include "Headless/HeadlessEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(TimeTest, ScaledAndUnscaledClocksAdvanceWithTheFrame)
{
    HeadlessEngine headless(0.5f);
    headless.Step(2);
    Time::SetTimeScale(0.5f);
    headless.Step();
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
    // Two frames of 0.5 s at scale 1 and one at scale 0.5 give 2 * 0.5 + 0.25 = 1.25 s.
    EXPECT_FLOAT_EQ(Time::time(), 1.25f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.5f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.5f);
    Time::SetTimeScale(0);
    // Ten seconds make 20 frames of 0.5 s, so the count goes from 3 to 23.
    headless.RunFor(10);
    EXPECT_FLOAT_EQ(Time::time(), 1.25f);
    EXPECT_EQ(Time::frameCount(), 23);
}

TEST(TimeTest, ANewEngineStartsFromZero)
{
    {
        // The scope ends this engine before the next one starts.
        HeadlessEngine first;
        Time::SetTimeScale(3);
        first.Step(5);
    }
    HeadlessEngine second;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Time::time(), 0);
}

} // namespace
