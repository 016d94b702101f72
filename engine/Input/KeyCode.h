#pragma once
// Keys the game asks about. Escape is also what the phone's back key and the mouse's back button send.
namespace engine {

enum class KeyCode { None, Escape, Return, Backspace, Space, LeftArrow, RightArrow, UpArrow, DownArrow, C, L, S };

} // namespace engine
