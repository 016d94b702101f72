// The name entry screen as settings opens it: the name written by hand is stored as the player's
// name when the screen goes, and its finish button leads back to settings; a handed test record is
// saved under the name and shown in its ranking.
#include "Controllers/DictationQuestion/NameEntry/NameEntryUIController.h"
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingUIController.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "UI/Text.h"
#include "game/Controllers/DictationQuestion/RankingWorld.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Follows the name entry screen from settings to where its finish button leads. Memory storage
// decides the path: without a test record the screen edits the player's name and returns to
// settings, and with one it also shows the record's details and goes on to the ranking. The name
// is stored as the screen goes, so the tests settle the transition before reading it.
class NameEntryScreenTest : public RankingWorld {
protected:
    // Uses EXPECT because gtest's fatal assertions need a void function; callers check the
    // returned pointer themselves.
    NameEntryUIController* OpenFromSettings()
    {
        SlideTo(Scenes::Type::PlayerSetting);
        SlideTo(Scenes::Type::NameEntry);
        EXPECT_TRUE(world.Transitions().isActiveScene(Scenes::Type::NameEntry));
        return engine::Object::FindObjectOfType<NameEntryUIController>();
    }
};

TEST_F(NameEntryScreenTest, AHandwrittenNameIsStoredAndFinishGoesBackToSettings)
{
    NameEntryUIController* editor = OpenFromSettings();
    ASSERT_NE(editor, nullptr);
    // Five presses remove 漢字力太郎, the five characters the name starts with.
    for (int i = 0; i < 5; ++i)
        Tap("BackSpaceButton");
    WriteOnPad(editor->freeHand->gameObject());
    Tap(editor->charaListController->Cells()[2]->gameObject());
    ASSERT_EQ(editor->CurrentName(), u"谷");
    EXPECT_EQ(editor->modeText->text(), u"") << "no record is handed over from settings";

    Tap("NextButton");
    ASSERT_TRUE(world.Settle());
    EXPECT_TRUE(world.Transitions().isActiveScene(Scenes::Type::PlayerSetting));
    EXPECT_FALSE(world.IsLoaded(Scenes::Type::NameEntry));
    EXPECT_EQ(PlayerName(), u"谷");
    // Reloading replaces the data in memory, so the second check shows that the name reached the
    // save.
    UserDataManager::Instance().Reload();
    EXPECT_EQ(PlayerName(), u"谷") << "saved in the player record";
}

TEST_F(NameEntryScreenTest, AHandedRecordIsSavedUnderTheNameAndItsRankingShown)
{
    auto record = std::make_shared<UserWriteQuestionResult>();
    record->SetPoint(420);
    record->SetFinishTimeString(u"2026-12-24 09:30:00");
    // The record must be stored before the screen opens, since its mode, points and time are shown
    // from it.
    ApplicationMemoryStorageManager::Instance().Save(Keys::Question::USER_WRITE_QUESTION_RESULT, record);
    NameEntryUIController* editor = OpenFromSettings();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->modeText->text(), u"書き問題");
    EXPECT_EQ(editor->pointText->text(), u"420点");
    // The time is reformatted with slashes and loses its seconds.
    EXPECT_EQ(editor->timeText->text(), u"2026/12/24 09:30");

    Tap("NextButton");
    ASSERT_TRUE(world.Settle());
    world.Frames(2);
    ASSERT_TRUE(world.Transitions().isActiveScene(Scenes::Type::ScoreRanking));
    auto* ui = engine::Object::FindObjectOfType<ScoreRankingUIController>();
    ASSERT_NE(ui, nullptr);
    // The ranking opens on the category of the handed record, here a write result.
    EXPECT_EQ(ui->CurrentCategory(), Enums::Category::WriteQuestion);
    const auto& row = *ui->listController->Cells()[0];
    // The name was not edited, so the entry carries the player's existing name.
    EXPECT_EQ(row.userNameText->text(), u"漢字力太郎");
    EXPECT_TRUE(row.button->interactableSelf()) << "the entered row can be renamed";
}

} // namespace
} // namespace game::test
