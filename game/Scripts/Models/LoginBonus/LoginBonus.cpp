/*
 * Pays one login reward into the player record, refusing the payment when there is no record or
 * the reward is not coins.
 */
#include "Models/LoginBonus/LoginBonus.h"

#include "Framework/GameLog.h"
#include "Managers/UserDataManager/UserDataManager.h"

namespace game {

bool LoginBonus::Credit(UserDataManager& manager, const LoginReward& reward)
{
    const std::shared_ptr<UserData2> record = manager.UserData();
    if (!record)
        return false;
    if (reward.GetReward().RewardKind() != Reward::Kind::Coin) {
        GameLog::Error(u"login bonus of reward kind {0} is not paid",
            static_cast<std::int32_t>(reward.GetReward().RewardKind()));
        return false;
    }
    record->coin += reward.GetReward().RewardNum();
    // Copying the playing-day count makes IsDue false until the count changes, so a day is not
    // paid twice.
    record->loginRewardGotPlayingDays = record->playingDays;
    manager.Renew(record);
    return true;
}

} // namespace game
