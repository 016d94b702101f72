/*
 * Checks how rankings, play totals and idiom score grids are kept, going through the service and
 * reading the result back from a save folder. Most ranking tests store rows straight through the
 * ranking's own data object, let the service act on them, and then read the stored rows again.
 * ChangeScene() stands between a write and the read that checks it, so leaving it out would weaken
 * the proof that the data reached the file. The later tests cover the totals in both formats, the
 * grids and the deletion of everything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework/InvalidOperationException.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Services/KanjiSubGame/KanjiGamePlayRecordService.h"
#include "Data/File/KanjiSubGame/UserAntonymQuestionRankings.h"
#include "game/Data/File/SaveFolderFixture.h"

namespace game::test {
namespace {

using Type = Enums::KanjiGameType;
using Category = Enums::AroundJapanCategory;

class KanjiGamePlayRecordServiceTest : public SaveFolderFixture {
protected:
    static KanjiGamePlayRecordService& Service()
    {
        // Asks the registry at each call instead of holding the service, so a call after
        // ChangeScene() looks it up again.
        return *ApplicationComponentManager::Instance().Get<KanjiGamePlayRecordService>();
    }
    static CrossKanjiGameRankings& Cross() { return *ApplicationComponentManager::Instance().Get<CrossKanjiGameRankings>(); }

    // Row can be any ranking row type that has a point, a finish time and a user name. All rows
    // share one day, so the hour alone decides which is older; it has to stay a valid hour of the
    // day.
    template <class Row>
    static std::shared_ptr<Row> MakeRow(int point, int hour, const std::u16string& name = u"")
    {
        auto row = std::make_shared<Row>();
        row->SetPoint(point);
        row->SetFinishTime(DateTime(2026, 3, 1, hour, 0, 0));
        row->SetUserName(name);
        return row;
    }

    // Stores a cross-kanji ranking of these points made at 01:00, 02:00, ... in order.
    void StoreCross(const std::vector<int>& points)
    {
        auto rows = std::make_shared<List<std::shared_ptr<CrossKanjiRankingData>>>();
        // Names record the position in the given list, not the rank: {500, 900} stores r0 with 500
        // points at 01:00 and r1 with 900 at 02:00.
        for (std::size_t i = 0; i < points.size(); ++i)
            rows->Add(MakeRow<CrossKanjiRankingData>(points[i], static_cast<int>(i) + 1, u"r" + engine::ToUtf16(std::to_string(i))));
        // Saving past the service replaces the whole ranking and applies no limit of five, which
        // is how the tests get a file of seven rows.
        Cross().Save(rows);
        ChangeScene();
    }

    // With byPoint false the rows come in the order the file holds them, which the insertion cases
    // depend on; with true they are sorted from the highest point down.
    std::vector<int> StoredCrossPoints(bool byPoint)
    {
        ChangeScene();
        std::vector<int> points;
        const auto rows = byPoint ? Cross().SelectAllOrderByDescendingPoint() : Cross().SelectAll();
        for (const auto& row : *rows)
            points.push_back(row->Point());
        return points;
    }
};

// A score ranks in when it is above zero and either fewer than five rows are stored or it is at
// least the fifth best point.
TEST_F(KanjiGamePlayRecordServiceTest, RankInTable)
{
    struct Case {
        std::vector<int> stored;
        int score;
        bool rankIn;
    };
    // With four rows a place is free, so even 1 point ranks in. With five rows the lowest is 500:
    // an equal 500 ranks in and 499 does not. Zero fails even against an empty ranking.
    const std::vector<Case> cases {
        {{}, 1, true},
        {{}, 0, false},
        {{900, 800, 700, 600}, 1, true},
        {{900, 800, 700, 600, 500}, 500, true},
        {{900, 800, 700, 600, 500}, 499, false},
        // A damaged file of seven rows: its fifth row by point decides, not "more than five ranks in".
        {{900, 800, 700, 600, 500, 400, 300}, 450, false},
        {{900, 800, 700, 600, 500, 400, 300}, 500, true},
    };
    for (const Case& c : cases) {
        StoreCross(c.stored);
        EXPECT_EQ(Service().isRankInKanjiGame(Type::CrossKanjiQuiz, c.score), c.rankIn)
            << c.stored.size() << " rows, score " << c.score;
    }
    // A type number with no ranking behind it still answers true for a positive score, whereas an
    // Around Japan category other than Charange throws.
    EXPECT_TRUE(Service().isRankInKanjiGame(static_cast<Type>(40), 10)) << "a type without a ranking";
    EXPECT_FALSE(Service().isRankInAroundJapan(Category::Charange, 0));
    EXPECT_TRUE(Service().isRankInAroundJapan(Category::Charange, 3));
    EXPECT_THROW(Service().isRankInAroundJapan(Category::Prefectures, 3), InvalidOperationException);
}

// An insertion keeps at most the four best stored rows and appends the new one at the end, so the
// file itself is not sorted by point.
TEST_F(KanjiGamePlayRecordServiceTest, InsertionTable)
{
    struct Case {
        std::vector<int> stored;
        int inserted;
        std::vector<int> storedAfter; // the file's order: the kept rows by point, then the new row
    };
    // For {500, 900, 700, 800, 600} and 650, the stored rows are sorted to 900, 800, 700, 600,
    // 500, the 500 is dropped and 650 is appended. Seven rows shrink to four before 550 is added,
    // so an overlong file is cut back to five.
    const std::vector<Case> cases {
        {{}, 10, {10}},
        {{40, 30, 20, 10}, 25, {40, 30, 20, 10, 25}},
        {{900, 800, 700, 600, 500}, 500, {900, 800, 700, 600, 500}},
        {{500, 900, 700, 800, 600}, 650, {900, 800, 700, 600, 650}},
        {{900, 800, 700, 600, 500, 400, 300}, 550, {900, 800, 700, 600, 550}},
    };
    for (const Case& c : cases) {
        StoreCross(c.stored);
        // Hour 20 makes the inserted row newer than every stored one.
        Service().saveCrossKanjiRankingData(MakeRow<CrossKanjiRankingData>(c.inserted, 20));
        EXPECT_EQ(StoredCrossPoints(false), c.storedAfter) << "inserting " << c.inserted;
    }
}

TEST_F(KanjiGamePlayRecordServiceTest, AnEqualLowestPointPushesOutTheOlderRow)
{
    // Points alone cannot show which of two equal rows was dropped, so this test compares names.
    StoreCross({900, 800, 700, 500, 500}); // the two 500 rows were made at 04:00 and 05:00
    Service().saveCrossKanjiRankingData(MakeRow<CrossKanjiRankingData>(500, 20, u"new"));
    ChangeScene();
    std::vector<std::u16string> names;
    for (const auto& row : *Cross().SelectAllOrderByDescendingPoint())
        names.push_back(row->UserName());
    // Row r3 from 04:00 is gone and r4 from 05:00 stays. Equal points are listed newest first,
    // which puts "new" ahead of r4.
    EXPECT_EQ(names, (std::vector<std::u16string> {u"r0", u"r1", u"r2", u"new", u"r4"}));
}

TEST_F(KanjiGamePlayRecordServiceTest, PlainGamesShareOneGenericRoute)
{
    auto row = MakeRow<UserQuestionResultBase>(70, 9, u"a");
    Service().SaveUserRankingBase(Type::Antonym, row);
    ChangeScene();
    EXPECT_EQ(ApplicationComponentManager::Instance().Get<UserAntonymQuestionRankings>()->SelectAll()->Count(), 1);
    EXPECT_EQ(Service().LoadRankingBase(Type::Antonym, false)->Count(), 1);
    // Loading is strict where saving is lenient: asking for a ranking that this route does not
    // serve throws, while the save below is silently ignored.
    EXPECT_THROW(Service().LoadRankingBase(Type::CrossKanjiQuiz, false), InvalidOperationException);
    EXPECT_THROW(Service().LoadAroundJapan(Category::Yamanotesen, false), InvalidOperationException);
    Service().SaveUserRankingBase(Type::CrossKanjiQuiz, row); // not a plain game: nothing
    EXPECT_FALSE(std::filesystem::exists(SaveFile(CrossKanjiGameRankings::FileNameText)));
}

TEST_F(KanjiGamePlayRecordServiceTest, RenameRewritesTheRenamedRowItself)
{
    StoreCross({300, 200, 100}); // made at 01:00, 02:00, 03:00
    // With three rows, index 1 is the 02:00 row whether the order runs up or down.
    const auto rows = Cross().SelectAllOrderByFinishTime();
    auto middle = (*rows)[1]; // the 02:00 row, not the newest
    middle->SetUserName(u"改名");
    Service().UpdateUserQuestionResultBase(Type::CrossKanjiQuiz, middle, Category::Charange);
    ChangeScene();
    std::vector<std::u16string> names;
    for (const auto& row : *Cross().SelectAllOrderByDescendingPoint())
        names.push_back(row->UserName());
    EXPECT_EQ(names, (std::vector<std::u16string> {u"r0", u"改名", u"r2"}));

    // An empty ranking, or a row the ranking does not hold, changes nothing.
    Cross().Delete();
    // The row taken earlier is now unknown to the ranking; the update must not bring the file
    // back.
    ChangeScene();
    Service().UpdateUserQuestionResultBase(Type::CrossKanjiQuiz, middle, Category::Charange);
    EXPECT_FALSE(std::filesystem::exists(SaveFile(CrossKanjiGameRankings::FileNameText)));
}

TEST_F(KanjiGamePlayRecordServiceTest, AroundJapanChallengeOnly)
{
    // A save for a single category is dropped without an error, so the challenge list is still
    // empty on the next line.
    Service().SaveUserAroundJapanRanking(Category::Prefectures, MakeRow<UserAroundJapanRanking>(10, 1));
    EXPECT_EQ(Service().LoadAroundJapan(Category::Charange, false)->Count(), 0);
    Service().SaveUserAroundJapanRanking(Category::Charange, MakeRow<UserAroundJapanRanking>(10, 1));
    auto list = Service().LoadAroundJapan(Category::Charange, true);
    // This save is handed the list loaded before, which already holds the 10-point row; both rows
    // must be in the file afterwards.
    Service().SaveUserAroundJapanRanking(Category::Charange, MakeRow<UserAroundJapanRanking>(20, 2), list);
    ChangeScene();
    EXPECT_EQ(Service().LoadAroundJapan(Category::Charange, false)->Count(), 2);
}

TEST_F(KanjiGamePlayRecordServiceTest, TotalsAreMadeOnceAndAnUnreadableFileIsKeptAside)
{
    // The first load creates the 22 entries and writes the file at once. A stage number of -1
    // means that no stage has been cleared.
    auto totals = Service().LoadGameTotalRecord();
    EXPECT_EQ(totals->gameRecordDataList.Count(), 22);
    EXPECT_EQ(totals->gamePlayRecordData(3)->HighClearStageNo(), -1);
    EXPECT_TRUE(std::filesystem::exists(SaveFile(KanjiGameTotalRecords2::FileNameText)));

    // Five bytes that cannot be read as totals. The next load must still give a full new set of
    // entries.
    WriteFile(KanjiGameTotalRecords2::FileNameText, {1, 2, 3, 4, 5});
    ChangeScene();
    auto fresh = Service().LoadGameTotalRecord();
    EXPECT_EQ(fresh->gameRecordDataList.Count(), 22);
    bool kept = false;
    // rfind with position 0 is a prefix test, so whatever follows ".bad" in the name does not
    // matter.
    for (const std::string& name : FilesInSaveFolder())
        kept = kept || name.rfind(std::string(KanjiGameTotalRecords2::FileNameText) + ".bad", 0) == 0;
    EXPECT_TRUE(kept) << "the unreadable totals are moved aside, not overwritten";
}

TEST_F(KanjiGamePlayRecordServiceTest, TotalsEntriesAndNamedScores)
{
    KanjiGameTotalPlayRecord2 totals = *KanjiGameTotalPlayRecord2::CreateNew();
    // Looking up an index past the end grows the list to reach it: index 25 leaves 26 entries, 0
    // to 25. A negative index gives null instead.
    const auto last = totals.gamePlayRecordData(25);
    EXPECT_EQ(last.get(), totals.gameRecordDataList[25].get());
    EXPECT_EQ(totals.gameRecordDataList.Count(), 26);
    EXPECT_EQ(totals.gamePlayRecordData(-1), nullptr);

    auto& japan = *totals.gamePlayRecordData(2);
    japan.incPlayCount();
    japan.addGamePlayTime(12.5f);
    japan.updateHighStageClearNo(4);
    japan.updateHighStageClearNo(2);
    // 300 is stored because the key is missing; 250 is not, since 300 < 250 is false.
    for (const int score : {300, 250})
        if (!japan.ContainsKey(u"HighScorePrefecturesMiddle") || japan.GetKeyValue(u"HighScorePrefecturesMiddle") < score)
            japan.SetKeyValue(u"HighScorePrefecturesMiddle", score);
    totals.gamePlayRecordData(5)->incPlayCount();
    // The sums are formed from the entries here, so these two calls must come before the totals
    // are read: one play each in entries 2 and 5 makes 2.
    totals.updateAllGamePlayCount();
    totals.updateAllGamePlayTime();
    EXPECT_EQ(totals.AllGamesPlayCount(), 2);
    EXPECT_FLOAT_EQ(totals.AllGamesPlayTime(), 12.5f);
    EXPECT_EQ(japan.HighClearStageNo(), 4);
    EXPECT_EQ(japan.GetKeyValue(u"HighScorePrefecturesMiddle"), 300);
    // A missing key reads as the smallest 32-bit integer, which lies below any real score.
    EXPECT_EQ(japan.GetKeyValue(u"HighScoreYamanotesenBeginner"), -2147483648);
    // Clearing resets the entries in place, so the reference taken earlier sees the change.
    totals.gamePlayRecordAllClear();
    EXPECT_EQ(japan.GamePlayCount(), 0);
    EXPECT_EQ(japan.HighClearStageNo(), -1);
    EXPECT_FALSE(japan.ContainsKey(u"HighScorePrefecturesMiddle"));
}

TEST_F(KanjiGamePlayRecordServiceTest, PreviousFormatTotalsLookUpTheirEntries)
{
    KanjiGameTotalPlayRecord previous;
    auto entry = previous.gamePlayRecordData(4);
    ASSERT_TRUE(entry);
    // Looking up index 4 in a new record fills the list up to it, giving entries 0 to 4.
    EXPECT_EQ(previous.GameRecordDataList().Count(), 5);
    EXPECT_EQ(entry->HighClearStageNo(), -1);
    EXPECT_EQ(entry->GetKeyValue(u"HighScoreYamanotesenAdvanced"), -2147483648);
    // An entry may arrive without its map; the accessor then has to make an empty one before a key
    // can be set.
    entry->keyValuePairs = nullptr;
    EXPECT_EQ(entry->KeyValuePairs().Count(), 0) << "made on first access";
    entry->SetKeyValue(u"k", 3);
    entry->incPlayCount();
    entry->addGamePlayTime(2);
    previous.updateAllGamePlayCount();
    previous.updateAllGamePlayTime();
    EXPECT_EQ(entry->GetKeyValue(u"k"), 3);
    EXPECT_EQ(previous.AllGamesPlayCount(), 1);
    EXPECT_EQ(previous.gamePlayRecordData(-3), nullptr);
}

TEST_F(KanjiGamePlayRecordServiceTest, IdiomGridsHaveTheirSizesAndKeepTheBest)
{
    auto four = Service().LoadFourIdiomWriteScoreRecord();
    auto three = Service().LoadThreeIdiomWriteScoreRecord();
    EXPECT_EQ(four->QuestionLevelNum(), 3);
    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(four->GetRecordDataAtLevelIndex(level).Count(), 80);
        EXPECT_EQ(three->GetRecordDataAtLevelIndex(level).Count(), 20);
    }
    // Unlike the totals, a grid that was only loaded is not written to disk.
    EXPECT_FALSE(std::filesystem::exists(SaveFile(FourCharacterIdiomWriteQuestionScoreRecords::FileNameText)));
    FourCharacterIdiomWriteScoreRecordData other(2, 4);
    EXPECT_EQ(other.QuestionLevelNum(), 2) << "the grid is built from its arguments";
    // Two levels have the indexes 0 and 1, so level 2 is out of range and throws.
    EXPECT_THROW(other.GetRecordDataAtLevelIndexAndBlockIndex(2, 0), std::exception);

    auto& cell = *four->GetRecordDataAtLevelIndexAndBlockIndex(1, 7);
    // The lower second score must leave 80 in place while the play count still rises to 2.
    cell.UpdateHighScoreValue(80);
    cell.AddPlayCount();
    cell.UpdateHighScoreValue(60);
    cell.AddPlayCount();
    Service().SaveFourIdiomWriteScoreRecord(four);
    ChangeScene();
    const auto& stored = *Service().LoadFourIdiomWriteScoreRecord()->GetRecordDataAtLevelIndexAndBlockIndex(1, 7);
    EXPECT_EQ(stored.ScoreValue(), 80);
    EXPECT_EQ(stored.PlayCount(), 2);
}

TEST_F(KanjiGamePlayRecordServiceTest, DeleteAllDataRemovesEveryFile)
{
    // Loading is enough to create the totals file; the next three calls add one file of each other
    // kind.
    Service().LoadGameTotalRecord();
    Service().saveCrossKanjiRankingData(MakeRow<CrossKanjiRankingData>(5, 1));
    Service().SaveUserRankingBase(Type::BushuChoice, MakeRow<UserQuestionResultBase>(5, 1));
    Service().SaveThreeIdiomWriteScoreRecord(Service().LoadThreeIdiomWriteScoreRecord());
    Service().DeleteAllData();
    EXPECT_TRUE(FilesInSaveFolder().empty());
}

} // namespace
} // namespace game::test
