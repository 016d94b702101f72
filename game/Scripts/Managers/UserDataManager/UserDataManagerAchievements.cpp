// The coin popup and the achievement walk of UserDataManager.
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Entities/User/Achievement.h"
#include "Framework/GameLog.h"
#include "Framework/Storage/File/StorageLog.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Utility/AnalyticsUtility.h"

#include <algorithm>

namespace game {
namespace {

// Null while the overlay manager or its parts do not exist; callers then carry on without a popup.
OverlayPopupContainer* Popups()
{
    const OverlayUIManager* overlay = OverlayUIManager::LastInstance();
    OverlayUIManagerFunctions* parts = overlay ? overlay->FOrNull() : nullptr;
    return parts ? &parts->Popup() : nullptr;
}

// A row already in the record is turned down before its condition is evaluated, so it cannot be
// reached twice. Null entries in the list are skipped.
bool IsNewlyReached(const UserAchievement2& record, int index)
{
    const auto& list = record.attainDataList;
    for (int i = 0; i < list.Count(); ++i)
        if (list[i] && list[i]->attainAchievementIndex == index)
            return false;
    return Achievement::AchievementList()[index].IsAttain();
}

// Changes the record in memory only; the caller has to save it.
void StoreReached(UserAchievement2& record, int index)
{
    record.attainDataList.Add(std::make_shared<UserAchievement2::AttainData2>(index, DateTime::Now()));
}

int TableLength() { return static_cast<int>(Achievement::AchievementList().size()); }

} // namespace

GetCoinPopupWindow* UserDataManager::ShowGetCoinPopup(
    int getCoin, const std::u16string& message, bool isAdd, std::function<void(bool)> callback)
{
    // Added before the window opens, so the balance shown includes the grant: with 100 held and 30
    // granted, the popup gets 30 and 130.
    if (isAdd)
        AddCoin(getCoin);
    OverlayPopupContainer* popups = Popups();
    if (!popups) {
        // Without an overlay there is no close event to wait for, so the walk runs now and
        // callback may have been called before this returns.
        CheckAchievement(std::move(callback), 0);
        return nullptr;
    }
    GetCoinPopupWindow* window = popups->OpenGetCoin(getCoin, nfUserData->coin);
    if (!message.empty())
        window->SetMessage(message);
    window->OnCloseEvent.Add(*this, [this, callback] { CheckAchievement(callback, 0); });
    return window;
}

// Works as a loop that pauses at each popup. If rows 2 and 5 are newly reached and both open
// popups, the walk from 0 handles row 2 and returns; closing its popup resumes at 3 and handles
// row 5; closing that one resumes at 6, finds nothing more and calls callback with true.
void UserDataManager::CheckAchievement(std::function<void(bool)> callback, int startIndex)
{
    GameLog::Log(u"CheckAchievement:startIndex ={0}", startIndex);
    if (IsAchievementRecordUnreadable()) {
        StoreReachedUnpaid(startIndex);
    } else {
        const auto record = nfUserAchievements->Get();
        for (int i = std::max(startIndex, 0); i < TableLength(); ++i) {
            if (!IsNewlyReached(*record, i))
                continue;
            StoreReached(*record, i);
            // Saved before the reward is paid, so a stop between the two steps leaves the row
            // unpaid instead of letting it be paid again.
            nfUserAchievements->Save(record);
            OverlayPopupWindow* popup = OpenRewardPopup(i);
            AnalyticsUtility::ReportAchievementUnlocked(
                i, nfUserData->playingDays, nfUserData->coin, nfUserData->mile);
            if (popup) {
                popup->OnCloseEvent.Add(*this, [this, callback, i] { CheckAchievement(callback, i + 1); });
                // The close handler now owns the rest of the walk; going on here would open
                // several popups at once and call callback too early.
                return;
            }
        }
    }
    if (callback)
        callback(startIndex > 0);
}

// Pays row index and opens its popup (none without the overlay; the walk then goes straight on).
OverlayPopupWindow* UserDataManager::OpenRewardPopup(int index)
{
    const Achievement& achievement = Achievement::AchievementList()[index];
    const Reward& reward = achievement.Reward();
    OverlayPopupContainer* popups = Popups();
    // This kind adds no coins; the method only opens its popup.
    if (reward.RewardKind() == Reward::Kind::ReleaseKanjiGame) {
        rewardGetKanjiGamePopup = popups ? popups->OpenReleaseKanjiGame(achievement) : nullptr;
        return rewardGetKanjiGamePopup.get();
    }
    if (reward.RewardKind() != Reward::Kind::Coin)
        return nullptr;
    // Paid whether or not a popup can open, and before it opens, so the balance passed to it
    // includes the reward.
    AddCoin(reward.RewardNum());
    rewardGetCoinPopup =
        popups ? popups->OpenGetCoinAchievement(achievement, reward.RewardNum(), nfUserData->coin) : nullptr;
    return rewardGetCoinPopup.get();
}

// A file that is there but cannot be read may still hold achievements already paid.
bool UserDataManager::IsAchievementRecordUnreadable()
{
    // A missing file does not count as unreadable: the walk then pays as usual.
    return nfUserAchievements->Exists() && !nfUserAchievements->Load().IsDefined();
}

// Over an unreadable record the reached rows are stored (the save keeps that file aside) without
// coins or popups, so nothing it held is paid twice once it is restored.
void UserDataManager::StoreReachedUnpaid(int startIndex)
{
    const auto record = nfUserAchievements->Get();
    bool isStored = false;
    for (int i = std::max(startIndex, 0); i < TableLength(); ++i) {
        if (IsNewlyReached(*record, i)) {
            StoreReached(*record, i);
            isStored = true;
        }
    }
    // With nothing newly reached no save is made, so the unreadable file is left where it is.
    if (!isStored)
        return;
    StorageLog::Error("@@@ UserDataManager achievements reached over an unreadable record are stored unpaid");
    // One save covers all the rows, as no popup interrupts this loop.
    nfUserAchievements->Save(record);
}

} // namespace game
