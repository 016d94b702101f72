#pragma once
// The window announcing that an achievement has unlocked a sub-game, with the game's picture.
#include "Controllers/Commons/UI/Popup/OkPopupWindow.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace game {

class Achievement;

class ReleaseKanjiGamePopupWindow : public OkPopupWindow {
public:
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Image> gameImage;
    // Indexed by the sub-game type.
    std::vector<std::shared_ptr<engine::Sprite>> gameSprites;

    void Initialize() override {}
    // The game is the achievement reward's number.
    void SetAchievement(const Achievement& achievement);
    void SetSprite(int gameType);
    void SetMessage(const std::u16string& message);
};

} // namespace game
