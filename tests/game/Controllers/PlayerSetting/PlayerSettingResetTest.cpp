// The three resets of the settings screen against the world's temporary data folder: all data (every
// save file, the previous formats and the unreadable copies kept aside included, and setting gone, the achievements with them, a fresh title with the day-1 bonus), the
// score data (coins, miles and days kept, the name cleared) and the settings (the screen reloaded
// with the defaults); a cancelled confirm changes nothing.
#include "Controllers/Commons/UI/Popup/FreeHandSettingPopupWindow.h"
#include "Data/File/User/UserAchievements2.h"
#include "Data/File/User/UserDatas.h"
#include "Entities/User/UserData.h"
#include "Data/PreferenceData.h"
#include "Entities/User/Achievement.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Component/SceneComponentManager.h"
#include "Models/DictationQuestion/UserDictationQuestionStatus.h"
#include "Models/DictationQuestion/UserQuestionResultBase.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "Services/KanjiSubGame/KanjiGamePlayRecordService.h"
#include "UI/Dropdown.h"
#include "UI/Text.h"
#include "game/Controllers/PlayerSetting/SettingsWorld.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace game::test {
namespace {

// The suspend, continue and retry files of every game and the suspend file of the test.
const char* const PlayStateFiles[] = {"CrossKanjiQuestionConditions.dat", "CrossKanjiQuestionRetryData.dat",
    "MismatchKanjiQuestionConditions.dat", "MismatchKanjiQuestionRetryData.dat", "AroundJapanQuestionConditions.dat",
    "AroundJapanQuestionContinueConditions.dat", "DifficultReadStationQuestionConditions.dat",
    "DifficultReadKanjiQuestionConditions.dat", "VarietyKanjiQuestionConditions.dat",
    "DifficultReadStationQuestionContinueConditions.dat", "DifficultReadKanjiQuestionContinueConditions.dat",
    "VarietyKanjiQuestionContinueConditions.dat", "FourCharacterIdiomKanjiQuestionConditions.dat",
    "FourCharacterIdiomKanjiQuestionRetryData.dat", "FourCharacterIdiomMeanQuestionConditions.dat",
    "FourCharacterIdiomMeanQuestionContinueConditions.dat", "DifficultReadStationChoiceQuestionConditions.dat",
    "DifficultReadKanjiChoiceQuestionConditions.dat", "VarietyKanjiChoiceQuestionConditions.dat",
    "DifficultReadStationChoiceQuestionContinueConditions.dat", "DifficultReadKanjiChoiceQuestionContinueConditions.dat",
    "VarietyKanjiChoiceQuestionContinueConditions.dat", "PersonChoicePrimeMinisterQuestionConditions.dat",
    "PersonChoiceYokodunaQuestionConditions.dat", "PersonChoiceShogunQuestionConditions.dat",
    "PersonChoicePrimeMinisterQuestionContinueConditions.dat", "PersonChoiceYokodunaQuestionContinueConditions.dat",
    "PersonChoiceShogunQuestionContinueConditions.dat", "FourCharacterIdiomWriteQuestionConditions.dat",
    "FourCharacterIdiomWriteQuestionRetry.dat", "MaxStrokeNumQuestionConditions.dat",
    "MaxStrokeNumQuestionContinueConditions.dat", "AntonymQuestionConditions.dat",
    "AntonymQuestionContinueConditions.dat", "ThreeCharacterIdiomWriteQuestionConditions.dat",
    "ThreeCharacterIdiomWriteQuestionRetryData.dat", "GeneralWriteQuestionConditions.dat",
    "GeneralWriteQuestionContinueConditions.dat", "BushuKanjiWriteQuestionConditions.dat",
    "BushuKanjiWriteQuestionRetryData.dat", "FamilyCrestQuestionConditions.dat",
    "FamilyCrestQuestionContinueConditions.dat", "BushuChoiceQuestionConditions.dat",
    "BushuChoiceQuestionContinueConditions.dat", "DictationQuestionConditions.dat"};

// The array holds addresses, not copies, so it does not depend on the key strings being
// constructed before it during static initialisation.
const std::string* const SettingKeys[] = {&PreferenceData::Key::BACKGROUND, &PreferenceData::Key::SE,
    &PreferenceData::Key::LINE_WIDTH, &PreferenceData::Key::LINE_COLOR, &PreferenceData::Key::RECOGNIZE_AUTO,
    &PreferenceData::Key::AUTO_REVIEW_ON, &PreferenceData::Key::AUTO_REVIEW_OFF};

// Starts each test on the open settings screen and adds helpers that store the progress, scores
// and unlocks which a reset must either clear or keep.
class PlayerSettingResetTest : public SettingsWorld {
protected:
    // Looked up on each call, so a test does not hold a reference across the scene change that
    // follows a reset.
    static UserAchievements2& Achievements() { return *SceneComponentManager::Instance().Get<UserAchievements2>(); }

    // A sub-game unlocked: the first release row of the table reached, as the achievement walk stores it.
    void UnlockFirstGame()
    {
        // The loop has no bound and relies on the table holding at least one row that releases a
        // game. The index matters as well as the row, because IsUnlocked compares it with the
        // index stored in each attained record.
        const auto& table = Achievement::AchievementList();
        int release = 0;
        while (table[release].Reward().RewardKind() != Reward::Kind::ReleaseKanjiGame)
            ++release;
        // Adding the row's whole condition value reaches it even from zero miles, and
        // CheckAchievement then stores the row and opens the popup that is counted next.
        UserDataManager::Instance().AddMile(table[release].ConditionalValue());
        UserDataManager::Instance().CheckAchievement(nullptr, 0);
        ASSERT_EQ(GameWorld::Popups().CountWindows(), 1) << "the release popup";
        GameWorld::Popups().CloseAll();
        world.Frames(2); // the closed window goes at the end of the frame
        ASSERT_TRUE(IsUnlocked(release));
    }
    // Looks for a stored record with this table index; null entries in the list are skipped.
    static bool IsUnlocked(int row)
    {
        for (const auto& attain : Achievements().Get()->attainDataList)
            if (attain && attain->AttainAchievementIndex() == row)
                return true;
        return false;
    }

    // Scores of the test and of the sub-games.
    static void StoreScores()
    {
        auto& tests = *ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>();
        auto status = std::make_shared<UserDictationQuestionStatus>();
        // The count of 16 is what the score test looks for later: still 16 after a cancelled
        // confirm, 0 after an accepted one.
        status->SetTotalizerQuestionCount(16);
        tests.SaveUserStatus(status);
        auto& games = *ApplicationComponentManager::Instance().Get<KanjiGamePlayRecordService>();
        // Saving back the record just loaded puts a total record in storage without changing its
        // values, so the score reset has one to remove.
        games.SaveTotalRecord(games.LoadGameTotalRecord());
        auto row = std::make_shared<UserQuestionResultBase>();
        row->SetPoint(300);
        games.SaveUserRankingBase(Enums::KanjiGameType::Antonym, row);
    }
    // Goes through the service on each call, so a check after a reset sees what a screen asking
    // the service would get.
    static std::shared_ptr<UserDictationQuestionStatus> TestStatus()
    {
        return ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>()->LoadUserDictationQuestionStatus();
    }
};

// Puts every sort of stored state in place first, then resets and checks in stages: the scene, the
// files left, the preference keys, and after the login check the values of the new record. The
// file check has to come before the title runs on, while the folder holds just what the reset
// left.
TEST_F(PlayerSettingResetTest, DeleteAllLeavesNoSaveFileNorSettingAndBootsAFreshTitle)
{
    UnlockFirstGame();
    StoreScores();
    // Plain text is enough here, because the check after the reset compares file names and not
    // contents.
    for (const char* name : PlayStateFiles)
        std::ofstream(SaveFolder() / name) << "state";
    // The name, the sound switch and the line colour are moved off their defaults, so that finding
    // the defaults later shows a reset took place.
    UserDataManager::Instance().EntryUserName(u"谷");
    PreferenceData::SetSe(false);
    PreferenceData::SetLineColorValue(2);
    // The records of the previous formats, and unreadable files kept aside.
    auto old = std::make_shared<UserData>();
    // The odd amount marks the old record. If its file outlived the reset, the conversion at the
    // end of the test could bring back 999 coins in place of the 20 expected.
    old->coin = 999;
    // Saved through its own class, unlike the text files below, so that the conversion would have
    // a readable record to find.
    SceneComponentManager::Instance().Get<UserDatas>()->Save(old);
    for (const char* name : {"UserAchievements.dat", "KanjiGameTotalPlayRecords.dat",
             "UserFourCharacterIdiomResults.dat", "UserDatas2.dat.bad", "UserDatas2.dat.bad.2"})
        std::ofstream(SaveFolder() / name) << "old";
    // The path is taken before the reset, so the same file can be looked for afterwards.
    const std::filesystem::path badPreferences = preferences.store->File().string() + ".bad";
    std::ofstream(badPreferences) << "{";

    Tap("DeleteAllDataButton");
    EXPECT_EQ(ConfirmText(), u"確認|全データ初期化します。\nよろしいですか？");
    AnswerConfirm(true);

    ASSERT_TRUE(world.Transitions().isActiveScene(Scenes::Type::Title));
    EXPECT_FALSE(GameWorld::IsLoaded(Scenes::Type::PlayerSetting));
    // The whole set of names is compared, so a leftover file fails the test even if it is in none
    // of the lists above.
    EXPECT_EQ(SaveFiles(), std::set<std::string> {"UserDatas2.dat"}) << "only the fresh player record";
    for (const std::string* key : SettingKeys)
        EXPECT_FALSE(preferences.store->HasKey(*key)) << *key;
    // A second store opened on the same file sees what was written to disk, whereas the checks
    // above could pass on keys removed in memory alone.
    platform::PreferenceStore written(preferences.store->File());
    EXPECT_FALSE(written.HasKey(PreferenceData::Key::SE)) << "written out";

    world.Run(0.5f); // the title's login check
    EXPECT_EQ(Record().PlayingDays(), 1);
    EXPECT_EQ(Record().coin, 20) << "the day-1 bonus of a first start";
    EXPECT_EQ(Record().mile, 0);
    EXPECT_EQ(Record().UserName(), u"漢字力太郎");
    EXPECT_EQ(Achievements().Get()->attainDataList.Count(), 0) << "every sub-game locked again at once";
    EXPECT_FALSE(std::filesystem::exists(badPreferences));
    UserDataManager::Instance().ConvertUserDataToNewFormat();
    EXPECT_EQ(Record().coin, 20) << "no old record to convert back";
}

// Cancels the confirm once and accepts it once, so the same stored state proves both that Cancel
// leaves the scores and that OK clears them. The player record must survive except for its name.
TEST_F(PlayerSettingResetTest, DeleteScoreKeepsCoinsMilesDaysAndAchievementsButClearsTheName)
{
    UnlockFirstGame();
    StoreScores();
    // With 57 coins added the total cannot pass for the 20 of a fresh start, so equality below
    // means the coins were kept.
    UserDataManager::Instance().AddCoin(57);
    UserDataManager::Instance().EntryUserName(u"谷");
    // A copy by value, since Record returns a reference: a reference kept here could show the
    // changed record and compare it with itself.
    const UserData2 before = Record();

    Tap("DeleteScoreDataButton");
    EXPECT_EQ(ConfirmText(), u"確認|スコアデータ初期化します。\nよろしいですか？");
    AnswerConfirm(false);
    EXPECT_EQ(TestStatus()->TotalizerQuestionCount(), 16) << "cancelled";
    EXPECT_EQ(Record().UserName(), u"谷");

    Tap("DeleteScoreDataButton");
    AnswerConfirm(true);
    // Unlike the reset of all data, this one stays on the settings screen.
    EXPECT_TRUE(world.Transitions().isActiveScene(Scenes::Type::PlayerSetting));
    EXPECT_EQ(TestStatus()->TotalizerQuestionCount(), 0);
    EXPECT_FALSE(SaveFiles().contains("KanjiGameTotalPlayRecords2.dat"));
    // Reloaded before comparing, so the checks look at the record as it was stored and not at the
    // one in memory.
    UserDataManager::Instance().Reload();
    EXPECT_EQ(Record().coin, before.coin);
    EXPECT_EQ(Record().mile, before.mile);
    EXPECT_EQ(Record().PlayingDays(), before.PlayingDays());
    EXPECT_EQ(Record().UserName(), u"漢字力太郎") << "the stored name is empty";
    // The game unlocked at the start is still recorded; the reset of all data brings this count to
    // 0.
    EXPECT_GT(Achievements().Get()->attainDataList.Count(), 0);
}

// Changes one setting through the screen and one directly in the preferences, so the reset has to
// undo both kinds of change.
TEST_F(PlayerSettingResetTest, SettingsResetReloadsTheScreenWithTheDefaults)
{
    TapToggle(UI().seToggles[1]);
    PreferenceData::SetLineColorValue(2);
    // Kept to compare addresses after the reset and not dereferenced then, because the reload
    // replaces the controller.
    const PlayerSettingUIController* first = &UI();

    Tap("SettingInitializeButton");
    EXPECT_EQ(ConfirmText(), u"確認|設定を初期化します。\nよろしいですか？");
    AnswerConfirm(true);

    // The settings scene was active before the reset too, so this alone does not show a reload;
    // the changed controller address does.
    ASSERT_TRUE(world.Transitions().isActiveScene(Scenes::Type::PlayerSetting));
    EXPECT_NE(&UI(), first) << "the screen was loaded again";
    EXPECT_TRUE(UI().seToggles[0]->isOn());
    EXPECT_TRUE(PreferenceData::Se());
    // The line colour has no control on the main screen, so the pen popup is opened to see that
    // the index went from 2 back to 0.
    Tap("FreeHandSettingButton");
    ASSERT_TRUE(UI().handWriteSettingPopup);
    EXPECT_EQ(UI().handWriteSettingPopup->lineColorDropdown->value(), 0) << "white again";
}

} // namespace
} // namespace game::test
