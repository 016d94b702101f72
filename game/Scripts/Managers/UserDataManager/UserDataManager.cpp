/*
 * Keeps the current player record in memory and writes changes through to its store. Awake has to
 * run first, since the other methods use the stores and the record it sets up. Simple changes edit
 * nfUserData in place and end in SaveUserData, while Renew and MarkStarted go through the store
 * and then take the record back from it. Spending passes CanSpend before any coin is taken. The
 * last methods read the previous formats and fill the current files from them.
 */
#include "Managers/UserDataManager/UserDataManager.h"

#include "Commons/Const.h"
#include "Framework/Storage/File/StorageLog.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Component/SceneComponentManager.h"

namespace game {

void UserDataManager::Awake()
{
    nfUserDatas = SceneComponentManager::Instance().Get<UserDatas2>();
    if (nfUserDatas->Exists()) {
        nfUserData = nfUserDatas->Get();
        // The file exists but gave no record; a fresh one takes its place, so nfUserData is set on
        // every path out of Awake.
        if (!nfUserData) {
            StorageLog::Info("@@@File UserData UserData2データファイルがロードできなかった");
            InitializeUserData2(false);
        }
    } else {
        InitializeUserData2(false);
    }
    nfUserAchievements = SceneComponentManager::Instance().Get<UserAchievements2>();
    if (nfUserAchievements->Exists())
        nfUserAchievements->Get();
    else
        InitializeUserAchievement2(false);
}

// With isSaveSkip the new record lives in memory until the next change saves it.
void UserDataManager::InitializeUserData2(bool isSaveSkip)
{
    nfUserData = std::make_shared<UserData2>();
    nfUserData->saveDataVersion = UserData2::cUserData2DataVersion;
    if (!isSaveSkip)
        SaveUserData();
}

void UserDataManager::InitializeUserAchievement2(bool isSaveSkip)
{
    // Unlike the player record, nothing is kept in a member here, so with isSaveSkip the call has
    // no effect.
    if (!isSaveSkip)
        nfUserAchievements->Save(std::make_shared<UserAchievement2>());
}

void UserDataManager::UserData2LoadFunc()
{
    // Without a file the record already in memory stays current.
    if (!nfUserDatas->Exists())
        return;
    nfUserData = nfUserDatas->Get();
    if (!nfUserData)
        InitializeUserData2(false);
}

void UserDataManager::Reload()
{
    // The store is fetched again from the scene's component manager before the record is read, so
    // both belong together.
    nfUserDatas = SceneComponentManager::Instance().Get<UserDatas2>();
    UserData2LoadFunc();
}

void UserDataManager::Delete()
{
    nfUserDatas->Delete();
    // A fresh record replaces the deleted one at once, so nfUserData does not go on holding the
    // old values.
    InitializeUserData2(false);
}

void UserDataManager::Renew(std::shared_ptr<UserData2> record)
{
    nfUserDatas->Save(std::move(record));
    // Taken back from the store so that later in-place edits work on the record the store hands
    // out.
    nfUserData = nfUserDatas->Get();
}

void UserDataManager::MarkStarted(DateTime now)
{
    nfUserDatas->MarkStarted(now);
    nfUserData = nfUserDatas->Get();
}

// The comparison is strict: at the exact limit time ads are still hidden.
bool UserDataManager::IsAdShow() const { return nfUserData && DateTime::Now() > nfUserData->AdHideLimitTime(); }

// Every screen checks the balance before it offers a spend; this refuses one that slipped past.
bool UserDataManager::CanSpend(int coins, const char* what) const
{
    // Spending the whole balance is allowed: with 100 held, 100 passes and 101 is refused and
    // logged.
    if (coins <= nfUserData->coin)
        return true;
    StorageLog::Error(std::string("@@@ UserDataManager ") + what + " refused: " + std::to_string(coins) +
        " coins asked, " + std::to_string(nfUserData->coin) + " held");
    return false;
}

bool UserDataManager::SetAdHideTime()
{
    if (!CanSpend(Const::AdHideUseCoin, "SetAdHideTime"))
        return false;
    // The price and the new limit go out in one save. The day counts from now, not from an earlier
    // limit that is still running.
    nfUserData->coin -= Const::AdHideUseCoin;
    nfUserData->SetAdHideLimitTime(DateTime::Now().AddDays(1));
    SaveUserData();
    return true;
}

void UserDataManager::SaveNetworkAvailableTime(DateTime time)
{
    nfUserData->SetLastNetworkAvailableTime(time);
    SaveUserData();
}

void UserDataManager::EntryUserName(const std::u16string& userName)
{
    nfUserData->SetUserName(userName);
    SaveUserData();
}

void UserDataManager::ClearUserName()
{
    nfUserData->SetUserName(u"");
    SaveUserData();
}

void UserDataManager::AddCoin(int addCoin)
{
    if (addCoin == 0)
        return;
    // A negative amount is valid, as UseCoin relies on it, and the balance is not checked here; a
    // spend has to pass CanSpend first.
    nfUserData->coin += addCoin;
    SaveUserData();
}

bool UserDataManager::UseCoin(int useCoin)
{
    if (!CanSpend(useCoin, "UseCoin"))
        return false;
    // With 120 held, UseCoin(50) adds -50 and leaves 70. A spend of 0 succeeds without a save.
    AddCoin(-useCoin);
    return true;
}

void UserDataManager::AddCompleteCoin(int addCoin)
{
    if (addCoin == 0)
        return;
    nfUserData->completeCoin += addCoin;
    SaveUserData();
}

void UserDataManager::AddMile(int addMile)
{
    if (addMile == 0)
        return;
    nfUserData->mile += addMile;
    SaveUserData();
}

void UserDataManager::SetKeyValueInt(const std::u16string& key, int value)
{
    nfUserData->SetKeyValueInt(key, value);
    SaveUserData();
}

int UserDataManager::GetKeyValueInt(const std::u16string& key, int defaultValue) const
{
    return nfUserData->GetKeyValueInt(key, defaultValue);
}

bool UserDataManager::ContainsKey(const std::u16string& key) const { return nfUserData->ContainsKey(key); }

std::u16string UserDataManager::OperatingInstructionKey(const std::u16string& htmlName)
{
    // The getter and the setter both build their key here, so each page has its own entry and the
    // two cannot drift apart.
    return UserData2::Key::OPENED_OPERATING_INSTRUCTION + u"_" + htmlName;
}

bool UserDataManager::IsOpendOperatingInstruction(const std::u16string& htmlName) const
{
    // Only a stored 1 counts as opened; a page with no entry is judged by the default value.
    return GetKeyValueInt(OperatingInstructionKey(htmlName), UserData2::DefaultValue::OPENED_OPERATING_INSTRUCTION) ==
        1;
}

void UserDataManager::SetOpendOperatingInstruction(const std::u16string& htmlName, int value)
{
    SetKeyValueInt(OperatingInstructionKey(htmlName), value);
}

void UserDataManager::ChangeUserDataSaveLocked(bool isLocked) { nfUserDatas->SetIsDataSaveLocked(isLocked); }

void UserDataManager::SaveUserData() { nfUserDatas->Save(nfUserData); }

void UserDataManager::UserDataLoadFunc()
{
    // Without an old file prevUserData keeps what it held, which is null if nothing was loaded
    // before.
    if (prevUserDatas->Exists())
        prevUserData = prevUserDatas->Get();
}

void UserDataManager::ReloadPrevFormatUserData()
{
    prevUserDatas = SceneComponentManager::Instance().Get<UserDatas>();
    UserDataLoadFunc();
}

void UserDataManager::InitializeUserData()
{
    // Awake does not fetch the old store, so it may still be unset here.
    if (!prevUserDatas)
        prevUserDatas = SceneComponentManager::Instance().Get<UserDatas>();
    // Qualified because inside this class the plain name UserData means the accessor method.
    prevUserData = std::make_shared<game::UserData>();
    prevUserDatas->Save(prevUserData);
}

void UserDataManager::ConvertUserDataToNewFormat()
{
    // Has to come first: it sets both the old store and the old record that the conversion below
    // reads.
    ReloadPrevFormatUserData();
    nfUserDatas = SceneComponentManager::Instance().Get<UserDatas2>();
    if (!nfUserDatas->Exists()) {
        if (prevUserDatas->Exists()) {
            nfUserData = std::make_shared<UserData2>();
            nfUserData->ConvertToPreviousFormatUserData(*prevUserData);
            SaveUserData();
        } else {
            // With neither file present the player starts on a fresh record.
            InitializeUserData2(false);
        }
    }
    prevUserAchievements = ApplicationComponentManager::Instance().Get<UserAchievements>();
    nfUserAchievements = ApplicationComponentManager::Instance().Get<UserAchievements2>();
    // Once the converted record is saved, the new file exists and a later call skips this step.
    if (!nfUserAchievements->Exists() && prevUserAchievements->Exists()) {
        auto converted = std::make_shared<UserAchievement2>();
        converted->ConvertToPreviousFormatUserData(*prevUserAchievements->Get());
        nfUserAchievements->Save(converted);
    }
}

} // namespace game
