#pragma once
// The builder of scene 400, the sub-game menu: the title bar with the return and ranking buttons,
// the totals panel, and the scrolling list of the 22 game cells.
namespace engine {
class Scene;
}

namespace game {

class KanjiGameTopMenuScene final {
public:
    static constexpr int CellCount = 22;
    static void Build(engine::Scene scene);
};

} // namespace game
