#pragma once
// The builder of scene 2, the title menu: the emblem and name, the menu buttons, the information button
// and the login-bonus popup template, over the game area of the banner layout.
namespace engine {
class Scene;
}

namespace game {

class TitleScene final {
public:
    static void Build(engine::Scene scene);
};

} // namespace game
