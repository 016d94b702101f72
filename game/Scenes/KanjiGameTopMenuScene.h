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
    // The start-table entries of the three games entered through their practice menus (the tour of
    // Japan 430, four- and three-character idiom writing 440 and 442); each is available once its
    // menu scene is registered.
    static void RegisterPracticeMenus();
};

} // namespace game
