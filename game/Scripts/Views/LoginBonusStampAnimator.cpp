/*
 * Plays a stamp sound when an animation event arrives under the expected name; events with other
 * names are ignored.
 */
#include "Views/LoginBonusStampAnimator.h"

#include "Managers/Resources/AudioManager.h"

namespace game {

void LoginBonusStampAnimator::OnStampAnimatorPushStamp()
{
    AudioManager::Instance().PlaySE(SEResourcesManager::SEKey::Type::se_stamp);
}

void LoginBonusStampAnimator::OnAnimationEvent(const std::string& functionName)
{
    if (functionName == PushStampEvent)
        OnStampAnimatorPushStamp();
}

} // namespace game
