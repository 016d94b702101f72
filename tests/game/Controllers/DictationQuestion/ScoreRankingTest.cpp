// The score ranking: browsing the three rankings from the menu, the newest row after a result that
// entered its ranking (blinking, the only tappable row), and renaming it in the handwritten window,
// saved on OK only.
#include "Ad/AdExchangeInterstitial.h"
#include "Ads/HeadlessAdPresenter.h"
#include "Ads/MobileAds.h"
#include "Controllers/Commons/UI/Popup/WebViewPopupWindow.h"
#include "Controllers/DictationQuestion/NameEntry/NameEntryWindowController.h"
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingStateController.h"
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingUIController.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "UI/Text.h"
#include "Views/Theme/Theme.h"
#include "game/Controllers/DictationQuestion/RankingWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::test {
namespace {

using Category = Enums::Category;

// Builds a row in memory only; nothing is stored until a caller hands it to the service. The
// finish time is passed as text such as 2026-12-01 10:00:00, and the fixed degree keeps rows
// different in points, time and name alone.
std::shared_ptr<UserWriteQuestionResult> WriteRow(int point, const std::u16string& finish, const std::u16string& name)
{
    auto row = std::make_shared<UserWriteQuestionResult>();
    row->SetPoint(point);
    row->SetFinishTimeString(finish);
    row->SetUserName(name);
    row->SetDegree(u"漢字博士");
    return row;
}

class ScoreRankingTest : public RankingWorld {
protected:
    // Null until OpenRanking finds the controller in the loaded scene. Row, Names and TappableRows
    // read through it, so they need OpenRanking first.
    ScoreRankingUIController* ui = nullptr;

    // Saves the rows in the order 300, 500, 200 points, so the 500, 300, 200 seen on screen can
    // only come from sorting.
    void StoreWriteRanking()
    {
        for (auto& row : {WriteRow(300, u"2026-12-01 10:00:00", u"山田"), WriteRow(500, u"2026-12-02 10:00:00", u"川上"),
                 WriteRow(200, u"2026-12-03 10:00:00", u"谷口")})
            Service().SaveUserWriteQuestionResult(row);
    }

    // What the result screen does for a write test that ranks in, then the move to the ranking.
    void FinishWriteTest(int point)
    {
        SlideTo(Scenes::Type::WriteQuestionResult);
        StoreWriteRanking();
        // The memory store carries the category and the entry flag from one scene to the next.
        // Both have to be in it before OpenRanking, because the ranking chooses its category and
        // its buttons from them as it opens.
        ApplicationMemoryStorageManager& memory = ApplicationMemoryStorageManager::Instance();
        memory.Save(Keys::Common::CATEGORY, Category::WriteQuestion);
        // This time is later than the three stored rows of 1 to 3 December, which makes the row
        // the newest whatever its points are. The points only decide its place: 400 falls between
        // 500 and 300.
        auto record = WriteRow(point, u"2026-12-26 15:00:00", PlayerName());
        // Asked before the row is saved, so the row isn't compared with itself. A failed ASSERT
        // leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Service().IsRankInWriteQuestion(Category::WriteQuestion, point, 10));
        Service().SaveUserWriteQuestionResult(record);
        memory.Save(Keys::Common::IS_ENTRY_RANKING, true);
        OpenRanking();
    }

    // Needs a loaded world and moves on to the ranking from whichever scene is active. The pointer
    // in ui is looked up anew on each call, since the controller belongs to the scene just loaded.
    void OpenRanking()
    {
        SlideTo(Scenes::Type::ScoreRanking);
        ASSERT_TRUE(world.Transitions().isActiveScene(Scenes::Type::ScoreRanking));
        ui = engine::Object::FindObjectOfType<ScoreRankingUIController>();
        ASSERT_NE(ui, nullptr);
    }

    // The index counts from 0 at the top, so Row(0) is the row titled 1位. It isn't range checked;
    // the helpers here stay within 0 to 4.
    ScoreRankingCellController& Row(int index) { return *ui->listController->Cells()[index]; }

    // Reads five rows whether or not they hold a record; a row without one contributes an empty
    // string.
    std::vector<std::u16string> Names()
    {
        std::vector<std::u16string> names;
        for (int i = 0; i < 5; ++i)
            names.push_back(Row(i).userNameText->text());
        return names;
    }

    // Reads the flag of each button instead of tapping, so asking doesn't open the rename window.
    std::vector<int> TappableRows()
    {
        std::vector<int> rows;
        for (int i = 0; i < 5; ++i)
            if (Row(i).button->interactableSelf())
                rows.push_back(i);
        return rows;
    }

    // Reads through the component manager and not through ui, so it also works after the ranking
    // scene has gone. The points serve as the key, which is enough while each stored row has
    // different points. The text for a missing row differs from an empty name.
    static std::u16string StoredName(int point)
    {
        for (const auto& row : *ApplicationComponentManager::Instance()
                 .Get<UserWriteQuestionResults>()
                 ->SelectAllOrderByDescendingPoint())
            if (row->Point() == point)
                return row->UserName();
        return u"(none)";
    }

    // The two frames let the tap be handled and the window come up. The result is null when no
    // window opened, so callers assert on it before use.
    NameEntryWindowController* OpenRename(int row)
    {
        Tap(Row(row).gameObject());
        world.Frames(2);
        return engine::Object::FindObjectOfType<NameEntryWindowController>();
    }

    // Empties the window's name and writes one candidate (the second, 川) into it.
    void WriteKawa(NameEntryWindowController& window)
    {
        // The window starts with the row's present name, so it is emptied first; the final check
        // expects 川 alone.
        Tap("AllClearButton");
        ASSERT_EQ(window.GetUserName(), u"");
        WriteOnPad(window.uiController->freeHand->gameObject());
        // The candidates must be showing before the next two taps: SpaceButton moves the choice on
        // to the second one and DecisionButton writes the chosen one into the name.
        ASSERT_TRUE(window.uiController->IsShowCharas());
        Tap("SpaceButton");
        Tap("DecisionButton");
        ASSERT_EQ(window.GetUserName(), u"川");
    }
};

// No entry flag is set on this route, so the ranking opens for browsing: return button and
// category arrows instead of the finish button, starting with the total ranking.
TEST_F(ScoreRankingTest, FromTheMenuItBrowsesTheTotalRankingAndCyclesTheCategories)
{
    StoreWriteRanking();
    SlideTo(Scenes::Type::DictationQuestionMenu);
    OpenRanking();
    EXPECT_EQ(ui->CurrentCategory(), Category::TotalQuestion);
    EXPECT_EQ(ui->categoryText->text(), u"総合漢字力");
    EXPECT_TRUE(ui->returnButton->gameObject().activeSelf());
    EXPECT_FALSE(ui->finishButton->gameObject().activeSelf());
    EXPECT_TRUE(ui->changeCategoryButtons[0]->gameObject().activeSelf());
    EXPECT_EQ(Row(0).rankingText->text(), u"1位：");
    EXPECT_EQ(Row(4).rankingText->text(), u"5位：");

    struct Step {
        const char* key;
        Category shown;
        const char16_t* title;
    };
    // To the right the order is total, write, read and back to total; to the left it is the
    // reverse, so the third and fourth steps cross the ends. The last step must stop at the write
    // ranking, the one that was filled, because the row checks below read it.
    const Step steps[] = {{"ChangeCategoryRight", Category::WriteQuestion, u"書き問題"},
        {"ChangeCategoryRight", Category::ReadQuestion, u"読み問題"},
        {"ChangeCategoryRight", Category::TotalQuestion, u"総合漢字力"},
        {"ChangeCategoryLeft", Category::ReadQuestion, u"読み問題"},
        {"ChangeCategoryLeft", Category::WriteQuestion, u"書き問題"}};
    for (const Step& step : steps) {
        Tap(step.key);
        EXPECT_EQ(ui->CurrentCategory(), step.shown) << step.key;
        EXPECT_EQ(ui->categoryText->text(), step.title);
    }
    EXPECT_EQ(Names(), (std::vector<std::u16string> {u"川上", u"山田", u"谷口", u"", u""}));
    EXPECT_EQ(Row(0).pointText->text(), u"500点");
    // The stored 2026-12-02 10:00:00 is shown with slashes and without its seconds.
    EXPECT_EQ(Row(0).timeText->text(), u"2026/12/02 10:00");
    EXPECT_EQ(Row(3).pointText->text(), u"");
    EXPECT_TRUE(TappableRows().empty()) << "browsing renames nothing";

    Tap("ReturnButton");
    ASSERT_TRUE(world.Settle());
    EXPECT_TRUE(world.Transitions().isActiveScene(Scenes::Type::DictationQuestionMenu));
}

TEST_F(ScoreRankingTest, AfterAResultTheNewestRowBlinksAndIsTheOnlyTappableRow)
{
    FinishWriteTest(400);
    EXPECT_EQ(ui->CurrentCategory(), Category::WriteQuestion);
    EXPECT_FALSE(ui->returnButton->gameObject().activeSelf());
    EXPECT_TRUE(ui->finishButton->gameObject().activeSelf());
    EXPECT_FALSE(ui->changeCategoryButtons[1]->gameObject().activeSelf());
    // With 400 points the new row takes index 1, 山田 and 谷口 move down by one, and one of the five
    // rows stays empty.
    EXPECT_EQ(Names(), (std::vector<std::u16string> {u"川上", u"漢字力太郎", u"山田", u"谷口", u""}));
    EXPECT_EQ(TappableRows(), std::vector<int> {1});

    // The blink alternates every 0.1 s; the other rows keep the ink colour.
    std::vector<bool> blinking;
    // Samples the colour at about 0, 0.1, 0.2 and 0.3 s. Only neighbouring samples are compared,
    // so the test doesn't depend on which colour the blink starts with.
    for (int i = 0; i < 4; ++i) {
        blinking.push_back(Row(1).userNameText->color() == Theme::Vermilion);
        EXPECT_EQ(Row(0).userNameText->color(), Theme::Ink);
        world.Run(0.1f);
    }
    EXPECT_NE(blinking[0], blinking[1]);
    EXPECT_NE(blinking[1], blinking[2]);
    EXPECT_NE(blinking[2], blinking[3]);
}

// Calls NewestIndex directly on lists made here, so no scene has to be opened.
TEST_F(ScoreRankingTest, TheNewestRowIsTheFirstOfTheLatestFinishTime)
{
    using Records = ScoreRankingListController::Records;
    // The stated return type turns each row into the base pointer with which the Records lists are
    // filled.
    const auto row = [](int point, const std::u16string& finish) -> std::shared_ptr<UserQuestionResultBase> {
        return WriteRow(point, finish, u"");
    };
    struct Case {
        Records records;
        int newest;
    };
    // In turn: an empty list gives -1; the latest time wins over higher points, here index 1; of
    // two equal times the first is kept, index 0; a time that can't be read is passed over, so
    // index 1 wins although it stands lower.
    const Case cases[] = {
        {{}, -1},
        {{row(500, u"2026-12-01 10:00:00"), row(400, u"2026-12-03 10:00:00"), row(300, u"2026-12-02 10:00:00")}, 1},
        {{row(500, u"2026-12-03 10:00:00"), row(400, u"2026-12-03 10:00:00")}, 0},
        {{row(500, u"broken"), row(400, u"2026-12-01 10:00:00")}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScoreRankingListController::NewestIndex(c.records), c.newest);
}

TEST_F(ScoreRankingTest, TheNewRowRenamedByHandIsSavedOnOk)
{
    FinishWriteTest(400);
    NameEntryWindowController* window = OpenRename(1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetUserName(), u"漢字力太郎") << "editing starts from the row's name";
    WriteKawa(*window);
    Tap("OkButton");
    world.Frames(2);
    EXPECT_EQ(engine::Object::FindObjectOfType<NameEntryWindowController>(), nullptr);
    EXPECT_EQ(Row(1).userNameText->text(), u"川");
    EXPECT_EQ(PlayerName(), u"川") << "OK also makes it the player's name";
    EXPECT_EQ(TappableRows(), std::vector<int> {1}) << "the row can be renamed again";

    // Leaving the scene before reading makes sure that the name comes from storage and not from
    // the row on screen.
    Tap("FinishButton");
    ASSERT_TRUE(world.Settle());
    ASSERT_TRUE(world.Transitions().isActiveScene(Scenes::Type::DictationQuestionMenu));
    EXPECT_EQ(StoredName(400), u"川") << "read back from the ranking file in the next scene";
    // The neighbouring row keeps its name, so the rename reached only the record that was tapped.
    EXPECT_EQ(StoredName(500), u"川上");
}

TEST_F(ScoreRankingTest, CancelLeavesTheRowTheFileAndThePlayersName)
{
    FinishWriteTest(400);
    NameEntryWindowController* window = OpenRename(1);
    ASSERT_NE(window, nullptr);
    // 川 is already in the window's name when Cancel is tapped, so the test shows that finished
    // input is dropped, not merely that an untouched window changes nothing.
    WriteKawa(*window);
    Tap("CancelButton");
    world.Frames(2);
    EXPECT_EQ(engine::Object::FindObjectOfType<NameEntryWindowController>(), nullptr);
    EXPECT_EQ(Row(1).userNameText->text(), u"漢字力太郎");
    EXPECT_EQ(PlayerName(), u"漢字力太郎");

    // Leaves the scene first, so that a save made on leaving would show up in the stored name.
    SlideTo(Scenes::Type::DictationQuestionMenu);
    EXPECT_EQ(StoredName(400), u"漢字力太郎");
}

TEST_F(ScoreRankingTest, TheHowToPageWaitsForARequestedInterstitialToClose)
{
    // MobileAds is given the address of this local object, which is why the presenter is set back
    // to null at the end, before the object goes out of scope.
    platform::HeadlessAdPresenter presenter;
    platform::MobileAds::SetPresenter(&presenter);
    // With a count of 0 the page counts as not opened yet, so the ranking wants to show it.
    // Together with the interstitial flag below, this makes both the ad and the page due at the
    // same opening.
    UserDataManager::Instance().SetOpendOperatingInstruction(
        engine::ToUtf16(SceneOperatingInstructionController::Pages::ScoreRanking), 0);
    ApplicationMemoryStorageManager::Instance().Save(Keys::Common::IS_SHOW_AD_INTERSTITIAL, true);
    SlideTo(Scenes::Type::DictationQuestionMenu);
    OpenRanking();
    auto* howTo = engine::Object::FindObjectOfType<SceneOperatingInstructionController>();
    ASSERT_NE(howTo, nullptr);
    EXPECT_EQ(presenter.OpenPanel(), platform::AdFormat::Interstitial);
    EXPECT_EQ(howTo->webViewPopup.get(), nullptr) << "the ad is still shown";
    presenter.ClosePanel();
    world.Frames(3);
    EXPECT_NE(howTo->webViewPopup.get(), nullptr);
    platform::MobileAds::SetPresenter(nullptr);
}

TEST_F(ScoreRankingTest, AnInterstitialThatFailsIsSkipped)
{
    // An earlier request has failed: the ranking drops the ad at once.
    platform::MobileAds::SetLoadsFail(true);
    // The request is made, and given two frames to fail, before the ranking opens, so the failure
    // is already known when the scene looks at the ad.
    AdExchangeInterstitial::Instance().RequestInterstitial(false);
    world.Frames(2);
    ApplicationMemoryStorageManager::Instance().Save(Keys::Common::IS_SHOW_AD_INTERSTITIAL, true);
    SlideTo(Scenes::Type::DictationQuestionMenu);
    OpenRanking();
    auto* screen = engine::Object::FindObjectOfType<ScoreRankingStateController>();
    ASSERT_NE(screen, nullptr);
    // The store still asked for an ad, but the controller has cleared its own flag and so doesn't
    // wait for one to close.
    EXPECT_FALSE(screen->isShowAdInterstitial);
    // The switch is static and would otherwise stay on for the tests that run afterwards.
    platform::MobileAds::SetLoadsFail(false);
}

} // namespace
} // namespace game::test
