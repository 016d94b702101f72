#pragma once
// Puts the game into an engine: the scene builders, the overlay and popup templates, the placeholder
// pictures and sounds, the screen's paper colour and the start-up hook. The program and the tests call
// Install before booting scene "Boot".
namespace engine {
class Engine;
}

namespace game {

class GameScenes final {
public:
    static void Install(engine::Engine& engine);
};

} // namespace game
