#pragma once
// The one source of "now" for dates and times of day. Tests set it; the program reads the system clock.
#include <chrono>
#include <functional>

namespace engine {

class WallClock final {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // Replaces the source of now; an empty function restores the system clock.
    static void SetSource(std::function<TimePoint()> source);
    // A clock that stands at the given point until changed.
    static void SetFixed(TimePoint now);
    static void Advance(std::chrono::system_clock::duration by);
    static void Reset() { SetSource({}); }
};

} // namespace engine
