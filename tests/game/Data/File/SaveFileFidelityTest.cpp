// Saves over files this process has not read, and files whose rows are nil.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/File/DictationQuestion/UserDictationQuestionStatuses.h"
#include "Data/File/DictationQuestion/UserReviewReadQuestions.h"
#include "Data/File/DictationQuestion/UserTotalQuestionResults.h"
#include "Data/File/User/UserAchievements2.h"
#include "Framework/Storage/File/MessagePackSerializer.h"
#include "SaveFolderFixture.h"

namespace game::test {
namespace {

class SaveFileFidelityTest : public SaveFolderFixture {
protected:
    void SetUp() override
    {
        // The base SetUp turns the logger off, so CaptureLog must come after it, or no line would
        // reach the log that Logged searches.
        SaveFolderFixture::SetUp();
        CaptureLog();
    }

    template <class T>
    void WriteRecord(const std::string& name, const T& record)
    {
        // The record is packed, passed through the save hook and written straight to disk, so the
        // DAO under test has no part in putting the file there.
        WriteFile(name, FileDaoBaseConst::SaveHook()(MessagePackSerializer::Pack(record)));
    }
};

TEST_F(SaveFileFidelityTest, ASaveWithoutALoadKeepsADamagedFileAsideButReplacesAGoodOne)
{
    const std::string name = "UserDictationQuestionStatuses.dat";
    const std::vector<std::uint8_t> damaged(48, 0x81);
    WriteFile(name, damaged);
    UserDictationQuestionStatuses dao;
    // No Load comes before this Save, so the DAO first meets the old bytes while saving. They are
    // expected back unchanged under the .bad name.
    dao.Save(std::make_shared<UserDictationQuestionStatus>());
    EXPECT_EQ(ReadFile(name + ".bad"), damaged);
    EXPECT_TRUE(dao.Load().IsDefined());

    // A good file that was never read is replaced without a copy.
    auto status = std::make_shared<UserDictationQuestionStatus>();
    status->SetDiagnoseCount(4);
    WriteRecord(name, status);
    dao.Save(std::make_shared<UserDictationQuestionStatus>());
    // Comparing the whole sorted listing also catches an extra copy or any other leftover file,
    // which a check of single names would miss.
    EXPECT_EQ(FilesInSaveFolder(), (std::vector<std::string> {name, name + ".bad"}));

    // A file damaged after this process wrote it is looked at again.
    WriteFile(name, damaged);
    dao.Save(std::make_shared<UserDictationQuestionStatus>());
    // The name .bad is taken by the first damaged copy, so the second one is expected under its
    // own number.
    EXPECT_EQ(ReadFile(name + ".bad.2"), damaged);
}

TEST_F(SaveFileFidelityTest, NilRowsAreDroppedOnLoadingWithALogLine)
{
    List<std::shared_ptr<UserTotalQuestionResult>> rows;
    for (int point : {10, 0, 30, 0}) {
        // The pointer stays null for a point of 0, so the stored list is 10, nil, 30, nil.
        std::shared_ptr<UserTotalQuestionResult> row;
        if (point > 0) {
            row = std::make_shared<UserTotalQuestionResult>();
            row->SetPoint(point);
        }
        rows.Add(row);
    }
    WriteRecord("UserTotalQuestionResults.dat", rows);
    UserTotalQuestionResults ranking;
    const auto sorted = ranking.SelectAllOrderByDescendingPoint();
    // The two real rows remain and come highest first, which puts 30 at index 0. The assertion
    // stops the test before it indexes a shorter list.
    ASSERT_EQ(sorted->Count(), 2);
    EXPECT_EQ((*sorted)[0]->Point(), 30);
    EXPECT_EQ(ranking.CountBy([](const auto& row) { return row->Point() > 0; }), 2);
    EXPECT_TRUE(Logged("UserTotalQuestionResults.dat: dropped 2 nil rows"));

    auto review = std::make_shared<UserReviewReadQuestion>();
    // The nil goes in front of the real row, so the survivor has to move from index 1 to index 0.
    review->ReviewDatas().Add(nullptr);
    review->ReviewDatas().Add(
        std::make_shared<UserReviewDictationQuestion::ReviewData>(Enums::DictationQuestionMode::Read, 2, 7));
    WriteRecord("UserReviewReadQuestions.dat", review);
    const auto loaded = UserReviewReadQuestions().Load();
    ASSERT_TRUE(loaded.IsDefined());
    ASSERT_EQ(loaded.Get()->ReviewDatas().Count(), 1);
    EXPECT_EQ(loaded.Get()->ReviewDatas()[0]->Index(), 7);

    auto achievements = std::make_shared<UserAchievement2>();
    achievements->attainDataList.Add(nullptr);
    WriteRecord("UserAchievements2.dat", achievements);
    // A list holding nothing but a nil loads as empty.
    EXPECT_EQ(UserAchievements2().Get()->attainDataList.Count(), 0);
}

} // namespace
} // namespace game::test
