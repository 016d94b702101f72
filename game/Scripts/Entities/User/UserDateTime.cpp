#include "Entities/User/UserDateTime.h"

#include <ctime>
#include <cstdio>

#include "Text/Utf.h"
#include "Time/WallClock.h"

namespace game {

namespace {

using namespace std::chrono;

UserDateTime::Value Compose(int year, unsigned month, unsigned day, int hour, int minute, int second)
{
    const local_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    return UserDateTime::Value{date} + hours{hour} + minutes{minute} + seconds{second};
}

// Reads one to max digits at text[at...]; false when there are none.
bool ReadDigits(const std::u16string& text, std::size_t& at, std::size_t max, int& value)
{
    const std::size_t start = at;
    value = 0;
    while (at < text.size() && at - start < max && text[at] >= u'0' && text[at] <= u'9')
        value = value * 10 + (text[at++] - u'0');
    return at > start;
}

bool Expect(const std::u16string& text, std::size_t& at, char16_t separator)
{
    if (at >= text.size() || text[at] != separator)
        return false;
    ++at;
    return true;
}

} // namespace

UserDateTime::Value UserDateTime::MinValue() { return Compose(1, 1, 1, 0, 0, 0); }

UserDateTime::Value UserDateTime::Now()
{
    const auto now = engine::WallClock::Now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    const auto fraction = duration_cast<microseconds>(now - system_clock::from_time_t(whole));
    return Compose(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday),
                   local.tm_hour, local.tm_min, local.tm_sec) +
           fraction;
}

UserDateTime::Value UserDateTime::Parse(const std::u16string& text)
{
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const bool read = ReadDigits(text, at, 4, year) && Expect(text, at, u'/') && ReadDigits(text, at, 2, month) &&
                      Expect(text, at, u'/') && ReadDigits(text, at, 2, day) && Expect(text, at, u' ') &&
                      ReadDigits(text, at, 2, hour) && Expect(text, at, u':') && ReadDigits(text, at, 2, minute) &&
                      Expect(text, at, u':') && ReadDigits(text, at, 2, second) && at == text.size();
    if (!read || year < 1 || hour > 23 || minute > 59 || second > 59)
        return MinValue();
    const year_month_day date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                              std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok())
        return MinValue();
    return Compose(year, static_cast<unsigned>(month), static_cast<unsigned>(day), hour, minute, second);
}

std::u16string UserDateTime::Format(Value value)
{
    const local_days date = floor<days>(value);
    const year_month_day ymd{date};
    const hh_mm_ss time{floor<seconds>(value - date)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02u/%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return engine::ToUtf16(text);
}

std::chrono::local_days UserDateTime::Date(Value value) { return floor<days>(value); }

} // namespace game
