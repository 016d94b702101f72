/*
 * Packs the fields of a fixed-width date text into one integer, so that comparing two keys
 * compares the dates. The layout is checked first, then the digits, then the calendar ranges, and
 * a failure at any stage gives 0. No valid date gives 0, because the year must be at least 1.
 */
#include "Data/File/RankingTimeKey.h"

#include <array>

namespace game {

namespace {

// Does no bounds check: Of has already fixed the length at 19. Signs and spaces are refused like
// any other non-digit.
bool ReadNumber(const std::u16string& text, std::size_t at, std::size_t digits, int& value)
{
    value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
        value = value * 10 + (text[i] - u'0');
    }
    return true;
}

// The month must already be 1 to 12; Of tests that earlier in the same condition.
int DaysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[static_cast<std::size_t>(month - 1)];
}

} // namespace

std::int64_t RankingTimeKey::Of(const std::u16string& text)
{
    // Positions of the separators in "yyyy-MM-dd HH:mm:ss".
    if (text.size() != 19 || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' || text[13] != u':' ||
        text[16] != u':')
        return 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day) ||
        !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) || !ReadNumber(text, 17, 2, second))
        return 0;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return 0;
    // "2024-02-29 13:05:09" gives 20240229130509, too large for 32 bits, hence the cast before the
    // first multiplication.
    return ((((static_cast<std::int64_t>(year) * 100 + month) * 100 + day) * 100 + hour) * 100 + minute) * 100 +
           second;
}

} // namespace game
