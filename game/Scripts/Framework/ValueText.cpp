/*
 * Turns numbers into their default text and parses numbers and booleans back from text. Integers
 * are parsed digit by digit with their own overflow test, while reals are first checked and
 * rewritten as a plain C literal, so strtod and strtof see only accepted forms. Going the other
 * way, floats and doubles share one routine that differs only in the number of significant digits.
 * Text of the wrong shape throws FormatException and numbers too large throw OverflowException.
 */
#include "Framework/ValueText.h"

#include "Framework/FormatException.h"
#include "Framework/OverflowException.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace game {

namespace {

bool IsWhite(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

std::u16string_view Trimmed(std::u16string_view text)
{
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    // Trailing NUL characters are dropped together with white space; leading ones are kept and
    // make the parse fail.
    while (!text.empty() && (IsWhite(text.back()) || text.back() == u'\0'))
        text.remove_suffix(1);
    return text;
}

// Shared by the two integer parses: sign, then decimal digits only.
template <class Int>
Int ParseInteger(std::u16string_view text)
{
    text = Trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    if (text.empty())
        throw FormatException();
    // Accumulate towards the negative side, which holds one more value.
    Int value = 0;
    // Only noted here, so that a bad character later in the text still gives FormatException
    // rather than OverflowException.
    bool overflow = false;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9')
            throw FormatException();
        const Int digit = c - u'0';
        // Tests before multiplying, so the signed arithmetic never overflows. For 32 bits at
        // -214748364, digit 8 passes and reaches the minimum exactly, while digit 9 has the limit
        // -214748363 and fails.
        if (value < (std::numeric_limits<Int>::min() + digit) / 10)
            overflow = true;
        else
            value = value * 10 - digit;
    }
    // The minimum has no positive counterpart, so "2147483648" overflows an int while
    // "-2147483648" is accepted.
    if (overflow || (!negative && value == std::numeric_limits<Int>::min()))
        throw OverflowException();
    return negative ? value : -value;
}

// Digits with an optional point, thousands separators before it and an exponent; the symbols
// "Infinity", "-Infinity" and "NaN" as the invariant culture writes them.
std::string FloatLiteral(std::u16string_view text)
{
    text = Trimmed(text);
    std::string out;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        out += static_cast<char>(text[i++]);
    const std::u16string_view rest = text.substr(i);
    // The symbols must match in exact case; either sign may stand before them.
    if (rest == u"Infinity" || rest == u"NaN")
        return out + (rest == u"NaN" ? "nan" : "inf");
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= u'0' && c <= u'9') {
            out += static_cast<char>(c);
            digits = true;
        } else if (c == u',' && !point && digits) {
            // Separators are skipped wherever they fall between the first digit and the point;
            // group sizes are not checked, so "1,2,3" reads as 123.
            continue;
        } else if (c == u'.' && !point) {
            out += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        throw FormatException();
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
            out += static_cast<char>(text[i++]);
        const std::size_t start = i;
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
            out += static_cast<char>(text[i]);
        if (i == start)
            throw FormatException();
    }
    if (i != text.size())
        throw FormatException();
    return out;
}

// General format with the given significant digits, in the runtime's style ("1.5", "1E+08").
std::u16string General(double value, int precision)
{
    if (std::isnan(value))
        return u"NaN";
    if (std::isinf(value))
        return value > 0 ? u"Infinity" : u"-Infinity";
    // Also catches negative zero, which therefore shows no sign.
    if (value == 0)
        return u"0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
    // Read back from the printed text, so a carry from rounding, as when nines become 10, is
    // already counted.
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    std::string text;
    // With precision 7, 0.0001 stays in fixed notation and 0.00001 becomes "1E-05"; at the upper
    // end 1000000 is fixed and 10000000 becomes "1E+07".
    if (exponent > -5 && exponent < precision) {
        std::snprintf(buffer, sizeof buffer, "%.*f", precision - 1 - exponent, value);
        text = buffer;
        // Zeros are trimmed only behind a point, otherwise "1000000" would shrink to "1".
        if (text.find('.') != std::string::npos) {
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.')
                text.pop_back();
        }
    } else {
        // Copied out first because the buffer is reused for the exponent below.
        std::string mantissa(buffer, std::strchr(buffer, 'e'));
        if (mantissa.find('.') != std::string::npos) {
            mantissa.erase(mantissa.find_last_not_of('0') + 1);
            if (mantissa.back() == '.')
                mantissa.pop_back();
        }
        std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text = mantissa + buffer;
    }
    return ValueText::FromAscii(text);
}

} // namespace

std::u16string ValueText::FromInteger(std::int64_t value) { return FromAscii(std::to_string(value)); }

std::u16string ValueText::FromUnsigned(std::uint64_t value) { return FromAscii(std::to_string(value)); }

std::u16string ValueText::FromFloat(float value) { return General(value, 7); }

std::u16string ValueText::FromDouble(double value) { return General(value, 15); }

std::int32_t ValueText::ParseInt(std::u16string_view text) { return ParseInteger<std::int32_t>(text); }

std::int64_t ValueText::ParseLong(std::u16string_view text) { return ParseInteger<std::int64_t>(text); }

double ValueText::ParseDouble(std::u16string_view text)
{
    const std::string literal = FloatLiteral(text);
    // The C parsers set errno on failure but do not clear it on success, so an old ERANGE would be
    // mistaken for a new one.
    errno = 0;
    const double value = std::strtod(literal.c_str(), nullptr);
    // Infinity must be tested too: a result too small may also report ERANGE and is returned as it
    // is, and a literal "Infinity" sets no error.
    if (errno == ERANGE && std::isinf(value))
        throw OverflowException();
    return value;
}

float ValueText::ParseFloat(std::u16string_view text)
{
    const std::string literal = FloatLiteral(text);
    errno = 0;
    // Parses straight to float, since going through double would round twice.
    const float value = std::strtof(literal.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value))
        throw OverflowException();
    return value;
}

bool ValueText::ParseBool(std::u16string_view text)
{
    text = Trimmed(text);
    // The lambda copies the view, so it has to come after the trimming. Only ASCII letters are
    // folded.
    auto equalsIgnoringCase = [text](std::u16string_view word) {
        if (text.size() != word.size())
            return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            const char16_t c = text[i] >= u'a' && text[i] <= u'z' ? text[i] - 32 : text[i];
            const char16_t w = word[i] >= u'a' && word[i] <= u'z' ? word[i] - 32 : word[i];
            if (c != w)
                return false;
        }
        return true;
    };
    if (equalsIgnoringCase(u"True"))
        return true;
    if (equalsIgnoringCase(u"False"))
        return false;
    throw FormatException("String was not recognized as a valid Boolean.");
}

} // namespace game
