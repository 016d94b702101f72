#pragma once
// The game splits text into text elements through the engine's one service.
#include "Text/TextElements.h"

namespace game {

using engine::TextElements;

} // namespace game
