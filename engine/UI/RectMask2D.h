#pragma once
// Clips the object's children (drawing and raycasts) to its rectangle, with no graphic of its own.
#include "Core/Behaviour.h"

namespace engine {

class RectMask2D final : public Behaviour {};

} // namespace engine
