/*
 * Covers the conversion of the previous player and achievement files, UserDatas and
 * UserAchievements, into UserDatas2 and UserAchievements2. Current files that already exist are
 * left as they are, and with no previous files a fresh player record is made. The tests write
 * files through the data classes and then change the scene, so that records held for the old scene
 * are dropped and the next read comes from the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Data/File/User/UserAchievements.h"
#include "Data/File/User/UserAchievements2.h"
#include "Data/File/User/UserDatas.h"
#include "Data/File/User/UserDatas2.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "game/Data/File/SaveFolderFixture.h"

namespace game::test {
namespace {

class PreviousFormatConversionTest : public SaveFolderFixture {
protected:
    static UserDataManager& Manager() { return UserDataManager::Instance(); }

    // The manager's first start writes the current files; these cases start without them.
    void RemoveCurrentFiles()
    {
        // Called only to start the manager, so that it writes its files now and not after they
        // have been removed.
        Manager();
        std::filesystem::remove(SaveFile("UserDatas2.dat"));
        std::filesystem::remove(SaveFile("UserAchievements2.dat"));
        ChangeScene();
    }

    // The empty name makes the conversion fill in the default one, and the earlier start time is
    // left unset to show how a default date is written. The key values are added in a fixed order
    // because the test checks them by position.
    static std::shared_ptr<UserData> PreviousRecord()
    {
        auto record = std::make_shared<UserData>();
        record->userName = u"";
        record->coin = 120;
        record->mile = 7;
        record->playingDays = 3;
        record->lastStartedTime = DateTime(2019, 4, 1, 8, 30, 0);
        record->SetKeyValueInt(u"TUTORIAL_STATE", 3);
        record->SetKeyValueInt(u"TUTORIAL_STEP", 5);
        record->SetKeyValueInt(u"OPENED_OPERATING_INSTRUCTION_a.html", 1);
        return record;
    }
};

TEST_F(PreviousFormatConversionTest, PreviousRecordsBecomeTheCurrentFiles)
{
    RemoveCurrentFiles();
    UserDatas().Save(PreviousRecord());
    auto achievements = std::make_shared<UserAchievement>();
    // Index 4 is added before index 1, so finding 4 first after the conversion shows that the list
    // keeps its order and is not sorted.
    achievements->attainDataList.Add(std::make_shared<UserAchievement::AttainData>(4, DateTime(2019, 5, 6, 7, 8, 9)));
    achievements->attainDataList.Add(std::make_shared<UserAchievement::AttainData>(1, DateTime(2019, 5, 7)));
    UserAchievements().Save(achievements);
    ChangeScene();

    Manager().ConvertUserDataToNewFormat();
    ASSERT_TRUE(Manager().PrevUserData());
    ChangeScene();
    const auto converted = UserDatas2().Get();
    ASSERT_TRUE(converted);
    EXPECT_EQ(converted->userName, u"漢字力太郎"); // stored, not only shown
    EXPECT_EQ(converted->saveDataVersion, 1);
    EXPECT_EQ(converted->coin, 120);
    EXPECT_EQ(converted->mile, 7);
    EXPECT_EQ(converted->playingDays, 3);
    EXPECT_EQ(converted->lastStartedTimeString, u"2019/04/01 08:30:00");
    // PreviousRecord never sets this time, so it is stored as the default date, the first day of
    // year 1.
    EXPECT_EQ(converted->beforeStartedTimeString, u"0001/01/01 00:00:00");
    // Key values are stored as two lists matched by position: value 1, which is 5, belongs to key
    // 1, TUTORIAL_STEP. The counts must therefore agree.
    ASSERT_EQ(converted->keyIntValuePairKeyList.Count(), 3);
    ASSERT_EQ(converted->keyIntValuePairValueList.Count(), 3);
    EXPECT_EQ(converted->keyIntValuePairKeyList[0], u"TUTORIAL_STATE");
    EXPECT_EQ(converted->keyIntValuePairKeyList[2], u"OPENED_OPERATING_INSTRUCTION_a.html");
    EXPECT_EQ(converted->keyIntValuePairValueList[1], 5);
    // The manager's own current record has to show the converted values too, not just the file.
    EXPECT_EQ(Manager().NfUserData()->coin, 120);

    const auto attained = UserAchievements2().Get();
    ASSERT_EQ(attained->attainDataList.Count(), 2);
    EXPECT_EQ(attained->attainDataList[0]->attainAchievementIndex, 4);
    EXPECT_EQ(attained->attainDataList[0]->AttainDateTimeString(), u"2019/05/06 07:08:09");
}

TEST_F(PreviousFormatConversionTest, ExistingCurrentFilesAreLeftAlone)
{
    // Nine coins differ from the 120 in the previous record, so an overwritten file would show
    // both in the byte comparison and in the coin count.
    Manager().AddCoin(9);
    const auto player = ReadFile("UserDatas2.dat");
    const auto attained = ReadFile("UserAchievements2.dat");
    UserDatas().Save(PreviousRecord());
    UserAchievements().Save(std::make_shared<UserAchievement>());
    ChangeScene();
    Manager().ConvertUserDataToNewFormat();
    EXPECT_EQ(ReadFile("UserDatas2.dat"), player);
    EXPECT_EQ(ReadFile("UserAchievements2.dat"), attained);
    EXPECT_EQ(Manager().NfUserData()->coin, 9);
}

TEST_F(PreviousFormatConversionTest, WithoutPreviousFilesAFreshRecordIsMade)
{
    RemoveCurrentFiles();
    Manager().ConvertUserDataToNewFormat();
    EXPECT_FALSE(Manager().PrevUserData());
    ChangeScene();
    ASSERT_TRUE(UserDatas2().Get());
    // The default name is filled in only when a previous record is converted; a fresh record keeps
    // a null name.
    EXPECT_TRUE(UserDatas2().Get()->userName.IsNull());
    EXPECT_FALSE(UserAchievements2().Exists());
}

TEST_F(PreviousFormatConversionTest, PreviousRecordOperations)
{
    Manager().InitializeUserData();
    ASSERT_TRUE(Manager().PrevUserData());
    EXPECT_EQ(Manager().PrevUserData()->UserName(), u"漢字力太郎");
    ChangeScene();
    UserDatas dao;
    EXPECT_TRUE(dao.Exists());
    // The first marked start counts as one playing day and becomes the last start time. Both are
    // read back through the manager after a scene change and a reload.
    dao.MarkStarted(DateTime(2026, 3, 5, 9, 0, 0));
    ChangeScene();
    Manager().ReloadPrevFormatUserData();
    EXPECT_EQ(Manager().PrevUserData()->playingDays, 1);
    EXPECT_EQ(Manager().PrevUserData()->lastStartedTime, DateTime(2026, 3, 5, 9, 0, 0));

    // With saving locked, the start on the next day must not reach the file: an unlocked save
    // would have made it two playing days, but one is read back.
    dao.SetIsDataSaveLocked(true);
    dao.MarkStarted(DateTime(2026, 3, 6, 9, 0, 0));
    ChangeScene();
    EXPECT_EQ(dao.Get()->playingDays, 1);
    // Unreadable or missing, the previous file reads as a new record that is not saved.
    WriteFile("UserDatas.dat", std::vector<std::uint8_t>(32, 1));
    ChangeScene();
    EXPECT_EQ(dao.Get()->coin, 0);
    EXPECT_EQ(UserAchievements().Get()->attainDataList.Count(), 0);
    // Reading the missing achievements returned an empty list, and this shows that the read did
    // not create the file.
    EXPECT_FALSE(UserAchievements().Exists());
}

} // namespace
} // namespace game::test
