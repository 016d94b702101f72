#pragma once
// Moves a root object (with its children) into the scene that is active now, so that it dies with
// that scene. (The engine's public scene API has no such move; this goes through its scene system.)
namespace engine {
class GameObject;
}

namespace game {

class ActiveSceneMover final {
public:
    static void MoveToActiveScene(engine::GameObject& root);
};

} // namespace game
