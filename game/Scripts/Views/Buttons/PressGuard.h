#pragma once
// For a button whose meaning changes when it is pressed (答え turning into パス): the press that
// follows at once would act on the new meaning, so a press counts only a short while after the last.
#include "Time/Time.h"

namespace game {

class PressGuard final {
public:
    static constexpr float Seconds = 0.4f;

    // Whether a press now counts; one that counts starts the next wait.
    bool Accept()
    {
        const float now = engine::Time::unscaledTime();
        if (pressed && now - pressedAt < Seconds)
            return false;
        pressed = true;
        pressedAt = now;
        return true;
    }

private:
    bool pressed = false;
    float pressedAt = 0;
};

} // namespace game
