// The countdown's text counts whole hours past a day.
#include "Views/TimeCounter.h"

#include <gtest/gtest.h>

#include <chrono>

namespace game::test {
namespace {
using namespace std::chrono_literals;

TEST(TimeCounterTest, TheTextShowsTotalHoursMinutesAndSeconds)
{
    // Part seconds are cut off, not rounded, so 24h - 500ms reads 23:59:59. Hours don't wrap at 24
    // and may take three digits, as in 100:01:05, and a negative time left reads as zero.
    const struct {
        std::chrono::milliseconds left;
        std::u16string text;
    } cases[] = {
        {0ms, u"00:00:00"},
        {999ms, u"00:00:00"},
        {59s, u"00:00:59"},
        {24h - 500ms, u"23:59:59"},
        {24h, u"24:00:00"},
        {100h + 1min + 5s, u"100:01:05"},
        {-5s, u"00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeCounter::FormatLeft(std::chrono::duration_cast<DateTime::Ticks>(c.left)), c.text)
            << c.left.count();
}

} // namespace
} // namespace game::test
