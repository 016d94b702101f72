#pragma once
// One finger on the screen; the mouse's left button is finger 0.
#include "Math/Vector2.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position; // screen pixels, origin at the bottom left
    Vector2 deltaPosition; // since the last frame
    TouchPhase phase = TouchPhase::Ended;
    int tapCount = 1;
};

} // namespace engine
