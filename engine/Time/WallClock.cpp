/*
 * Answers Now() from a replaceable function, or from the system clock while that function is
 * empty.
 */
#include "Time/WallClock.h"

#include <memory>

namespace engine {
namespace {

std::function<WallClock::TimePoint()>& Source()
{
    static std::function<WallClock::TimePoint()> source;
    return source;
}

} // namespace

WallClock::TimePoint WallClock::Now() { return Source() ? Source()() : std::chrono::system_clock::now(); }

void WallClock::SetSource(std::function<TimePoint()> source) { Source() = std::move(source); }

void WallClock::SetFixed(TimePoint now)
{
    SetSource([now] { return now; });
}

// Leaves a fixed clock behind: one that was running stops at the shifted point.
void WallClock::Advance(std::chrono::system_clock::duration by) { SetFixed(Now() + by); }

} // namespace engine
