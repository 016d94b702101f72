#pragma once
// A calendar date and time of day, counted in 100-nanosecond ticks from 0001-01-01 00:00:00, with a kind
// that says whether it is local time, UTC or unspecified. Now() reads the engine's wall clock in local
// time (kind Local), so tests can set it. Comparisons look at the ticks only; arithmetic keeps the kind.
#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// LocalAmbiguousDst marks a local time in the hour that repeats when summer time ends; stored dates may
// carry it, and it is kept so that such a date is written back as it was read.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguousDst = 3 };

class DateTime final {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    DateTime() = default;
    // ArgumentOutOfRangeException for a field outside its calendar range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    // A wall-clock point as local date and time.
    static DateTime FromTimePoint(std::chrono::system_clock::time_point point);
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
    {
        return DateTime(Ticks(ticks), kind);
    }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    DateTime Date() const;
    std::int64_t TicksCount() const { return ticks.count(); }
    DateTimeKind Kind() const { return kind; }

    template <class Rep, class Period>
    DateTime operator+(std::chrono::duration<Rep, Period> span) const
    {
        return DateTime(ticks + std::chrono::duration_cast<Ticks>(span), kind);
    }
    template <class Rep, class Period>
    DateTime operator-(std::chrono::duration<Rep, Period> span) const
    {
        return DateTime(ticks - std::chrono::duration_cast<Ticks>(span), kind);
    }
    Ticks operator-(const DateTime& other) const { return ticks - other.ticks; }
    DateTime AddDays(double days) const { return *this + std::chrono::duration<double, std::ratio<86400>>(days); }
    DateTime AddSeconds(double seconds) const { return *this + std::chrono::duration<double>(seconds); }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

    // Custom format of "yyyy", "MM", "dd", "HH", "mm", "ss" and "fff"; other characters stay.
    std::u16string ToString(std::u16string_view format) const;

private:
    DateTime(Ticks value, DateTimeKind valueKind) : ticks(value), kind(valueKind) {}
    void Civil(int& year, int& month, int& day) const;

    Ticks ticks {0};
    DateTimeKind kind = DateTimeKind::Unspecified;
};

} // namespace game
