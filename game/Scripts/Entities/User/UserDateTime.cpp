/*
 * Converts between date-time texts and DateTime. Parse walks the text once with a shared position
 * that ReadDigits and Expect move forward, and its && chain stops at the first part that does not
 * match. Calendar checks follow only when the whole text was read.
 */
#include "Entities/User/UserDateTime.h"

#include "Commons/Const.h"

namespace game {

namespace {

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

bool ValidDay(int year, int month, int day)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day >= 1 && day <= (month == 2 && leap ? 29 : days[month - 1]);
}

} // namespace

DateTime UserDateTime::Parse(const std::u16string& text)
{
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The last test refuses trailing characters: "2024/3/5 7:08:09" is read, the same text with a
    // space after it is not.
    const bool read = ReadDigits(text, at, 4, year) && Expect(text, at, u'/') && ReadDigits(text, at, 2, month) &&
        Expect(text, at, u'/') && ReadDigits(text, at, 2, day) && Expect(text, at, u' ') &&
        ReadDigits(text, at, 2, hour) && Expect(text, at, u':') && ReadDigits(text, at, 2, minute) &&
        Expect(text, at, u':') && ReadDigits(text, at, 2, second) && at == text.size();
    // The month range must be tested before ValidDay, which indexes its table with month - 1.
    // Together these tests keep the DateTime constructor below from throwing.
    if (!read || year < 1 || month < 1 || month > 12 || !ValidDay(year, month, day) || hour > 23 || minute > 59 ||
        second > 59)
        return DateTime();
    return DateTime(year, month, day, hour, minute, second);
}

std::u16string UserDateTime::Format(const DateTime& value) { return value.ToString(Const::cDateTimeToStringFormat); }

} // namespace game
