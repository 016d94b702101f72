#pragma once
// Builds scene 402, the sub-game ranking.
namespace engine {
class Scene;
}

namespace game {

class KanjiGameRankingScene final {
public:
    static void Build(engine::Scene scene);
};

} // namespace game
