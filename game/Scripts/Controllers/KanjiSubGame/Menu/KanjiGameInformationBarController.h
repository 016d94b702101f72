#pragma once
// The picture bar of the sub-game result and ranking screens: the sub-games' own picture, or the
// practice-menu picture for the games played from a menu of their own (the tour of Japan and the
// two idiom-writing games).
#include "Commons/Enums.h"
#include "Core/Behaviour.h"
#include "Core/Ref.h"
#include "Sprites/Sprite.h"

namespace engine {
class Image;
}

namespace game {

class KanjiGameInformationBarController final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    engine::SpritePtr subGameSprite;

    void Initialize(Enums::KanjiGameType kanjiGameType);
};

} // namespace game
