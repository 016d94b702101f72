#pragma once
// The colour a multi-graphic button tints its graphics with in a state: the state's colour of the
// block times its multiplier, opaque black for a state outside the block.
#include "UI/Selectable.h"

#include <vector>

namespace game {

engine::Color ButtonStateColor(const engine::ColorBlock& colors, engine::Selectable::SelectionState state);

} // namespace game
