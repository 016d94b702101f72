#pragma once
// The ranking's rename window template: a dimmed screen under a window holding the handwritten name
// editor, an all-clear key beside the name, and Cancel and OK.
#include "Core/Template.h"

namespace engine {
class GameObject;
}

namespace game {

class NameEntryWindowPrefab final {
public:
    static constexpr float Width = 600;
    static constexpr float PadHeight = 380;

    static engine::Template Template();
    static void Build(engine::GameObject& root);
};

} // namespace game
