/*
 * Tests the storage classes that keep player records in files, working in a save folder with a
 * cache in front of it. A save fills both, a load takes the cached object first, and ChangeScene
 * empties the cache so that the next load has to read the file. The tests use that step to tell
 * the two apart, then cover missing and damaged files, sorting, the locked player record and the
 * file names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/File/DictationQuestion/UserDictationQuestionStatuses.h"
#include "Data/File/DictationQuestion/UserTotalQuestionResults.h"
#include "Data/File/KanjiSubGame/BushuChoiceQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/CrossKanjiGameRankings.h"
#include "Data/File/KanjiSubGame/FourIdiomKanjiQuestionRetryData.h"
#include "Data/File/KanjiSubGame/FourIdiomWriteQuestionRetryData.h"
#include "Data/File/KanjiSubGame/ThreeIdiomWriteQuestionRetryData.h"
#include "Data/File/User/KanjiGameTotalRecords.h"
#include "Data/File/User/KanjiGameTotalRecords2.h"
#include "Data/File/User/UserAchievements2.h"
#include "Data/File/User/UserDatas2.h"
#include "Framework/InvalidOperationException.h"
#include "Framework/Storage/File/MessagePackSerializer.h"
#include "SaveFolderFixture.h"
#include "Utility/CryptUtils.h"

namespace game::test {
namespace {

using Rows = List<std::shared_ptr<UserTotalQuestionResult>>;

// Rows with equal points are told apart by their finish time, which is kept as text and may be
// empty or malformed.
std::shared_ptr<UserTotalQuestionResult> Row(int point, const std::u16string& finishTime = u"")
{
    auto row = std::make_shared<UserTotalQuestionResult>();
    row->SetPoint(point);
    row->SetFinishTimeString(finishTime);
    return row;
}

class FileDaoBaseTest : public SaveFolderFixture {};

// Loads through two separate objects to show that the cache belongs to the scene and not to the
// object. A change made through one is therefore seen by the other, without a save.
TEST_F(FileDaoBaseTest, LoadsInOneSceneShareOneObjectAcrossDaoObjects)
{
    UserDictationQuestionStatuses first;
    UserDictationQuestionStatuses second;
    auto status = std::make_shared<UserDictationQuestionStatus>();
    status->SetDiagnoseCount(3);
    first.Save(status);
    std::filesystem::remove(SaveFile("UserDictationQuestionStatuses.dat"));

    // Served from the scene's cache: the same object, without reading the (now missing) file.
    EXPECT_EQ(second.Load().Get(), status);
    second.Load().Get()->SetDiagnoseCount(4);
    EXPECT_EQ(first.Load().Get()->DiagnoseCount(), 4);

    // The cache went with the scene and the file was removed above, so nothing is left to load.
    ChangeScene();
    EXPECT_FALSE(first.Load().IsDefined());
}

TEST_F(FileDaoBaseTest, AfterASceneChangeTheFileIsReadAgain)
{
    UserDictationQuestionStatuses dao;
    auto status = std::make_shared<UserDictationQuestionStatus>();
    status->SetTotalizerQuestionCount(120);
    dao.Save(status);
    ChangeScene();
    const auto loaded = dao.Load();
    ASSERT_TRUE(loaded.IsDefined());
    // A different object with the same count proves it came from the file; the load after it gives
    // that new object again, so reading fills the cache.
    EXPECT_NE(loaded.Get(), status);
    EXPECT_EQ(loaded.Get()->TotalizerQuestionCount(), 120);
    EXPECT_EQ(dao.Load().Get(), loaded.Get());
}

// Absence shows differently by method: Load gives an undefined result, LoadOrException throws its
// own error or the one passed in, and SelectAll gives an empty list.
TEST_F(FileDaoBaseTest, MissingFileReadsAsAbsent)
{
    UserTotalQuestionResults dao;
    EXPECT_FALSE(dao.Exists());
    EXPECT_FALSE(dao.Load().IsDefined());
    try {
        dao.LoadOrException();
        FAIL() << "no exception";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "data not found: UserTotalQuestionResults.dat");
    }
    EXPECT_THROW(dao.LoadOrException(std::make_exception_ptr(std::out_of_range("x"))), std::out_of_range);
    const auto a = dao.SelectAll();
    const auto b = dao.SelectAll();
    EXPECT_EQ(a->Count(), 0);
    // Each call makes a new empty list, so adding to one would not show up in another.
    EXPECT_NE(a, b);
}

TEST_F(FileDaoBaseTest, InsertWritesAndCachesTheList)
{
    UserTotalQuestionResults dao;
    dao.Insert(Row(50));
    const auto cached = dao.SelectAll();
    ASSERT_EQ(cached->Count(), 1);
    EXPECT_EQ(cached->Capacity(), 4);
    // The file is decrypted by hand to look at what was written, not at the cached list.
    const auto plain = CryptUtils::Decrypt(
        ReadFile("UserTotalQuestionResults.dat"), FileDaoBaseConst::AesIV, FileDaoBaseConst::AesKey, 256, 256);
    EXPECT_EQ(MessagePackSerializer::Unpack<Rows>(plain).Capacity(), 4);

    Rows more;
    for (int point : {1, 2, 3, 4})
        more.Add(Row(point));
    // Appended to the row with 50 points, which makes five. Below 3 there are the rows 1 and 2,
    // and FindBy returns the first of them in insertion order.
    dao.Insert(more);
    EXPECT_EQ(dao.SelectAll()->Count(), 5);
    EXPECT_EQ(dao.CountBy([](const auto&) { return true; }), std::int64_t {5});
    EXPECT_EQ(dao.SelectBy([](const auto& row) { return row->Point() < 3; }).Count(), 2);
    EXPECT_EQ(dao.FindBy([](const auto& row) { return row->Point() < 3; }).Get()->Point(), 1);
    EXPECT_FALSE(dao.FindBy([](const auto& row) { return row->Point() > 100; }).IsDefined());
}

// Neither a file nor a cache entry may appear, so an empty insert leaves the data absent and does
// not turn it into an empty list.
TEST_F(FileDaoBaseTest, InsertOfAnEmptyListNeitherLoadsNorWrites)
{
    UserTotalQuestionResults dao;
    dao.Insert(Rows());
    EXPECT_FALSE(dao.Exists());
    EXPECT_FALSE(dao.ExistsInCache());
}

// Saving the same object twice must give the same bytes, so no time or random value may go into
// the file. The folder listing also shows that no temporary file or backup stays behind after a
// good save.
TEST_F(FileDaoBaseTest, SavesAreByteIdenticalAndLeaveNoOtherFile)
{
    UserDictationQuestionStatuses dao;
    auto status = std::make_shared<UserDictationQuestionStatus>();
    dao.Save(status);
    const auto first = ReadFile("UserDictationQuestionStatuses.dat");
    dao.Save(status);
    EXPECT_EQ(ReadFile("UserDictationQuestionStatuses.dat"), first);
    EXPECT_EQ(first.size() % 32, 0U);
    EXPECT_EQ(FilesInSaveFolder(), std::vector<std::string> {"UserDictationQuestionStatuses.dat"});
}

TEST_F(FileDaoBaseTest, DeleteRemovesCacheAndFile)
{
    UserDictationQuestionStatuses dao;
    dao.Delete(); // never written: nothing happens
    dao.Save(std::make_shared<UserDictationQuestionStatus>());
    dao.Delete();
    EXPECT_FALSE(dao.Exists());
    EXPECT_FALSE(dao.Load().IsDefined());
}

// One way to spoil a file: apply edits the bytes in place, and what names the case in failure
// messages.
struct Damage {
    const char* what;
    void (*apply)(std::vector<std::uint8_t>&);
};

TEST_F(FileDaoBaseTest, DamagedFileReadsAsAbsentAndIsKeptAsideBeforeTheNextSave)
{
    // The cases differ in length as well as content: one byte short, the same length with a
    // changed end, 64 bytes that were never encrypted, and no bytes at all.
    const Damage damages[] = {
        {"truncated", [](std::vector<std::uint8_t>& bytes) { bytes.pop_back(); }},
        {"last byte changed", [](std::vector<std::uint8_t>& bytes) { bytes.back() ^= 0x5a; }},
        {"plain bytes", [](std::vector<std::uint8_t>& bytes) { bytes.assign(64, 0x81); }},
        {"empty", [](std::vector<std::uint8_t>& bytes) { bytes.clear(); }},
    };
    const std::string name = "UserDictationQuestionStatuses.dat";
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> keptAside;
    for (const Damage& damage : damages) {
        ChangeScene();
        UserDictationQuestionStatuses dao;
        auto status = std::make_shared<UserDictationQuestionStatus>();
        status->SetDiagnoseCount(9);
        dao.Save(status);
        std::vector<std::uint8_t> bytes = ReadFile(name);
        damage.apply(bytes);
        WriteFile(name, bytes);
        // Without this the load below would return the cached record and never meet the damaged
        // file.
        ChangeScene();

        EXPECT_FALSE(dao.Load().IsDefined()) << damage.what;
        // Loading leaves the damaged file as it is; the save that follows is what moves it aside.
        EXPECT_EQ(ReadFile(name), bytes) << damage.what;
        dao.Save(std::make_shared<UserDictationQuestionStatus>());
        // Each damaged file gets a name of its own; no earlier one is replaced.
        const std::string aside = name + ".bad" + (keptAside.empty() ? "" : "." + std::to_string(keptAside.size() + 1));
        // The first copy ends in .bad and later ones are numbered from 2: with one kept the suffix
        // is .bad.2, with two it is .bad.3. All earlier copies are compared again in each round.
        keptAside.emplace_back(aside, bytes);
        for (const auto& [file, content] : keptAside)
            EXPECT_EQ(ReadFile(file), content) << damage.what << ": " << file;
        ChangeScene();
        ASSERT_TRUE(dao.Load().IsDefined()) << damage.what;
        // The count is 0 and not the 9 saved before the damage, so the load reads the new file.
        EXPECT_EQ(dao.Load().Get()->DiagnoseCount(), 0);
    }
}

TEST_F(FileDaoBaseTest, AFileWithAnUnknownKeyIsUnreadable)
{
    // Builds a map with a single key that the record does not have. It goes through the same hook
    // as a normal save, so the key is what makes the file unreadable and not its encoding.
    MessagePackWriter writer;
    writer.WriteMapHeader(1);
    writer.WriteRaw("unknown");
    writer.WriteSigned(1);
    WriteFile("UserDictationQuestionStatuses.dat", FileDaoBaseConst::SaveHook()(writer.Bytes()));
    UserDictationQuestionStatuses dao;
    EXPECT_FALSE(dao.Load().IsDefined());
}

TEST_F(FileDaoBaseTest, RankingOrdersSortTheCachedListInPlace)
{
    UserTotalQuestionResults dao;
    for (auto row : {Row(10, u"2026-01-01 10:00:00"), Row(30, u"2026-01-01 09:00:00"), Row(10, u"2026-01-02 08:00:00"),
             Row(10, u"garbled"), Row(20, u"")})
        dao.Insert(row);

    // Points descend first, 30 then 20. The three rows with 10 points follow by finish time, the
    // latest first and the unparsable one last. The empty time of the 20 row does not matter, as
    // no other row has its points.
    const auto byPoint = dao.SelectAllOrderByDescendingPoint();
    EXPECT_EQ(byPoint, dao.SelectAll());
    // The times are copied out because the list is the cached one, and the sort by finish time
    // below rearranges it.
    std::vector<std::u16string> order;
    for (const auto& row : *byPoint)
        order.push_back(row->FinishTimeString());
    EXPECT_EQ(order,
        (std::vector<std::u16string> {
            u"2026-01-01 09:00:00", u"", u"2026-01-02 08:00:00", u"2026-01-01 10:00:00", u"garbled"}));

    // Here points play no part: the latest time comes first, and the row with 30 points falls to
    // index 2.
    const auto byTime = dao.SelectAllOrderByFinishTime();
    EXPECT_EQ((*byTime)[0]->FinishTimeString(), u"2026-01-02 08:00:00");
    EXPECT_EQ((*byTime)[2]->FinishTimeString(), u"2026-01-01 09:00:00");

    // The next save writes the sorted order.
    dao.Save(byTime);
    ChangeScene();
    EXPECT_EQ((*dao.SelectAll())[0]->FinishTimeString(), u"2026-01-02 08:00:00");
}

// A player record gives null both when its file is unreadable and when it is missing, so callers
// must check. Achievements give an empty record instead, and asking for it writes no file.
TEST_F(FileDaoBaseTest, PlayerRecordReadsAsNullButAchievementsAsANewEmptyRecord)
{
    WriteFile("UserDatas2.dat", std::vector<std::uint8_t>(32, 7));
    EXPECT_EQ(UserDatas2().Get(), nullptr);
    std::filesystem::remove(SaveFile("UserDatas2.dat"));
    EXPECT_EQ(UserDatas2().Get(), nullptr);
    const auto achievements = UserAchievements2().Get();
    ASSERT_TRUE(achievements);
    EXPECT_EQ(achievements->attainDataList.Count(), 0);
    EXPECT_FALSE(UserAchievements2().Exists());
}

TEST_F(FileDaoBaseTest, LockedPlayerRecordSavesNothing)
{
    UserDatas2 dao;
    // The lock is set before the save, which then touches neither the file nor the cache;
    // MarkStarted reports false.
    dao.SetIsDataSaveLocked(true);
    dao.Save(std::make_shared<UserData2>());
    EXPECT_FALSE(dao.Exists());
    EXPECT_FALSE(dao.ExistsInCache());
    EXPECT_FALSE(dao.MarkStarted(DateTime::Now()));
}

TEST(SaveFileCatalogue, FileNamesFollowTheClassNameExceptFive)
{
    // The first five names differ from their class, as with KanjiGameTotalRecords2 and
    // KanjiGameTotalPlayRecords2.dat; the last three follow it. Players' saves are found by these
    // names, so a renamed class must keep its file name.
    const std::pair<std::string, std::string> irregular[] = {
        {KanjiGameTotalRecords2::FileNameText, "KanjiGameTotalPlayRecords2.dat"},
        {KanjiGameTotalRecords::FileNameText, "KanjiGameTotalPlayRecords.dat"},
        {FourIdiomKanjiQuestionRetryData::FileNameText, "FourCharacterIdiomKanjiQuestionRetryData.dat"},
        {FourIdiomWriteQuestionRetryData::FileNameText, "FourCharacterIdiomWriteQuestionRetry.dat"},
        {ThreeIdiomWriteQuestionRetryData::FileNameText, "ThreeCharacterIdiomWriteQuestionRetryData.dat"},
        {UserDatas2::FileNameText, "UserDatas2.dat"},
        {CrossKanjiGameRankings::FileNameText, "CrossKanjiGameRankings.dat"},
        {BushuChoiceQuestionContinueConditions::FileNameText, "BushuChoiceQuestionContinueConditions.dat"},
    };
    for (const auto& [actual, expected] : irregular)
        EXPECT_EQ(actual, expected);
    // The same name must come from an object, and the relative path puts the version folder in
    // front of it.
    EXPECT_EQ(CrossKanjiGameRankings().FileName(), "CrossKanjiGameRankings.dat");
    EXPECT_TRUE(CrossKanjiGameRankings().Crypt());
    EXPECT_EQ(CrossKanjiGameRankings().RelativeFilePath(), "V120A/CrossKanjiGameRankings.dat");
}

} // namespace
} // namespace game::test
