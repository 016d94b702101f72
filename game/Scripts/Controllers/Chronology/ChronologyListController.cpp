/*
 * Fills a recycling scroll by answering its request for a row number with the data of that row.
 * Awake takes the row count from the achievement table, OnPostSetupItems subscribes and sizes the
 * scroll, and OnUpdateItem joins the table row with the entry found in the loaded record. Awake
 * has to run before the setup, since a max of 0 gives a list of no height.
 */
#include "Controllers/Chronology/ChronologyListController.h"

#include "Controllers/Chronology/ChronologyCellController.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Data/File/User/UserAchievements2.h"
#include "Entities/User/Achievement.h"
#include "Managers/Component/SceneComponentManager.h"
#include "Views/Scroll/InfiniteScroll.h"

namespace game {

// The scene builds the scroll disabled; InitializeList enables it once the record is loaded.
void ChronologyListController::Awake()
{
    max = static_cast<int>(Achievement::AchievementList().size());
}

void ChronologyListController::LoadUserAchievement()
{
    userAchievement = SceneComponentManager::Instance().Get<UserAchievements2>()->Get();
}

void ChronologyListController::SetEnableInfiniteScroll(bool value)
{
    if (infiniteScroll)
        infiniteScroll->SetEnabled(value);
}

void ChronologyListController::ResetList()
{
    if (infiniteScroll)
        infiniteScroll->Restart();
}

// Linear search that skips null entries. The record owns the result, so use it at once and do not
// keep it across LoadUserAchievement.
const UserAchievement2::AttainData2* ChronologyListController::FindAttainData(int index) const
{
    for (const auto& entry : userAchievement->attainDataList)
        if (entry && entry->attainAchievementIndex == index)
            return entry.get();
    return nullptr;
}

void ChronologyListController::OnPostSetupItems()
{
    if (!infiniteScroll)
        return;
    // Dropping the earlier subscription first keeps a restart from updating each row twice.
    infiniteScroll->onUpdateItem.Remove(updateItemListener);
    updateItemListener = infiniteScroll->onUpdateItem.Add(
        *this, [this](int index, engine::GameObject& item) { OnUpdateItem(index, item); });
    engine::RectTransform& list = infiniteScroll->rectTransform();
    // The content must be as tall as all rows together: 43 rows of 100 units make 4300. The width
    // stays.
    list.SetSizeDelta({list.sizeDelta().x, infiniteScroll->itemScale() * static_cast<float>(max)});
    infiniteScroll->SetShowPositionIndex(0);
}

void ChronologyListController::OnUpdateItem(int itemCount, engine::GameObject& item)
{
    auto* cell = item.GetComponentInChildren<ChronologyCellController>(true);
    // An item asked for a row outside the table, such as -1 or max, is hidden; it is shown again
    // once it gets a valid row.
    if (itemCount < 0 || itemCount >= max || !cell) {
        item.SetActive(false);
        return;
    }
    item.SetActive(true);
    cell->SetData(Achievement::AchievementList()[itemCount], FindAttainData(itemCount));
}

} // namespace game
