/*
 * Checks that the clock can be fixed, moved on by hand and returned to system time.
 */
#include "Time/WallClock.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace std::chrono;

namespace {

TEST(WallClockTest, TestsCanFixAndAdvanceNowThenRestoreTheSystemClock)
{
    const WallClock::TimePoint fixed = sys_days(year(2024) / 3 / 1) + hours(23) + minutes(59);
    WallClock::SetFixed(fixed);
    EXPECT_EQ(WallClock::Now(), fixed);
    // From 23:59 this crosses midnight into the next day.
    WallClock::Advance(minutes(2));
    EXPECT_EQ(WallClock::Now(), fixed + minutes(2));
    WallClock::Reset();
    EXPECT_LT(abs(WallClock::Now() - system_clock::now()), seconds(5));
}

} // namespace
