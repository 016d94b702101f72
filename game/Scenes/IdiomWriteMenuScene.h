#pragma once
// Scenes 440 and 442, the idiom writing menus: the title bar with the return and ranking buttons,
// the challenge button, the three difficulty tabs and the recycling list of practice blocks.
namespace engine {
class Scene;
}

namespace game {

class IdiomWriteMenuScene final {
public:
    static void BuildFour(engine::Scene scene);
    static void BuildThree(engine::Scene scene);
};

} // namespace game
