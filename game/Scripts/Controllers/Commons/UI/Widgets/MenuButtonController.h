#pragma once
// A menu button of the sub-game and idiom menus showing a text, a number, or a star, crown, lock or
// sub-menu icon. The lock switches the button off; any other face switches it on again.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Sprites/Sprite.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

class MenuButtonController : public CustomBehaviour {
public:
    engine::Ref<engine::Image> targetIconImage;
    engine::Ref<engine::Text> targetText;
    engine::SpritePtr starSprite;
    engine::SpritePtr crownSprite;
    engine::SpritePtr lockSprite;
    engine::SpritePtr subMenuSprite;
    engine::Ref<engine::Button> button;

    void SetText(const std::u16string& text);
    void SetNumber(int number);
    void SetStarIcon() { ShowIcon(starSprite, true); }
    void SetCrownIcon() { ShowIcon(crownSprite, true); }
    void SetLockIcon() { ShowIcon(lockSprite, false); }
    // The icon's picture becomes the sub-menu's; whether it shows and the button stay as they were.
    void SetSubMenu();

protected:
    void Awake() override;

private:
    void ShowIcon(const engine::SpritePtr& sprite, bool buttonEnabled);
    void HideText();
    void SetButtonEnabled(bool enabled);
};

} // namespace game
