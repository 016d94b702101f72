/*
 * Converts between calendar fields and a single tick count, and prints the fields as text. The
 * constructor checks the fields, gets a day number from DaysFromCivil and adds the time of day;
 * Civil reverses the day part for the year, month and day getters. Time-of-day getters need only
 * remainders and divisions of the ticks. ToString calls these getters through a token table.
 */
#include "Framework/DateTime.h"

#include "Framework/ArgumentOutOfRangeException.h"
#include "Time/WallClock.h"

#include <algorithm>
#include <ctime>

namespace game {

namespace {

constexpr std::int64_t ticksPerSecond = 10'000'000;
constexpr std::int64_t ticksPerDay = ticksPerSecond * 86400;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t unixEpochDays = 719162;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last in its year.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0: 1 March gives 0 and 1 January gives 306. The -3 wraps
    // in unsigned arithmetic, and the sum still comes out right.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 0001-01-01 the result is 306 - 719468 = -719162, which unixEpochDays brings to 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Pads with zeros but never cuts: 7 in width 2 gives "07", while 123 in width 2 stays "123". The
// value must not be negative.
void Append(std::u16string& out, int value, int width)
{
    std::u16string digits;
    for (int i = 0; i < width || value > 0; ++i, value /= 10)
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
    out += digits;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    // The month range comes before DaysInMonth, which would otherwise index outside its table.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw ArgumentOutOfRangeException("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + unixEpochDays;
    const std::int64_t seconds = hour * 3600 + minute * 60 + second;
    ticks = Ticks(days * ticksPerDay + seconds * ticksPerSecond + millisecond * 10'000LL);
}

DateTime DateTime::Now() { return FromTimePoint(engine::WallClock::Now()); }

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point point)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(point);
    std::tm local {};
    localtime_r(&seconds, &local);
    // time_t holds whole seconds, so the remainder is kept here and added back as ticks below.
    const auto fraction = point - std::chrono::system_clock::from_time_t(seconds);
    // The C library may report a leap second as 60, which the constructor would reject, so it is
    // held at 59.
    const DateTime civil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
        std::min(local.tm_sec, 59));
    // The constructor leaves the kind Unspecified, so the value is rebuilt with kind Local.
    return DateTime(civil.ticks + std::chrono::duration_cast<Ticks>(fraction), DateTimeKind::Local);
}

void DateTime::Civil(int& year, int& month, int& day) const
{
    // Shifts the day number to count from 0000-03-01, the start of the March-based years. Zero
    // ticks give 306, which the steps below turn into year 1, month 1, day 1.
    const std::int64_t z = ticks.count() / ticksPerDay - unixEpochDays + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days before dividing by 365, so the last day of a leap
    // year does not spill into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February get back the year that DaysFromCivil took from them.
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

int DateTime::Year() const
{
    int y, m, d;
    Civil(y, m, d);
    return y;
}

int DateTime::Month() const
{
    int y, m, d;
    Civil(y, m, d);
    return m;
}

int DateTime::Day() const
{
    int y, m, d;
    Civil(y, m, d);
    return d;
}

int DateTime::Hour() const { return static_cast<int>(ticks.count() % ticksPerDay / (3600 * ticksPerSecond)); }
int DateTime::Minute() const
{
    return static_cast<int>(ticks.count() % (3600 * ticksPerSecond) / (60 * ticksPerSecond));
}
int DateTime::Second() const { return static_cast<int>(ticks.count() % (60 * ticksPerSecond) / ticksPerSecond); }
int DateTime::Millisecond() const { return static_cast<int>(ticks.count() % ticksPerSecond / 10'000); }

DateTime DateTime::Date() const { return DateTime(Ticks(ticks.count() - ticks.count() % ticksPerDay), kind); }

std::u16string DateTime::ToString(std::u16string_view format) const
{
    struct Token {
        std::u16string_view text;
        int (DateTime::*field)() const;
        int width;
    };
    static constexpr Token tokens[] = {
        {u"yyyy", &DateTime::Year, 4},
        {u"MM", &DateTime::Month, 2},
        {u"dd", &DateTime::Day, 2},
        {u"HH", &DateTime::Hour, 2},
        {u"mm", &DateTime::Minute, 2},
        {u"ss", &DateTime::Second, 2},
        {u"fff", &DateTime::Millisecond, 3},
    };
    std::u16string out;
    for (std::size_t i = 0; i < format.size();) {
        bool matched = false;
        // Matching is case-sensitive, which separates "MM" for months from "mm" for minutes. No
        // token begins another, so the table order does not affect the result.
        for (const Token& token : tokens) {
            if (format.substr(i, token.text.size()) == token.text) {
                Append(out, (this->*token.field)(), token.width);
                i += token.text.size();
                matched = true;
                break;
            }
        }
        // A character that starts no token is copied as it stands, so "yyyy/MM" for March 2024
        // gives "2024/03".
        if (!matched)
            out += format[i++];
    }
    return out;
}

} // namespace game
