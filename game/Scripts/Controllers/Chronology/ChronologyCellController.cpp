/*
 * Writes one achievement into the widgets of its row, skipping those that are not assigned.
 */
#include "Controllers/Chronology/ChronologyCellController.h"

#include "Core/GameObject.h"
#include "Entities/User/Achievement.h"
#include "UI/Text.h"

namespace game {

void ChronologyCellController::SetData(const Achievement& achievement, const UserAchievement2::AttainData2* attainData)
{
    if (achievementText)
        achievementText->SetText(achievement.Description());
    if (rewardText)
        rewardText->SetText(achievement.Reward().RewardDescription());
    if (attainIconObj)
        attainIconObj->SetActive(attainData != nullptr);
    // The empty text matters because rows are reused: without it a row would keep the date of the
    // achievement it showed before.
    if (attainDateTimeText)
        attainDateTimeText->SetText(attainData ? attainData->AttainDateTime().ToString(u"yyyy/MM/dd") : u"");
}

} // namespace game
