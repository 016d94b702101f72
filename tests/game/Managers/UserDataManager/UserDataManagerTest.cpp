/*
 * Checks the player record held by the user data manager against the copy in its save file. Each
 * test changes the record through the manager, then compares the record in memory with the one
 * that Stored() reads back after a scene change. The clock stands still at two minutes before
 * midnight, so tests of days and of ad hiding move it by hand. The second fixture leaves the clock
 * alone and puts a file in place before the manager is first used, because that first use loads or
 * creates the record.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "Data/File/User/UserAchievements2.h"
#include "Data/File/User/UserDatas2.h"
#include "Framework/Storage/File/MessagePackSerializer.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Time/WallClock.h"
#include "game/Data/File/SaveFolderFixture.h"
#include "game/Support/LocalTime.h"

namespace game::test {
namespace {

// A moment of the local clock.
engine::WallClock::TimePoint Local(int year, int month, int day, int hour, int minute, int second = 0)
{
    return LocalTime(year, month, day, hour, minute, second);
}

class UserDataManagerTest : public SaveFolderFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the fixed clock lives wholly
        // inside the life of the save folder.
        SaveFolderFixture::SetUp();
        engine::WallClock::SetFixed(Local(2026, 3, 5, 23, 58));
    }
    void TearDown() override
    {
        // The fixed time is shared by the whole process and would reach later tests if it stayed.
        engine::WallClock::Reset();
        SaveFolderFixture::TearDown();
    }

    static UserDataManager& Manager() { return UserDataManager::Instance(); }
    // The scene change makes the next read come from the file, so the result shows what was saved
    // and not the object the manager holds.
    std::shared_ptr<UserData2> Stored()
    {
        ChangeScene();
        return UserDatas2().Get();
    }
};

TEST_F(UserDataManagerTest, FirstStartWritesADefaultRecordAndAnEmptyAchievementRecord)
{
    const auto record = Manager().NfUserData();
    ASSERT_TRUE(record);
    EXPECT_TRUE(Manager().IsAdShow());
    // The name itself is stored as null; UserName() puts the default name in its place.
    EXPECT_EQ(record->UserName(), u"漢字力太郎");

    const auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->saveDataVersion, 1);
    EXPECT_EQ(stored->coin, 0);
    EXPECT_EQ(stored->playingDays, 0);
    EXPECT_EQ(stored->keyIntValuePairKeyList.Count(), 0);
    EXPECT_TRUE(stored->userName.IsNull()); // written as nil, as a new record's name is
    // The times of a new record are the text of the default DateTime, the first moment of year 1,
    // and not null.
    for (const auto* text : {&stored->lastNetworkAvailableTimeString, &stored->lastStartedTimeString,
             &stored->beforeStartedTimeString, &stored->adHideLimitTimeString})
        EXPECT_EQ(*text, u"0001/01/01 00:00:00");
    UserAchievements2 achievements;
    EXPECT_TRUE(achievements.Exists());
    EXPECT_EQ(achievements.Get()->attainDataList.Count(), 0);
}

// Days are counted by calendar date and not by elapsed time: 23:58 and 23:59 are one day, while
// 0:01, two minutes later, is the second.
TEST_F(UserDataManagerTest, PlayingDaysCountCalendarDays)
{
    Manager().MarkStarted(DateTime::Now());
    EXPECT_EQ(Manager().NfUserData()->playingDays, 1);
    // This is a copy of the text, because the next MarkStarted overwrites the field and moves its
    // old value to beforeStartedTimeString.
    const auto firstVisit = Manager().NfUserData()->lastStartedTimeString;
    EXPECT_EQ(firstVisit, u"2026/03/05 23:58:00");

    engine::WallClock::SetFixed(Local(2026, 3, 5, 23, 59));
    Manager().MarkStarted(DateTime::Now());
    EXPECT_EQ(Manager().NfUserData()->playingDays, 1);
    EXPECT_EQ(Manager().NfUserData()->beforeStartedTimeString, firstVisit);

    engine::WallClock::SetFixed(Local(2026, 3, 6, 0, 1));
    Manager().MarkStarted(DateTime::Now());
    EXPECT_EQ(Manager().NfUserData()->playingDays, 2);

    // The clock set back a day: no new day, but the earlier time becomes the latest visit.
    engine::WallClock::SetFixed(Local(2026, 3, 4, 12, 0));
    Manager().MarkStarted(DateTime::Now());
    EXPECT_EQ(Manager().NfUserData()->playingDays, 2);
    EXPECT_EQ(Manager().NfUserData()->lastStartedTimeString, u"2026/03/04 12:00:00");
    EXPECT_EQ(Stored()->playingDays, 2);
}

// Sixty coins buy exactly 24 hours. The limit itself still belongs to the hidden time, so ads
// return one millisecond after it.
TEST_F(UserDataManagerTest, AdsHideForOneDayBoughtWithSixtyCoins)
{
    Manager().AddCoin(60);
    EXPECT_TRUE(Manager().SetAdHideTime());
    EXPECT_EQ(Manager().NfUserData()->coin, 0);
    EXPECT_FALSE(Manager().IsAdShow());
    engine::WallClock::SetFixed(Local(2026, 3, 6, 23, 58));
    EXPECT_FALSE(Manager().IsAdShow()); // at the limit itself
    engine::WallClock::Advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(Manager().IsAdShow());
    EXPECT_EQ(Stored()->adHideLimitTimeString, u"2026/03/06 23:58:00");
}

TEST_F(UserDataManagerTest, CoinsMilesAndNamesAreSavedAtOnceAndZeroWritesNothing)
{
    // The first call for the manager writes the default record, so there is a file to compare
    // with.
    UserDataManager& manager = Manager();
    const auto before = ReadFile("UserDatas2.dat");
    ASSERT_FALSE(before.empty());
    manager.AddCoin(0);
    Manager().AddMile(0);
    EXPECT_EQ(ReadFile("UserDatas2.dat"), before);
    // Equal bytes could also come from writing the same record again. With the file gone, any
    // write would show by bringing it back.
    std::filesystem::remove(SaveFile("UserDatas2.dat"));
    Manager().AddCoin(0);
    EXPECT_FALSE(std::filesystem::exists(SaveFile("UserDatas2.dat")));

    Manager().AddCoin(25);
    Manager().AddMile(120);
    // Two spaces are accepted as a name and kept as they are, while clearing the name makes
    // UserName() fall back to the default.
    Manager().EntryUserName(u"  ");
    auto stored = Stored();
    EXPECT_EQ(stored->coin, 25);
    EXPECT_EQ(stored->mile, 120);
    EXPECT_EQ(stored->UserName(), u"  ");
    Manager().ClearUserName();
    EXPECT_EQ(Stored()->userName, u"");
    EXPECT_EQ(Manager().NfUserData()->UserName(), u"漢字力太郎");
}

// 59 coins are one short of the price of 60, so both spends return false and leave balance, ads
// and file alone. Spending the exact balance is allowed and ends at 0.
TEST_F(UserDataManagerTest, SpendsBeyondTheBalanceAreRefusedAndWriteNothing)
{
    Manager().AddCoin(59);
    const auto before = ReadFile("UserDatas2.dat");
    EXPECT_FALSE(Manager().UseCoin(60));
    EXPECT_FALSE(Manager().SetAdHideTime());
    EXPECT_EQ(Manager().NfUserData()->coin, 59);
    EXPECT_TRUE(Manager().IsAdShow());
    EXPECT_EQ(ReadFile("UserDatas2.dat"), before);
    EXPECT_TRUE(Manager().UseCoin(59));
    EXPECT_EQ(Stored()->coin, 0);
    EXPECT_TRUE(Manager().UseCoin(-5)); // a negative spend adds, as AddCoin does
    EXPECT_EQ(Stored()->coin, 5);
}

TEST_F(UserDataManagerTest, ARecordWithNilListsKeepsItsCoinsAndWritesTheListsBackAsNil)
{
    auto record = std::make_shared<UserData2>();
    record->saveDataVersion = 1;
    record->coin = 321;
    record->keyIntValuePairKeyList = List<NullableText>::Null();
    record->keyIntValuePairValueList = List<std::int32_t>::Null();
    // The file has to be there before the first call for the manager in this test, and it goes
    // through the save hook because loading applies the load hook.
    WriteFile("UserDatas2.dat", FileDaoBaseConst::SaveHook()(MessagePackSerializer::Pack(record)));
    EXPECT_EQ(Manager().NfUserData()->coin, 321);
    // With null lists the lookup finds no key and gives back the caller's default, 4.
    EXPECT_EQ(Manager().GetKeyValueInt(u"A", 4), 4);
    Manager().AddCoin(1);
    // This record is the test's own object, not the manager's, so its coins are set by hand to
    // match 321 + 1. Equal bytes then prove that nothing but the coins changed and that the lists
    // are still nil.
    record->coin = 322;
    EXPECT_EQ(FileDaoBaseConst::LoadHook()(ReadFile("UserDatas2.dat")), MessagePackSerializer::Pack(record));
    // Setting a key has to replace the null lists with real ones before it can add the pair.
    Manager().SetKeyValueInt(u"A", 1);
    EXPECT_EQ(Stored()->GetKeyValueInt(u"A", 4), 1);
}

// An opened page is kept as a named integer whose key is a fixed prefix followed by the page name.
// A key that was never set gives the caller's default, as 42 does here.
TEST_F(UserDataManagerTest, NamedIntegersAndOperatingInstructionPages)
{
    EXPECT_FALSE(Manager().IsOpendOperatingInstruction(u"a.html"));
    Manager().SetOpendOperatingInstruction(u"a.html", 1);
    EXPECT_TRUE(Manager().IsOpendOperatingInstruction(u"a.html"));
    EXPECT_TRUE(Manager().ContainsKey(u"OPENED_OPERATING_INSTRUCTION_a.html"));
    EXPECT_EQ(Manager().GetKeyValueInt(UserData2::Key::TUTORIAL_STEP, 42), 42);
    EXPECT_EQ(Stored()->GetKeyValueInt(u"OPENED_OPERATING_INSTRUCTION_a.html", 0), 1);
}

// The lock holds back the file write only: the balance in memory becomes 10 while the stored one
// stays 0.
TEST_F(UserDataManagerTest, SaveLockKeepsChangesInMemoryOnly)
{
    Manager().ChangeUserDataSaveLocked(true);
    Manager().AddCoin(10);
    EXPECT_EQ(Manager().NfUserData()->coin, 10);
    EXPECT_EQ(Stored()->coin, 0);
}

TEST_F(UserDataManagerTest, DeleteStartsAFreshRecordOnDiskAndInMemory)
{
    Manager().AddCoin(100);
    Manager().MarkStarted(DateTime::Now());
    Manager().Delete();
    EXPECT_EQ(Manager().NfUserData()->coin, 0);
    EXPECT_EQ(Stored()->coin, 0);
    // The clock has not moved, so this visit counts as day 1 only because Delete also forgot the
    // earlier visit of the same day.
    Manager().MarkStarted(DateTime::Now());
    EXPECT_EQ(Manager().NfUserData()->playingDays, 1);
}

TEST_F(UserDataManagerTest, RenewSavesTheGivenRecordAndTakesTheStoredOne)
{
    auto changed = std::make_shared<UserData2>(*Manager().NfUserData());
    changed->coin = 77;
    Manager().Renew(changed);
    // Shared pointers compare by address, so the manager now holds the very object it was given,
    // and a later change to that object is a change to the manager's record.
    EXPECT_EQ(Manager().NfUserData(), changed);
    EXPECT_EQ(Stored()->coin, 77);
}

class UserDataManagerStartTest : public SaveFolderFixture {};

// The unreadable bytes move to a .bad file unchanged, so the fresh record written in their place
// destroys nothing.
TEST_F(UserDataManagerStartTest, ACorruptPlayerRecordIsKeptAsideBeforeTheFreshOneReplacesIt)
{
    const std::vector<std::uint8_t> corrupt(96, 0x42);
    WriteFile("UserDatas2.dat", corrupt);
    const auto record = UserDataManager::Instance().NfUserData();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->saveDataVersion, 1);
    EXPECT_EQ(ReadFile("UserDatas2.dat.bad"), corrupt);
    ChangeScene();
    EXPECT_TRUE(UserDatas2().Get());
}

TEST_F(UserDataManagerStartTest, AStoredRecordIsLoadedAsItIs)
{
    auto record = std::make_shared<UserData2>();
    record->coin = 31;
    UserDatas2().Save(record);
    // Without the scene change the manager could be handed the object just saved, and the load
    // from disk would go untested.
    ChangeScene();
    EXPECT_EQ(UserDataManager::Instance().NfUserData()->coin, 31);
    EXPECT_FALSE(std::filesystem::exists(SaveFile("UserDatas2.dat.bad")));
}

} // namespace
} // namespace game::test
