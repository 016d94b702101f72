#pragma once
// The handwriting pad's layout on an object the screen has sized and placed: a dark board taking the
// pointer, its clear and recognise buttons at the board's lower edge, and the root object its
// strokes are drawn under (outside every canvas, seen through the main camera). The screen then
// calls initializeNative and registers its handlers.
namespace engine {
class GameObject;
}

namespace game {

class FreeHand;

class FreeHandPrefab final {
public:
    static constexpr float ButtonWidth = 150;
    static constexpr float ButtonHeight = 64;
    static constexpr float ButtonMargin = 12;

    // Builds the pad on the object; returns it.
    static FreeHand& Build(engine::GameObject& pad);
};

} // namespace game
