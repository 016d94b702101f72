/*
 * Rebuilds the current achievement record from the previous format, turning each moment into text.
 */
#include "Entities/User/UserAchievement2.h"

#include "Entities/User/UserAchievement.h"

namespace game {

void UserAchievement2::ConvertToPreviousFormatUserData(const UserAchievement& srcData)
{
    attainDataList.Clear();
    // Dropping null entries is harmless, as each entry carries its own index.
    for (const auto& attain : srcData.attainDataList)
        if (attain)
            attainDataList.Add(std::make_shared<AttainData2>(attain->attainAchievementIndex, attain->attainDateTime));
}

} // namespace game
