/*
 * Keeps the frame clocks in one shared state that BeginFrame moves forward, counting a negative
 * delta as zero.
 */
#include "Time/Time.h"

namespace engine {

Time::State& Time::state()
{
    static State current;
    return current;
}

void Time::BeginFrame(double realDeltaSeconds)
{
    State& s = state();
    const double delta = realDeltaSeconds < 0 ? 0 : realDeltaSeconds;
    ++s.frameCount;
    s.unscaledDeltaTime = delta;
    s.deltaTime = delta * s.timeScale;
    s.time += s.deltaTime;
    s.unscaledTime += delta;
    s.realtime += delta;
}

} // namespace engine
