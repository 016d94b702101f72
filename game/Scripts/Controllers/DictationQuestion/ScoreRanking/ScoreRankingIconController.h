#pragma once
// The rank picture of a ranking row: the picture of its rank while one exists, else none.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Sprites/Sprite.h"

#include <vector>

namespace engine {
class Image;
}

namespace game {

class ScoreRankingIconController : public CustomBehaviour {
public:
    engine::Ref<engine::Image> rankIconImage;
    std::vector<engine::SpritePtr> icons;

    void SetRankingIcon(int index);
};

} // namespace game
