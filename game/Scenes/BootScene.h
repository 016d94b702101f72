#pragma once
// Scene 1, Boot: a paper-white screen whose controller brings the system up and moves on to Title.
namespace engine {
class Scene;
}

namespace game {

class BootScene final {
public:
    static void Build(engine::Scene scene);
};

} // namespace game
