#pragma once
// Scene 430, AroundJapanMenu: the tour of Japan's menu. From the top: the title bar (return, ranking),
// the difficulty toggles, the challenge button, and the scrolling list of the 13 categories, each
// with its best score at the chosen difficulty.
namespace engine {
class Scene;
}

namespace game {

class AroundJapanMenuScene final {
public:
    static void Build(engine::Scene scene);
};

} // namespace game
