#pragma once
// The rank pictures of the ranking rows: medals for the first three ranks, drawn by us unless a
// picture "Textures/Ranking/rank_icon_<rank>" is packaged.
#include "Sprites/Sprite.h"

#include <vector>

namespace game {

class RankIcons final {
public:
    static constexpr int Count = 3;
    static std::vector<engine::SpritePtr> Icons();
};

} // namespace game
