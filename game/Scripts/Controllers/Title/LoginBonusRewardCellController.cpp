#include "Controllers/Title/LoginBonusRewardCellController.h"

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "Entities/User/Reward.h"
#include "Framework/TextFormat.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace game {

void RewardCellController::SetReward(const Reward& reward)
{
    if (reward.RewardKind() == Reward::Kind::Coin && iconImage && coinIconSprite)
        iconImage->SetSprite(coinIconSprite);
    if (numText)
        numText->SetText(TextFormat::Format(u"×{0}", reward.RewardNum()));
}

void LoginBonusRewardCellController::SetDayCount(int count)
{
    if (dayCountText)
        dayCountText->SetText(TextFormat::Format(u"{0}日目", count));
}

void LoginBonusRewardCellController::SetEnableStampIcon(bool value)
{
    if (stampIconImage)
        stampIconImage->gameObject().SetActive(value);
}

void LoginBonusRewardCellController::SetEnableFilter(bool value)
{
    if (filterImage)
        filterImage->gameObject().SetActive(value);
}

void LoginBonusRewardCellController::PlayStampAnimator()
{
    // Unseen until its animation brings it in.
    if (stampIconImage) {
        engine::Color color = stampIconImage->color();
        color.a = 0;
        stampIconImage->SetColor(color);
    }
    WaitAction(StampDelay, [this] {
        if (stampAnimator)
            stampAnimator->SetTrigger("Run");
    });
}

} // namespace game
