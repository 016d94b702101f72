/*
 * Runs a once-a-second countdown as a coroutine. StartCountDown replaces the running routine. The
 * routine reads the clock and targetTime anew on each pass, so a changed target counts from the
 * next tick, and it calls back after showing zero.
 */
#include "Views/TimeCounter.h"

#include "Routines/Wait.h"
#include "UI/Text.h"

#include <chrono>
#include <cstdio>

namespace game {

std::u16string TimeCounter::FormatLeft(DateTime::Ticks left)
{
    // The cast drops fractions: 59.9 seconds left reads 00:00:59, and 90061 seconds reads
    // 25:01:01. A negative span reads as zero.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    const long long total = seconds < 0 ? 0 : seconds;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return engine::ToUtf16(text);
}

void TimeCounter::StartCountDown(std::function<void()> callback)
{
    StopRoutine(routine);
    routine = StartRoutine(CountDownRoutine(std::move(callback)));
}

engine::Routine TimeCounter::CountDownRoutine(std::function<void()> callback)
{
    bool waited = false;
    for (DateTime now = DateTime::Now(); now < targetTime; now = DateTime::Now()) {
        if (viewText)
            viewText->SetText(FormatLeft(targetTime - now));
        co_await engine::Wait::RealSeconds(1);
        waited = true;
    }
    if (viewText)
        viewText->SetText(FormatLeft({}));
    // A target already reached calls back from the next frame, never from inside StartCountDown.
    if (!waited)
        co_await engine::Wait::NextFrame();
    if (callback)
        callback();
}

} // namespace game
