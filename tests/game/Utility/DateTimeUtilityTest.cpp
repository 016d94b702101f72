/*
 * Pins the stored date form, four-digit year to seconds with a space between date and time, by
 * writing dates and reading them back. Reading is strict, and near misses raise FormatException.
 * The last test drives DateTime::Now through the replaceable wall clock.
 */
#include "Utility/DateTimeUtility.h"
#include "Framework/FormatException.h"
#include "Time/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>

namespace game {
namespace {

TEST(DateTimeUtilityTest, WritesThePatternAndReadsItBack)
{
    const DateTime march(2026, 3, 5, 7, 8, 9);
    EXPECT_EQ(DateTimeUtility::DateParseJson(march), u"2026-03-05 07:08:09");
    EXPECT_EQ(DateTimeUtility::JsonParseDate(u"2026-03-05 07:08:09"), march);
    for (const DateTime& date : {DateTime(1, 1, 1), DateTime(2024, 2, 29, 23, 59, 59), DateTime(9999, 12, 31, 12)})
        EXPECT_EQ(DateTimeUtility::JsonParseDate(DateTimeUtility::DateParseJson(date)), date);
}

TEST(DateTimeUtilityTest, TheFormDoesNotFollowTheLocale)
{
    const char* before = std::setlocale(LC_ALL, nullptr);
    // A later setlocale call may overwrite the returned text, so the name is copied before the
    // switch and can be restored afterwards.
    const std::string saved = before ? before : "C";
    if (!std::setlocale(LC_ALL, "ja_JP.UTF-8"))
        std::setlocale(LC_ALL, "C.UTF-8");
    EXPECT_EQ(DateTimeUtility::DateParseJson(DateTime(2026, 12, 26, 15, 4, 5)), u"2026-12-26 15:04:05");
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(DateTimeUtilityTest, OtherFormsAreFormatErrors)
{
    // Covers empty text, wrong separators, a missing zero, outer spaces, values out of range such
    // as 30 February or hour 24, and full-width digits.
    for (const char16_t* text : {u"", u"2026/03/05 07:08:09", u"2026-03-05T07:08:09", u"2026-3-05 07:08:09",
             u" 2026-03-05 07:08:09", u"2026-03-05 07:08:09 ", u"2026-02-30 07:08:09", u"2026-03-05 24:00:00",
             u"2026-13-05 07:08:09", u"２０２６-03-05 07:08:09"})
        EXPECT_THROW(DateTimeUtility::JsonParseDate(text), FormatException);
}

TEST(DateTimeUtilityTest, NowFollowsTheInjectedClock)
{
    const DateTime before = DateTime::Now();
    engine::WallClock::SetFixed(std::chrono::system_clock::now());
    const DateTime fixed = DateTime::Now();
    engine::WallClock::Advance(std::chrono::hours(25));
    EXPECT_EQ(DateTime::Now() - fixed, std::chrono::hours(25));
    EXPECT_GE(fixed, before);
    // The clock is shared by the whole process, so a fixed time left in place would reach later
    // tests.
    engine::WallClock::Reset();
    EXPECT_EQ(DateTime(2026, 3, 5, 7, 8, 9).AddDays(1).Date(), DateTime(2026, 3, 6));
    EXPECT_EQ(DateTime(2026, 3, 5, 7, 8, 9, 42).ToString(u"yyyy/MM/dd HH:mm:ss.fff"), u"2026/03/05 07:08:09.042");
}

} // namespace
} // namespace game
