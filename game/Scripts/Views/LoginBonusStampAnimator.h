#pragma once
// Sits on the login-bonus stamp with its animator: the stamp clip's event at the moment the stamp
// lands plays the stamp sound.
#include "Animation/IAnimationEventHandler.h"
#include "Framework/CustomBehaviour.h"

#include <string>

namespace game {

class LoginBonusStampAnimator final : public CustomBehaviour, public engine::IAnimationEventHandler {
public:
    static inline const std::string PushStampEvent = "OnStampAnimatorPushStamp";

    void OnStampAnimatorPushStamp();
    void OnAnimationEvent(const std::string& functionName) override;
};

} // namespace game
