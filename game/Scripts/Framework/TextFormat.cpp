/*
 * Fills composite format strings by scanning for items, formatting the chosen argument and padding
 * the result. A number with a format is first turned into a Decimal, a digit string with a decimal
 * exponent, so that rounding, padding and grouping work on text for integers and reals alike. A
 * letter with up to two digits goes to Standard; any other format is parsed into a Picture and
 * applied. Both round before they read digits and decide on the minus sign last, since rounding
 * can move the exponent or leave zero.
 */
#include "Framework/TextFormat.h"

#include "Framework/FormatException.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace game {

namespace {

// A number as decimal digits: value = 0.d1d2d3... x 10^exponent; no leading zeros.
struct Decimal {
    bool negative = false;
    // Empty means zero. Trailing zeros are dropped as well, so 1200 is "12" with exponent 4.
    std::string digits;
    int exponent = 0;

    bool IsZero() const { return digits.empty(); }

    // Keeps `decimals` digits after the point, rounding half away from zero.
    void Round(int decimals)
    {
        // The number of leading digits that survive: 1.25 is "125" with exponent 1, so one decimal
        // keeps 2 digits, and the dropped '5' turns "12" into "13".
        const int keep = exponent + decimals;
        if (keep >= static_cast<int>(digits.size()))
            return;
        // The first digit lies more than one place below the last one kept, so it cannot round up
        // and the value becomes zero.
        if (keep < 0) {
            digits.clear();
            return;
        }
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            // Carries through trailing nines. 9.99 to one decimal keeps "99", which becomes "00";
            // the '1' put in front and the raised exponent make it 10.
            int i = keep - 1;
            for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
                digits[static_cast<std::size_t>(i)] = '0';
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++exponent;
            }
        }
        // If no digit is left, npos + 1 wraps to 0 and the erase does nothing.
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty())
            exponent = 0;
    }

    // Digits before the point (at least minimum of them, zero-padded) and after it.
    std::string IntegerDigits(int minimum) const
    {
        std::string out;
        // Positions past the stored digits are the dropped trailing zeros, so "12" with exponent 4
        // gives "1200". An exponent of zero or less gives no digits, only the padding.
        for (int i = 0; i < exponent; ++i)
            out += i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
        if (static_cast<int>(out.size()) < minimum)
            out.insert(0, static_cast<std::size_t>(minimum) - out.size(), '0');
        return out;
    }

    std::string FractionDigits(int count) const
    {
        std::string out;
        for (int i = 0; i < count; ++i) {
            // A negative position is a zero between the point and the first digit: 0.05 is "5"
            // with exponent -1, so two places read '0' and then '5'.
            const int at = exponent + i;
            out += at >= 0 && at < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(at)] : '0';
        }
        return out;
    }
};

Decimal FromInteger(bool negative, std::uint64_t magnitude)
{
    Decimal d;
    d.negative = negative;
    if (magnitude != 0) {
        d.digits = std::to_string(magnitude);
        // Must be taken before the trailing zeros are erased, as it counts all the integer digits.
        d.exponent = static_cast<int>(d.digits.size());
        d.digits.erase(d.digits.find_last_not_of('0') + 1);
    }
    return d;
}

Decimal FromReal(double value, int precision)
{
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0)
        return d;
    char buffer[64];
    // Scientific notation yields exactly `precision` significant digits, one of them before the
    // point, hence the minus one.
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
    for (const char* p = buffer; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits += *p;
    // The printed exponent assumes one digit before the point and Decimal none, so it grows by
    // one: 1.5 prints e+00 and is stored as "15" with exponent 1.
    d.exponent = std::atoi(std::strchr(buffer, 'e') + 1) + 1;
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

bool IsNumber(const TextFormat::Argument& a) { return a.kind != TextFormat::Argument::Kind::Text; }

bool IsInteger(const TextFormat::Argument& a)
{
    return a.kind == TextFormat::Argument::Kind::Integer || a.kind == TextFormat::Argument::Kind::Unsigned;
}

Decimal ToDecimal(const TextFormat::Argument& a)
{
    using Kind = TextFormat::Argument::Kind;
    switch (a.kind) {
    case Kind::Integer:
        // Negating in unsigned arithmetic keeps the lowest 64-bit value defined, whose magnitude
        // does not fit the signed type.
        return FromInteger(a.integer < 0,
            a.integer < 0 ? 0 - static_cast<std::uint64_t>(a.integer) : static_cast<std::uint64_t>(a.integer));
    case Kind::Unsigned: return FromInteger(false, a.unsignedValue);
    case Kind::Float: return FromReal(a.real, 7);
    default: return FromReal(a.real, 15);
    }
}

std::string Grouped(const std::string& digits)
{
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: in "1234567"
        // before the '2' and before the '5'.
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[static_cast<std::size_t>(i)];
    }
    return out;
}

std::u16string Ascii(const std::string& text) { return {text.begin(), text.end()}; }

// "D4", "F1", "N0", "G": a letter and an optional count of up to two digits.
bool IsStandard(std::u16string_view format)
{
    if (format.empty() || format.size() > 3)
        return false;
    const char16_t letter = format[0];
    if (!((letter >= u'A' && letter <= u'Z') || (letter >= u'a' && letter <= u'z')))
        return false;
    return std::all_of(format.begin() + 1, format.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// The format must have passed IsStandard, which leaves only digits after the letter for ParseInt
// to read.
std::u16string Standard(const TextFormat::Argument& a, std::u16string_view format)
{
    // Clears the ASCII case bit, so "f1" and "F1" are the same format.
    const char16_t letter = static_cast<char16_t>(format[0] & ~0x20);
    const bool counted = format.size() > 1;
    const int count = counted ? ValueText::ParseInt(format.substr(1)) : 0;
    Decimal d = ToDecimal(a);
    std::string out;
    switch (letter) {
    case u'D':
        if (!IsInteger(a))
            throw FormatException("Format specifier was invalid.");
        // At least one digit, so that zero shows as "0". The count covers digits and not the sign:
        // -5 under D3 is "-005".
        out = d.IntegerDigits(std::max(count, 1));
        break;
    case u'F':
    case u'N': {
        const int decimals = counted ? count : 2;
        d.Round(decimals);
        out = d.IntegerDigits(1);
        if (letter == u'N')
            out = Grouped(out);
        if (decimals > 0)
            out += '.' + d.FractionDigits(decimals);
        break;
    }
    case u'G':
        // Without a count the default text is used, which for an enum argument can be its name
        // instead of its number.
        if (!counted)
            return a.text;
        // Rounds to significant digits, since the exponent cancels out inside Round: 123.456 under
        // G2 keeps "12" and prints 120.
        d.Round(count - d.exponent);
        out = d.IntegerDigits(1);
        // Reads the size and exponent after rounding, so only the digits that remain below the
        // point are shown and no trailing zeros appear.
        if (const std::string fraction = d.FractionDigits(std::max(0, static_cast<int>(d.digits.size()) - d.exponent));
            !fraction.empty())
            out += '.' + fraction;
        break;
    default: throw FormatException("Format specifier was invalid.");
    }
    // A value rounded to zero loses its sign: -0.04 under F1 is "0.0".
    if (d.negative && !d.IsZero())
        out.insert(out.begin(), '-');
    return Ascii(out);
}

// A custom numeric format: literal text around a run of "0", "#", "," and "." placeholders.
struct Picture {
    std::u16string prefix, suffix;
    // The minimums force zeros to be shown, maximumFraction is the place rounded to, and scale
    // counts divisions by 1000.
    int integerPlaces = 0, minimumInteger = 0, minimumFraction = 0, maximumFraction = 0, scale = 0;
    bool grouping = false;

    explicit Picture(std::u16string_view format)
    {
        const auto isPlace = [](char16_t c) { return c == u'0' || c == u'#' || c == u'.' || c == u','; };
        std::size_t first = 0;
        Literal(format, first, prefix, isPlace);
        std::u16string_view body = format.substr(first);
        std::size_t last = body.find_last_of(u"0#.,");
        std::u16string_view rest = last == std::u16string_view::npos ? body : body.substr(last + 1);
        body = last == std::u16string_view::npos ? std::u16string_view() : body.substr(0, last + 1);
        std::size_t at = 0;
        // The stop test never fires here, so the whole rest is read as literal text with its
        // quotes and escapes resolved.
        Literal(rest, at, suffix, [](char16_t) { return false; });
        ReadPlaces(body);
    }

    template <class Stop>
    static void Literal(std::u16string_view text, std::size_t& i, std::u16string& out, Stop stop)
    {
        while (i < text.size() && !stop(text[i])) {
            const char16_t c = text[i++];
            if (c == u'\'' || c == u'"') {
                const std::size_t end = text.find(c, i);
                if (end == std::u16string_view::npos)
                    throw FormatException("Cannot find a matching quote character.");
                out += text.substr(i, end - i);
                i = end + 1;
            } else if (c == u'\\' && i < text.size()) {
                // A backslash makes the next character literal, even a placeholder or a quote.
                out += text[i++];
            } else {
                out += c;
            }
        }
    }

    void ReadPlaces(std::u16string_view body)
    {
        const std::size_t point = body.find(u'.');
        const std::u16string_view whole = body.substr(0, point);
        int trailingCommas = 0;
        bool seenZero = false;
        for (char16_t c : whole) {
            if (c == u',') {
                ++trailingCommas;
                continue;
            }
            // A comma counts as grouping only once a further place follows it. In "#,0" the '0'
            // turns grouping on and clears the count.
            if (trailingCommas > 0 && integerPlaces > 0)
                grouping = true;
            trailingCommas = 0;
            if (c != u'0' && c != u'#')
                continue;
            ++integerPlaces;
            seenZero = seenZero || c == u'0';
            // Every place from the first '0' onwards is mandatory, so "0#" shows at least two
            // digits.
            if (seenZero)
                ++minimumInteger;
        }
        // Commas left over after the last place each divide by 1000 instead of grouping.
        scale = integerPlaces > 0 ? trailingCommas : 0;
        if (point == std::u16string_view::npos)
            return;
        int place = 0;
        for (char16_t c : body.substr(point + 1)) {
            if (c != u'0' && c != u'#')
                continue;
            ++place;
            // The last '0' sets the minimum, so "0.0#" shows one or two decimals and "0.#0" always
            // two.
            if (c == u'0')
                minimumFraction = place;
        }
        maximumFraction = place;
    }

    std::u16string Apply(Decimal d) const
    {
        // Scaling comes before rounding so that the scaled value is what gets rounded: under "0,",
        // 1500 goes from exponent 4 to 1 and shows as 2.
        d.exponent -= 3 * scale;
        d.Round(maximumFraction);
        std::string out = d.IntegerDigits(minimumInteger);
        if (grouping)
            out = Grouped(out);
        std::string fraction = d.FractionDigits(maximumFraction);
        // Drops zeros that only '#' places asked for: 1.5 under "0.0#" has the fraction "50" and
        // shows "1.5".
        while (static_cast<int>(fraction.size()) > minimumFraction && fraction.back() == '0')
            fraction.pop_back();
        if (!fraction.empty())
            out += '.' + fraction;
        std::u16string text = prefix + Ascii(out) + suffix;
        // The sign goes before the prefix, not between the prefix and the digits.
        if (d.negative && !d.IsZero())
            text.insert(text.begin(), u'-');
        return text;
    }
};

// Positive alignment pads on the left and negative on the right. Width is counted in UTF-16 code
// units, and longer text is returned whole.
std::u16string Aligned(std::u16string text, int alignment)
{
    const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
    if (text.size() >= width)
        return text;
    if (alignment > 0)
        return std::u16string(width - text.size(), u' ') + text;
    return text + std::u16string(width - text.size(), u' ');
}

int ReadNumber(std::u16string_view format, std::size_t& i)
{
    const std::size_t start = i;
    while (i < format.size() && format[i] >= u'0' && format[i] <= u'9')
        ++i;
    // At least one digit is required; the limit of six keeps the value well inside the range of
    // ParseInt.
    if (i == start || i - start > 6)
        throw FormatException();
    return ValueText::ParseInt(format.substr(start, i - start));
}

void SkipSpaces(std::u16string_view format, std::size_t& i)
{
    while (i < format.size() && format[i] == u' ')
        ++i;
}

} // namespace

// Bool and character arguments are of kind Text and so ignore the format. An enum is of kind
// Integer: it shows its default text without a format and its number under one such as "D2".
std::u16string TextFormat::FormatValue(const Argument& argument, std::u16string_view format)
{
    if (format.empty() || !IsNumber(argument))
        return argument.text;
    if (IsStandard(format))
        return Standard(argument, format);
    return Picture(format).Apply(ToDecimal(argument));
}

std::u16string TextFormat::FormatList(std::u16string_view format, std::span<const Argument> arguments)
{
    std::u16string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char16_t c = format[i++];
        if (c == u'}') {
            // A closing brace outside an item is accepted only when doubled.
            if (i >= format.size() || format[i] != u'}')
                throw FormatException();
            out += u'}';
            ++i;
            continue;
        }
        if (c != u'{') {
            out += c;
            continue;
        }
        if (i < format.size() && format[i] == u'{') {
            out += u'{';
            ++i;
            continue;
        }
        const int index = ReadNumber(format, i);
        SkipSpaces(format, i);
        int alignment = 0;
        if (i < format.size() && format[i] == u',') {
            ++i;
            SkipSpaces(format, i);
            // The minus is consumed here because ReadNumber takes digits only.
            const bool left = i < format.size() && format[i] == u'-';
            i += left ? 1 : 0;
            alignment = ReadNumber(format, i) * (left ? -1 : 1);
            SkipSpaces(format, i);
        }
        std::u16string_view itemFormat;
        if (i < format.size() && format[i] == u':') {
            // The item format runs to the first '}', so it cannot contain one, not even in quotes.
            const std::size_t end = format.find(u'}', ++i);
            if (end == std::u16string_view::npos)
                throw FormatException();
            itemFormat = format.substr(i, end - i);
            i = end;
        }
        if (i >= format.size() || format[i] != u'}')
            throw FormatException();
        ++i;
        if (index >= static_cast<int>(arguments.size()))
            throw FormatException("Index (zero based) must be greater than or equal to zero and less than the size of "
                                  "the argument list.");
        // For 2.25, "{0,5:F1}" formats "2.3" and pads it to "  2.3".
        out += Aligned(FormatValue(arguments[static_cast<std::size_t>(index)], itemFormat), alignment);
    }
    return out;
}

} // namespace game
