#pragma once
// The builder of scene 101, the help screen: the title bar with the return button and, below it,
// the area the manual's web view covers, over the game area of the banner layout.
namespace engine {
class Scene;
}

namespace game {

class HelpScene final {
public:
    static void Build(engine::Scene scene);
};

} // namespace game
