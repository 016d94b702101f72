#pragma once
// Scene 801, the developer question menu: four buttons under the title bar.
namespace engine {
class Scene;
}

namespace game {

class DebugQuestionTopMenuScene final {
public:
    static void Build(engine::Scene scene);
};

} // namespace game
