/*
 * Turns a fixed-width date text into a DateTime. The shape is checked first, then each field is
 * read from its fixed position, and the DateTime constructor judges whether the numbers form a
 * real date.
 */
#include "Utility/DateTimeUtility.h"

#include "Framework/ArgumentOutOfRangeException.h"
#include "Framework/FormatException.h"

namespace game {

namespace {

// The caller must have checked the length, since text is indexed without a bounds test. ASCII
// digits alone pass, so a sign, a space or a full-width digit throws.
int Digits(std::u16string_view text, std::size_t at, std::size_t count)
{
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            throw FormatException("String was not recognized as a valid DateTime.");
        value = value * 10 + (text[i] - u'0');
    }
    return value;
}

} // namespace

DateTime DateTimeUtility::JsonParseDate(std::u16string_view date)
{
    // "yyyy-MM-dd HH:mm:ss": separators at 4, 7, 10, 13 and 16.
    if (date.size() != 19 || date[4] != u'-' || date[7] != u'-' || date[10] != u' ' || date[13] != u':' ||
        date[16] != u':')
        throw FormatException("String was not recognized as a valid DateTime.");
    // A well-shaped text can still hold a value such as month 13, so the range error is turned
    // into the one exception type that callers expect.
    try {
        return DateTime(Digits(date, 0, 4), Digits(date, 5, 2), Digits(date, 8, 2), Digits(date, 11, 2),
            Digits(date, 14, 2), Digits(date, 17, 2));
    } catch (const ArgumentOutOfRangeException&) {
        throw FormatException("The DateTime represented by the string is not supported in calendar.");
    }
}

} // namespace game
