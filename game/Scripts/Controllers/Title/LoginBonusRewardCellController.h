#pragma once
// A reward picture with its count, and the login bonus's day cell built on it: the day caption, the
// stamp with its "Run" animation and the dimming filter over days already past.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Sprites/Sprite.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class Reward;

class RewardCellController : public CustomBehaviour {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> numText;
    engine::SpritePtr coinIconSprite;

    // A coin reward shows the coin picture; other kinds keep the template's picture.
    void SetReward(const Reward& reward);
};

class LoginBonusRewardCellController final : public RewardCellController {
public:
    static constexpr float StampDelay = 0.2f;

    engine::Ref<engine::Image> stampIconImage;
    engine::Ref<engine::Animator> stampAnimator;
    engine::Ref<engine::Text> dayCountText;
    engine::Ref<engine::Image> filterImage;

    void SetDayCount(int count);
    void SetEnableStampIcon(bool value);
    void SetEnableFilter(bool value);
    void PlayStampAnimator();

private:
    engine::GameObject* StampObject() const;
};

} // namespace game
