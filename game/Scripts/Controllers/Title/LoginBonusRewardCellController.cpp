/*
 * Draws one reward and, for the login bonus, the state of its day. The setters change separate
 * parts and skip those that are not assigned. The stamp is switched on by one call and animated by
 * another, which first makes it transparent.
 */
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

// The stamp is its picture with everything its animation moves.
engine::GameObject* LoginBonusRewardCellController::StampObject() const
{
    // The animator's object comes first, so that switching it also switches the parts below it;
    // the bare picture is the fallback.
    if (stampAnimator)
        return &stampAnimator->gameObject();
    return stampIconImage ? &stampIconImage->gameObject() : nullptr;
}

void LoginBonusRewardCellController::SetEnableStampIcon(bool value)
{
    if (engine::GameObject* stamp = StampObject())
        stamp->SetActive(value);
}

void LoginBonusRewardCellController::SetEnableFilter(bool value)
{
    if (filterImage)
        filterImage->gameObject().SetActive(value);
}

void LoginBonusRewardCellController::PlayStampAnimator()
{
    // Unseen until its animation brings it in.
    if (engine::GameObject* stamp = StampObject()) {
        for (auto* graphic : stamp->GetComponentsInChildren<engine::Graphic>()) {
            engine::Color color = graphic->color();
            // Only alpha changes, so the tint survives.
            color.a = 0;
            graphic->SetColor(color);
        }
    }
    // The trigger waits 0.2 seconds, and the animator is tested when the action runs, not when it
    // is queued.
    WaitAction(StampDelay, [this] {
        if (stampAnimator)
            stampAnimator->SetTrigger("Run");
    });
}

} // namespace game
