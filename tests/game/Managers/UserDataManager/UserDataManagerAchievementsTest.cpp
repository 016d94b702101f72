/*
 * Drives the achievement walk of the user data manager through real popups in a booted game world,
 * and checks what is paid, announced and stored. A test raises the diagnosis count or the miles,
 * starts a walk from row 0 and closes the popups one at a time. Closing one lets the walk move on
 * to the next reached row, and the callback comes after the last. A reached row is already in the
 * stored record while its popup is still open. The fixture keeps the latest callback value, so a
 * test must reset it where an old value could pass for a new one.
 */
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Data/File/User/UserAchievements2.h"
#include "Entities/User/Achievement.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "UI/Text.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace game::test {
namespace {

class AchievementWalkTest : public testing::Test {
protected:
    void SetUp() override { world.BootToTitle(); }

    static UserDataManager& Manager() { return UserDataManager::Instance(); }
    static int Coins() { return Manager().NfUserData()->coin; }

    // The one window open now, after the frame in which an earlier one closed.
    template <class T>
    static T* OpenWindow()
    {
        // Gives null both when no window is open and when several are, so a non-null result also
        // proves that popups did not pile up.
        OverlayPopupContainer& popups = GameWorld::Popups();
        if (popups.CountWindows() != 1)
            return nullptr;
        return popups.layers[OverlayPopupContainer::NormalLayer]->GetChild(0)->GetComponentInChildren<T>();
    }

    // Needs exactly one open window, since the result of OpenWindow is used unchecked. The extra
    // frame lets the closed window leave the layer and the next popup of the walk take its place.
    void PressOk()
    {
        OpenWindow<OkPopupWindow>()->OnOk();
        world.Frames(1);
    }

    // Reads the record through a new UserAchievements2 and keeps its order, which is the order of
    // reaching and not the table order.
    static std::vector<int> StoredIndices()
    {
        std::vector<int> indices;
        const auto record = UserAchievements2().Get();
        for (int i = 0; i < record->attainDataList.Count(); ++i)
            indices.push_back(record->attainDataList[i]->attainAchievementIndex);
        return indices;
    }

    // Raises the saved diagnosis count by one, which is what row 0 looks at. It starts no walk, so
    // the caller must do that afterwards.
    static void FinishDiagnosis()
    {
        ReadWriteQuestionService service;
        auto status = service.LoadUserDictationQuestionStatus();
        status->SetDiagnoseCount(status->DiagnoseCount() + 1);
        service.SaveUserStatus(status);
    }

    // Runs a walk from 0 whose callback value is kept in result.
    void Walk() { Manager().CheckAchievement([this](bool reached) { result = reached; }, 0); }

    std::filesystem::path SaveFile() const
    {
        return world.dataFolder.path / "DAT" / "V120A" / UserAchievements2::FileNameText;
    }
    std::vector<char> Bytes(const std::filesystem::path& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The temporary stream closes at the end of its statement, so the bytes are on disk before the
    // cached record is dropped. Without the drop, the next read could still give the record from
    // memory.
    void Write(const std::filesystem::path& path, const std::vector<char>& bytes) const
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
        UserAchievements2().DeleteFromCache();
    }

    GameWorld world;
    // Empty means that no callback has come yet. EXPECT_FALSE(result) therefore tests for no call,
    // while comparing with false needs a call that passed false.
    std::optional<bool> result;
};

TEST_F(AchievementWalkTest, FirstDiagnosisPaysFiftyCoinsOnceAndALaterWalkCallsBackFalseAtOnce)
{
    FinishDiagnosis();
    Walk();
    auto* popup = OpenWindow<GetCoinPopupWindow>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->achievementMessageText->text(), u"初めてのQuorrin！\n50コイン受け取りました。\nコイン枚数\u300050枚");
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(StoredIndices(), std::vector<int>({0}));
    EXPECT_FALSE(result) << "no callback while the popup is open";
    PressOk();
    EXPECT_EQ(result, true);
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 0);

    // Clears the true of the first walk, so the false below can only come from the second.
    result.reset();
    Walk();
    EXPECT_EQ(result, false);
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 0);
    EXPECT_EQ(Coins(), 50);
}

// The miles go from 90, which reaches nothing, to 320, which reaches rows 1 to 5 in one walk.
TEST_F(AchievementWalkTest, AJumpOfMilesAnnouncesEachRowInTableOrderOnePopupAtATime)
{
    Manager().AddMile(90);
    Walk();
    EXPECT_EQ(result, false);
    Manager().AddMile(230);
    result.reset();
    Walk();
    for (int row = 1; row <= 5; ++row) {
        ASSERT_EQ(GameWorld::Popups().CountWindows(), 1) << row;
        const Achievement& achievement = Achievement::AchievementList()[row];
        // Odd rows release a game and even rows pay coins, so the row number tells which window to
        // expect.
        if (row % 2 == 1) {
            auto* release = OpenWindow<ReleaseKanjiGamePopupWindow>();
            ASSERT_NE(release, nullptr) << row;
            // Only the start of the message is compared, because the window may put more text
            // after the description.
            EXPECT_EQ(release->messageText->text().substr(0, achievement.Description().size()),
                achievement.Description());
        } else {
            EXPECT_NE(OpenWindow<GetCoinPopupWindow>(), nullptr) << row;
        }
        // With the popup of row 3 open, for example, three indices are stored: the row is recorded
        // before OK is pressed.
        EXPECT_EQ(StoredIndices().size(), static_cast<std::size_t>(row));
        EXPECT_FALSE(result);
        PressOk();
    }
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 0);
    // Rows 2 and 4 pay 20 coins each; the releases pay none.
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(result, true);
    EXPECT_EQ(StoredIndices(), std::vector<int>({1, 2, 3, 4, 5}));

    result.reset();
    Walk();
    EXPECT_EQ(result, false) << "released games and paid coins are not given again";
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(StoredIndices().size(), 5u);
}

TEST_F(AchievementWalkTest, HundredMilesReachTheFirstReleaseAndNinetyNineDoNot)
{
    Manager().AddMile(99);
    Walk();
    EXPECT_EQ(result, false);
    EXPECT_TRUE(StoredIndices().empty());
    Manager().AddMile(1);
    Walk();
    auto* release = OpenWindow<ReleaseKanjiGamePopupWindow>();
    ASSERT_NE(release, nullptr);
    // Ten characters cover the first line of the message, its line break included.
    EXPECT_EQ(release->messageText->text().substr(0, 10), u"100マイル獲得！\n");
    EXPECT_EQ(StoredIndices(), std::vector<int>({1}));
}

// 120 miles reach row 1 alone, and the diagnosis adds row 0 after it, so the record reads 1, 0.
// Only row 0 pays here, which gives the 50 coins.
TEST_F(AchievementWalkTest, TheOrderOfReachingIsKeptWhenALowerRowComesLater)
{
    Manager().AddMile(120);
    Walk();
    PressOk();
    FinishDiagnosis();
    Walk();
    PressOk();
    EXPECT_EQ(StoredIndices(), std::vector<int>({1, 0}));
    EXPECT_EQ(Coins(), 50);
}

// Three windows follow each other: the requested coin popup, the release of row 1 and the coins of
// row 2. The callback gets true after the last, and the balance is 20 + 20 = 40.
TEST_F(AchievementWalkTest, CoinPopupShowsItsMessageAndRunsTheWalkWhenItCloses)
{
    Manager().AddMile(150);
    std::optional<bool> popupResult;
    GetCoinPopupWindow* popup =
        Manager().ShowGetCoinPopup(20, u"動画視聴ありがとう", true, [&](bool reached) { popupResult = reached; });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(popup->messageText->text(), u"動画視聴ありがとう");
    EXPECT_EQ(popup->getCoinText->text(), u"+20");
    EXPECT_EQ(popup->carryCoinText->text(), u"20枚");
    EXPECT_TRUE(StoredIndices().empty()) << "the walk waits for the close";
    PressOk();
    EXPECT_NE(OpenWindow<ReleaseKanjiGamePopupWindow>(), nullptr);
    PressOk();
    ASSERT_NE(OpenWindow<GetCoinPopupWindow>(), nullptr);
    PressOk();
    EXPECT_EQ(popupResult, true);
    EXPECT_EQ(Coins(), 40);
}

TEST_F(AchievementWalkTest, AnUnreadableRecordIsKeptAsideAndWhatItHeldIsNotPaidAgainOnceRestored)
{
    FinishDiagnosis();
    Manager().AddMile(160);
    Walk();
    PressOk();
    PressOk();
    PressOk();
    // The diagnosis and 160 miles reach rows 0, 1 and 2, paying 50 + 0 + 20 = 70 coins.
    ASSERT_EQ(StoredIndices(), std::vector<int>({0, 1, 2}));
    ASSERT_EQ(Coins(), 70);
    const std::vector<char> good = Bytes(SaveFile());
    // Half of a valid file is kept, so the record breaks off in the middle.
    std::vector<char> damaged(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    Write(SaveFile(), damaged);

    // 210 miles now reach row 3 as well, so the walk has one new row besides the three already
    // paid.
    Manager().AddMile(50);
    result.reset();
    Walk();
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 0) << "nothing is paid over an unreadable record";
    EXPECT_EQ(result, false);
    EXPECT_EQ(Coins(), 70);
    const std::filesystem::path aside = SaveFile().string() + ".bad";
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(Bytes(aside), damaged);
    // The walk still writes a new record of all reached rows, row 3 among them, but without popups
    // or coins. Later walks therefore do not pay them either.
    EXPECT_EQ(StoredIndices(), std::vector<int>({0, 1, 2, 3}));

    // The restored record holds rows 0 to 2 only, so row 3 counts as new again and gets the popup
    // it missed.
    Write(SaveFile(), good);
    Walk();
    auto* release = OpenWindow<ReleaseKanjiGamePopupWindow>();
    ASSERT_NE(release, nullptr) << "row 3, which the restored record lacks, comes once";
    PressOk();
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 0);
    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(StoredIndices(), std::vector<int>({0, 1, 2, 3}));
}

} // namespace
} // namespace game::test
