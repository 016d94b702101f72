#pragma once
// Scene 202, ScoreRanking: the title, the category bar with its switch keys, the five rows, the
// return or finish button, the how-to page, and a canvas above for the rename window.
namespace engine {
class Scene;
}

namespace game {

class ScoreRankingScene final {
public:
    static void Build(engine::Scene scene);
};

} // namespace game
