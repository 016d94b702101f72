#pragma once
// The crest picture of the family-crest quiz: sprite i is the picture numbered i + 1, the same file the
// result screen shows for that crest.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Sprites/Sprite.h"

#include <vector>

namespace engine {
class Image;
}

namespace game {

class FamilyCrestImageController final : public CustomBehaviour {
public:
    engine::Ref<engine::Image> image;
    std::vector<engine::SpritePtr> sprites;

    // Shows sprite index; an index without a sprite leaves the picture empty (with a log line).
    void SetCrest(int index);
};

} // namespace game
