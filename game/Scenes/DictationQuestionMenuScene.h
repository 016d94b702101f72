#pragma once
// Scene 4, DictationQuestionMenu: the title bar, the player's totals (tests taken, right-answer rate
// with its bar, coins) and the buttons of the total, write and read tests, the review menu and the
// ranking.
namespace engine {
class Scene;
}

namespace game {

class DictationQuestionMenuScene final {
public:
    static void Build(engine::Scene scene);
};

} // namespace game
