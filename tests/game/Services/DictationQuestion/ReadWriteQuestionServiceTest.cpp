/*
 * Checks the stored rankings, the review lists and the status that the service keeps in the save
 * folder. Most tests fill a ranking or list, call the service, then change the scene so that the
 * next read comes from the files and not from the scene cache. The rankings hold at most five
 * rows, and the tests pin down which row enters, which one drops out and which one a rename
 * touches. An empty folder matters as well: loading from it must give usable defaults without
 * writing anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Managers/Component/ApplicationComponentManager.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "game/Data/File/SaveFolderFixture.h"

namespace game::test {
namespace {

using Category = Enums::Category;
using Row = std::shared_ptr<UserTotalQuestionResult>;

class ReadWriteQuestionServiceTest : public SaveFolderFixture {
protected:
    ReadWriteQuestionService& Service()
    {
        return *ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>();
    }

    std::vector<std::string> SavedFiles() const
    {
        // Before the first save the folder may not exist, which counts as no files.
        return std::filesystem::exists(root / "DAT" / "V120A") ? FilesInSaveFolder() : std::vector<std::string>();
    }

    static UserTotalQuestionResults& Totals()
    {
        return *ApplicationComponentManager::Instance().Get<UserTotalQuestionResults>();
    }
    static UserWriteQuestionResults& Writes()
    {
        return *ApplicationComponentManager::Instance().Get<UserWriteQuestionResults>();
    }

    // The time is passed as text, so a test can also store one that cannot be parsed.
    static Row MakeRow(int point, const std::u16string& finishTime, const std::u16string& name = u"")
    {
        auto row = std::make_shared<UserTotalQuestionResult>();
        row->SetPoint(point);
        row->SetFinishTimeString(finishTime);
        row->SetUserName(name);
        return row;
    }

    // Stores a total ranking of rows with these points, finished one day after another.
    void StoreTotalRanking(const std::vector<int>& points)
    {
        auto rows = std::make_shared<List<Row>>();
        // The index becomes the last digit of the day, so rows run from 2026-01-10 upwards. This
        // gives valid dates for at most ten rows.
        for (std::size_t i = 0; i < points.size(); ++i)
            rows->Add(MakeRow(points[i], u"2026-01-1" + std::u16string(1, char16_t(u'0' + i)) + u" 10:00:00"));
        Totals().Save(rows);
        ChangeScene();
    }

    std::vector<std::u16string> StoredNames()
    {
        // Dropping the cache first makes the names come from what was really written. They are
        // listed by falling point, and rows of equal point come newest first.
        ChangeScene();
        std::vector<std::u16string> names;
        for (const Row& row : *Totals().SelectAllOrderByDescendingPoint())
            names.push_back(row->UserName());
        return names;
    }
};

TEST_F(ReadWriteQuestionServiceTest, RankInComparesThePointAsItIsStored)
{
    struct Case {
        std::vector<int> stored;
        int point, right;
        bool rankIn;
    };
    // With fewer than five rows one right answer is enough, even at 1 point. Once there are five,
    // the point must reach the lowest of them: 60 against a last 60 ranks in, 59 does not. With no
    // right answer nothing ranks in. In the long ranking the fifth row is 50, so 45 fails although
    // 40 and 30 are stored.
    const std::vector<Case> cases {
        {{}, 10, 1, true}, {{}, 0, 0, false}, {{90, 80, 70, 60}, 1, 1, true}, {{90, 80, 70, 60, 60}, 60, 6, true},
        {{90, 80, 70, 60, 60}, 59, 59, false},
        {{90, 80, 78, 78, 78}, 78, 7, true}, // a repeat of 7 of 9 (stored as 78) ranks in
        {{90, 80, 78, 78, 78}, 77, 7, false},
        {{90, 80, 70, 60, 50, 40, 30}, 45, 4, false}, // a damaged long ranking counts its first five
    };
    for (const Case& c : cases) {
        StoreTotalRanking(c.stored);
        EXPECT_EQ(Service().IsRankInWriteQuestion(Category::TotalQuestion, c.point, c.right), c.rankIn)
            << c.stored.size() << " rows, point " << c.point;
    }
    // For a review the point plays no part here: 0 points rank in with one right answer and fail
    // with none.
    EXPECT_TRUE(Service().IsRankInWriteQuestion(Category::ReviewReadQuestion, 0, 1));
    EXPECT_FALSE(Service().IsRankInWriteQuestion(Category::ReviewReadQuestion, 0, 0));
}

TEST_F(ReadWriteQuestionServiceTest, EnteringARowKeepsFiveAndDropsTheOldestOfTheLowest)
{
    auto rows = std::make_shared<List<Row>>();
    rows->Add(MakeRow(60, u"2026-01-05 10:00:00", u"newer 60"));
    rows->Add(MakeRow(90, u"2026-01-01 10:00:00", u"90"));
    rows->Add(MakeRow(60, u"2026-01-02 10:00:00", u"older 60"));
    rows->Add(MakeRow(60, u"broken", u"unreadable 60")); // an unparsable time counts as the oldest
    rows->Add(MakeRow(70, u"2026-01-03 10:00:00", u"70"));
    Totals().Save(rows);
    ChangeScene();

    // Six rows compete for five places. The lowest point is 60, held by three rows, and the
    // unreadable one goes as the oldest.
    Service().SaveUserTotalQuestionResult(MakeRow(65, u"2026-01-06 10:00:00", u"new"));
    EXPECT_EQ(StoredNames(), (std::vector<std::u16string> {u"90", u"70", u"new", u"newer 60", u"older 60"}));
    // Again three rows have 60. The new one is the latest and stays, and "older 60" from 2 January
    // drops out.
    Service().SaveUserTotalQuestionResult(MakeRow(60, u"2026-01-07 10:00:00", u"newest 60"));
    EXPECT_EQ(StoredNames(), (std::vector<std::u16string> {u"90", u"70", u"new", u"newest 60", u"newer 60"}));

    // The new row is appended, not placed by its point.
    auto write = std::make_shared<UserWriteQuestionResult>();
    write->SetPoint(100);
    // A blank result goes in first, so finding the 100 at index 1 shows the order of entry.
    Service().SaveUserWriteQuestionResult(std::make_shared<UserWriteQuestionResult>());
    Service().SaveUserWriteQuestionResult(write);
    ChangeScene();
    EXPECT_EQ((*Writes().SelectAll())[1]->Point(), 100);

    // A damaged ranking of seven rows is written back as five.
    StoreTotalRanking({90, 80, 70, 60, 50, 40, 30});
    // Seven stored rows and the new one make eight, so more than one row has to go in a single
    // save.
    Service().SaveUserTotalQuestionResult(MakeRow(75, u"2026-02-01 10:00:00"));
    ChangeScene();
    EXPECT_EQ(Totals().SelectAll()->Count(), 5);
}

TEST_F(ReadWriteQuestionServiceTest, RenamePicksTheRowItselfAndIgnoresAnEmptyRanking)
{
    // With nothing stored there is no row to rename, and the call must not create a file either.
    auto stranger = std::make_shared<UserReadQuestionResult>();
    Service().UpdateUserQuestionResultBase(Category::ReadQuestion, stranger);
    EXPECT_TRUE(SavedFiles().empty());

    StoreTotalRanking({90, 80, 70});
    auto rows = Totals().SelectAll();
    const Row renamed = (*rows)[0]; // the oldest row, not the newest
    renamed->SetUserName(u"名前");
    // The row comes from the loaded ranking itself, so the service can find it there. Its 90
    // points put the new name first in the sorted list.
    Service().UpdateUserQuestionResultBase(Category::TotalQuestion, renamed);
    EXPECT_EQ(StoredNames(), (std::vector<std::u16string> {u"名前", u"", u""}));

    // A row that the ranking does not hold changes nothing.
    auto outsider = MakeRow(99, u"2026-03-01 10:00:00", u"外");
    Service().UpdateUserQuestionResultBase(Category::TotalQuestion, outsider);
    EXPECT_EQ(StoredNames().size(), 3u);
    // A category without a ranking must simply be passed over without an exception.
    Service().UpdateUserQuestionResultBase(Category::Brank, outsider);
}

TEST_F(ReadWriteQuestionServiceTest, ReviewListsAddOnceAndRemoveByModeLevelAndIndex)
{
    EXPECT_FALSE(Service().IsExistsUserReviewReadQuestion());
    auto reads = Service().LoadUserReviewReadQuestion();
    auto writes = Service().LoadUserReviewWriteQuestion();
    // Both answers share level 3 and index 7, so the mode alone tells them apart.
    ReadQuestionAnswer read;
    read.level = 3;
    read.index = 7;
    WriteQuestionAnswer write;
    write.level = 3;
    write.index = 7;

    Service().AddListOfUserReviewReadQuestion(*reads, read);
    Service().AddListOfUserReviewReadQuestion(*reads, read);
    EXPECT_EQ(reads->ReviewDatas().Count(), 1);
    // The same level and index in write mode is an entry of its own, not a duplicate.
    Service().AddListOfUserReviewWriteQuestion(*reads, write);
    EXPECT_EQ(reads->ReviewDatas().Count(), 2);
    Service().AddListOfUserReviewWriteQuestion(*writes, write);

    // Only the read entry goes; the write entry with the same numbers stays, and the other list is
    // untouched.
    Service().RemoveListOfUserReviewReadQuestion(*reads, read);
    ASSERT_EQ(reads->ReviewDatas().Count(), 1);
    EXPECT_EQ(reads->ReviewDatas()[0]->Mode(), Enums::DictationQuestionMode::Write);
    EXPECT_EQ(writes->ReviewDatas().Count(), 1);
    Service().RemoveListOfUserReviewReadQuestion(*writes, read); // not there: nothing
    EXPECT_EQ(writes->ReviewDatas().Count(), 1);

    Service().SaveUserReviewReadQuestion(reads);
    Service().SaveUserReviewWriteQuestion(writes);
    ChangeScene();
    EXPECT_TRUE(Service().IsExistsUserReviewReadQuestion());
    EXPECT_EQ(Service().LoadUserReviewWriteQuestion()->ReviewDatas()[0]->Index(), 7);
}

TEST_F(ReadWriteQuestionServiceTest, StatusAndDeleteAll)
{
    auto status = Service().LoadUserDictationQuestionStatus();
    EXPECT_EQ(status->DiagnoseCount(), 0);
    // A status made for an empty folder already carries a creation time.
    EXPECT_NE(status->CreateTime(), DateTime());
    EXPECT_TRUE(SavedFiles().empty()); // not saved
    status->SetDiagnoseCount(1);
    Service().SaveUserStatus(status);
    Service().SaveUserTotalQuestionResult(MakeRow(50, u"2026-01-01 10:00:00"));
    // Saving the lists writes a file even when they are empty, which together with the status and
    // the total ranking makes the four files counted below.
    Service().SaveUserReviewReadQuestion(Service().LoadUserReviewReadQuestion());
    Service().SaveUserReviewWriteQuestion(Service().LoadUserReviewWriteQuestion());
    ChangeScene();
    EXPECT_EQ(Service().LoadUserDictationQuestionStatus()->DiagnoseCount(), 1);
    EXPECT_EQ(SavedFiles().size(), 4u);

    Service().DeleteAllData();
    EXPECT_TRUE(SavedFiles().empty());
    // After the deletion a load starts again from a new status, so the saved count of 1 must not
    // come back from the cache.
    EXPECT_EQ(Service().LoadUserDictationQuestionStatus()->DiagnoseCount(), 0);
}

} // namespace
} // namespace game::test
