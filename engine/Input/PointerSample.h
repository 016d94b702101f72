#pragma once
// One change of the pointer within a frame, in the order it happened; the event system replays them.
#include "Math/Vector2.h"

namespace engine {

enum class PointerAction { Down, Move, Up };

struct PointerSample {
    PointerAction action = PointerAction::Move;
    Vector2 position; // screen pixels, origin at the bottom left
};

} // namespace engine
