#pragma once
// The scene's background picture: the player's chosen background in every scene, or the scene's own
// (key) while the setting is 0. A picture named with "tiling_BG" is tiled, any other stretched.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Managers/Resources/BackgroundResourcesManager.h"

namespace engine {
class Image;
}

namespace game {

class BackgroundImageController : public CustomBehaviour {
public:
    using BGKeyType = BackgroundResourcesManager::BGKey::Type;

    engine::Ref<engine::Image> backgroundImage;
    BGKeyType key = BGKeyType::default_;
    BGKeyType bgType = BGKeyType::default_;

    void ReLoad();
    void LoadBackground() { LoadBackground(key, true); }
    // Loads targetKey when isCompel, or while the player has chosen no background of their own.
    void LoadBackground(BGKeyType targetKey, bool isCompel);

protected:
    void Start() override { ReLoad(); }
};

} // namespace game
