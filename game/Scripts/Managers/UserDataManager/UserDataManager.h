#pragma once
// The application-lifetime keeper of the player record: loads or creates it (and the achievement
// record) when created, holds it as the one current record, and saves every change at once.
#include <functional>
#include <memory>
#include <string>

#include "Core/Ref.h"
#include "Data/File/User/UserAchievements.h"
#include "Data/File/User/UserAchievements2.h"
#include "Data/File/User/UserDatas.h"
#include "Data/File/User/UserDatas2.h"
#include "Entities/User/UserData.h"
#include "Entities/User/UserData2.h"
#include "Entities/User/UserDateTime.h"
#include "Framework/ApplicationCustomBehaviour.h"

namespace game {

class GetCoinPopupWindow;
class OverlayPopupWindow;
class ReleaseKanjiGamePopupWindow;

class UserDataManager final : public ApplicationCustomBehaviour<UserDataManager> {
public:
    void Awake() override;

    std::shared_ptr<UserData2> NfUserData() const { return nfUserData; }
    std::shared_ptr<UserData2> UserData() const { return nfUserData; }
    std::shared_ptr<game::UserData> PrevUserData() const { return prevUserData; }
    bool IsBootScene() const { return isBootScene; }
    void SetIsBootScene(bool value) { isBootScene = value; }

    void InitializeUserData2(bool isSaveSkip);
    void InitializeUserAchievement2(bool isSaveSkip);
    void UserData2LoadFunc();
    void Reload();
    void Delete();
    void Renew(std::shared_ptr<UserData2> record);
    void MarkStarted(DateTime now = DateTime::Now());

    // Ads may show while now is later than the ad-hide limit; never without a record.
    bool IsAdShow() const;
    // Spends Const::AdHideUseCoin for a day without ads; false (nothing changed or saved) when fewer
    // coins are held.
    bool SetAdHideTime();
    void SaveNetworkAvailableTime(DateTime time);

    void EntryUserName(const std::u16string& userName);
    void ClearUserName();
    // Nothing (no save) for 0.
    void AddCoin(int addCoin);
    // AddCoin of -useCoin; false (nothing changed or saved) when it is more than the coins held.
    bool UseCoin(int useCoin);
    void AddCompleteCoin(int addCoin);
    void AddMile(int addMile);

    void SetKeyValueInt(const std::u16string& key, int value);
    int GetKeyValueInt(const std::u16string& key, int defaultValue) const;
    bool ContainsKey(const std::u16string& key) const;
    bool IsOpendOperatingInstruction(const std::u16string& htmlName) const;
    void SetOpendOperatingInstruction(const std::u16string& htmlName, int value);

    // Coins granted outside a game: adds them when isAdd, shows the coin popup (with the message when
    // it is not empty) and runs the achievement walk from 0 with callback when the popup closes.
    GetCoinPopupWindow* ShowGetCoinPopup(
        int getCoin, const std::u16string& message, bool isAdd, std::function<void(bool)> callback);
    // The achievement walk: stores, pays and announces the first newly reached achievement from
    // startIndex on and goes on after it when its popup closes; at the end of the table callback
    // receives startIndex > 0 (for a walk from 0: whether any achievement was reached).
    void CheckAchievement(std::function<void(bool)> callback, int startIndex);
    void CloseRewardGetCoinPopupWindow() {}
    void CloseRewardGetKanjiGamePopupWindow() {}

    // While locked, every save of the player record is skipped.
    void ChangeUserDataSaveLocked(bool isLocked);

    // The previous formats: converts "UserDatas.dat" and "UserAchievements.dat" into the current files
    // where those do not exist yet; an existing current file is left alone.
    void ConvertUserDataToNewFormat();
    void UserDataLoadFunc();
    void ReloadPrevFormatUserData();
    void InitializeUserData();

protected:
    void OnDestroy() override { ApplicationCustomBehaviour::OnDestroy(); }

private:
    void SaveUserData();
    bool CanSpend(int coins, const char* what) const;
    static std::u16string OperatingInstructionKey(const std::u16string& htmlName);
    OverlayPopupWindow* OpenRewardPopup(int index);
    bool IsAchievementRecordUnreadable();
    void StoreReachedUnpaid(int startIndex);

    std::shared_ptr<UserDatas2> nfUserDatas;
    std::shared_ptr<UserData2> nfUserData;
    std::shared_ptr<UserDatas> prevUserDatas;
    std::shared_ptr<game::UserData> prevUserData;
    bool isBootScene = true;
    std::shared_ptr<UserAchievements2> nfUserAchievements;
    std::shared_ptr<UserAchievements> prevUserAchievements;
    engine::Ref<GetCoinPopupWindow> rewardGetCoinPopup;
    engine::Ref<ReleaseKanjiGamePopupWindow> rewardGetKanjiGamePopup;
};

} // namespace game
