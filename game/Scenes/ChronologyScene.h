#pragma once
// The builder of scene 102, the achievements and coins screen: the totals, the rewarded video and
// ad-hiding block, and the recycling list of the achievements, over the game area of the banner layout.
#include "Core/Template.h"

namespace engine {
class Scene;
}

namespace game {

class ChronologyScene final {
public:
    static void Build(engine::Scene scene);
    // One achievement row.
    static engine::Template RowTemplate();
};

} // namespace game
