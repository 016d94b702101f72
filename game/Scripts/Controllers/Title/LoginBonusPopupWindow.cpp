/*
 * Fills the login popup from one block of rewards and the player's count of playing days. The day
 * index picks one reward, which decides the look of the cells and supplies the message, the amount
 * and the credit. Filling is therefore also the payment, and a second fill calls the credit again.
 * The maxim is independent of the reward.
 */
#include "Controllers/Title/LoginBonusPopupWindow.h"

#include "Controllers/Title/LoginBonusRewardCellController.h"
#include "Core/GameObject.h"
#include "Framework/DateTime.h"
#include "Framework/TextFormat.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/LoginBonus/LoginBonus.h"
#include "Models/LoginBonus/LoginRewardFiveDays.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace game {

void LoginBonusPopupWindow::Initialize()
{
    // The list must be loaded first, because SetMaxim reads maximList.
    LoadMaxim();
    SetMaxim();
}

void LoginBonusPopupWindow::LoadMaxim() { maximList = Maxims::Load(); }

void LoginBonusPopupWindow::SetMaxim()
{
    if (!maximText)
        return;
    const std::u16string text = maximList.DisplayText(DateTime::Today());
    maximText->SetText(text);
    maximText->gameObject().SetActive(!text.empty());
}

// Wraps by the block's real reward count: with a start of 6 and five rewards, day 8 gives 2 and
// day 13 gives 7 % 5 = 2. The empty test keeps the modulo from dividing by zero.
int LoginBonusPopupWindow::DayIndex(const LoginRewardFiveDays& block, std::int32_t userPlayingDays)
{
    const auto count = static_cast<std::int32_t>(block.LoginRewards().size());
    const std::int32_t offset = userPlayingDays - block.StartLoginDay();
    if (count == 0 || offset < 0)
        return 0;
    return offset % count;
}

void LoginBonusPopupWindow::SetGetLoginRewardFiveDays(const LoginRewardFiveDays& block, std::int32_t userPlayingDays)
{
    const int today = DayIndex(block, userPlayingDays);
    const auto& rewards = block.LoginRewards();
    // With today at 2, cells 0 to 2 show stamps, cells 0 and 1 are dimmed and cell 2 animates.
    // Cells beyond the rewards stay as they were.
    for (int k = 0; k < static_cast<int>(loginBonusRewardCells.size()); ++k) {
        LoginBonusRewardCellController* cell = loginBonusRewardCells[k].get();
        if (!cell || k >= static_cast<int>(rewards.size()))
            continue;
        cell->SetReward(rewards[k].GetReward());
        cell->SetDayCount(k + 1);
        cell->SetEnableStampIcon(k <= today);
        cell->SetEnableFilter(k < today);
        if (k == today)
            cell->PlayStampAnimator();
    }
    // An empty block gives index 0, which fails here, so nothing is credited.
    if (today < static_cast<int>(rewards.size()))
        SetGetLoginReward(rewards[today]);
}

void LoginBonusPopupWindow::SetGetLoginReward(const LoginReward& loginReward)
{
    SetMessage(loginReward.Message());
    SetGetReward(loginReward.GetReward());
    LoginBonus::Credit(UserDataManager::Instance(), loginReward);
}

void LoginBonusPopupWindow::SetMessage(const std::u16string& message)
{
    if (!messageText)
        return;
    // Text without the placeholder needs no user record; with it, a missing record counts as 0
    // days.
    if (message.find(u"{0}") == std::u16string::npos) {
        messageText->SetText(message);
        return;
    }
    const auto record = UserDataManager::Instance().UserData();
    messageText->SetText(TextFormat::Format(message, record ? record->PlayingDays() : 0));
}

void LoginBonusPopupWindow::SetGetReward(const Reward& reward)
{
    if (gerRewardNumText)
        gerRewardNumText->SetText(TextFormat::Format(u"×{0}", reward.RewardNum()));
}

} // namespace game
