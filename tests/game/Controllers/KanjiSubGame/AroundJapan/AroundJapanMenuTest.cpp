// The tour of Japan's menu: the challenge badge by the highest cleared stage, the best scores of the
// chosen difficulty, the resume prompt (onto the result screen with the game type, or cancelled for
// good), and the ranking in browse mode with the list's place kept.
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Entities/User/KanjiGameTotalPlayRecord2.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/KanjiSubGame/AroundJapan/AroundJapanQuestionCondition.h"
#include "Services/KanjiSubGame/AroundJapanQuestionTransactionService.h"
#include "Services/KanjiSubGame/KanjiGamePlayRecordService.h"
#include "UI/Image.h"
#include "UI/ScrollRect.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "game/Controllers/KanjiSubGame/Writing/WritingGames.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;
using Type = Enums::KanjiGameType;
using Category = Enums::AroundJapanCategory;
using Difficulty = Enums::Difficulty;

ApplicationMemoryStorageManager& Store() { return ApplicationMemoryStorageManager::Instance(); }
std::shared_ptr<AroundJapanQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<AroundJapanQuestionTransactionService>();
}

// The tour's play record as the result screen leaves it.
void StoreRecord(int highClearStageNo, std::initializer_list<std::pair<std::u16string, int>> scores)
{
    // The service is looked up through the component manager on each call, so callers build their
    // WritingGames first and store the record before opening the menu that reads it.
    auto records = ApplicationComponentManager::Instance().Get<KanjiGamePlayRecordService>();
    auto total = records->LoadGameTotalRecord();
    auto tour = total->gamePlayRecordData(static_cast<int>(Type::AroundJapan));
    // The tour's part is edited inside the loaded total and reaches storage with the save of that
    // total, so the save has to come last.
    tour->updateHighStageClearNo(highClearStageNo);
    for (const auto& [key, value] : scores)
        tour->SetKeyValue(key, value);
    records->SaveTotalRecord(total);
}

// What the badge shows: its text, or which icon.
std::u16string Face(const MenuButtonController& badge)
{
    // A visible icon wins over the text, so text left under an active icon is not read as the
    // badge's face. An icon that is neither the crown nor the star gives "icon", which equals no
    // expected value and so fails the check.
    if (badge.targetIconImage->gameObject().activeSelf()) {
        const auto& sprite = badge.targetIconImage->sprite();
        return sprite == badge.crownSprite ? u"crown" : sprite == badge.starSprite ? u"star" : u"icon";
    }
    return badge.targetText->text();
}

TEST(AroundJapanMenuTest, TheChallengeBadgeFollowsTheHighestClearedStage)
{
    // One row for each kind of face: -1 lies below any stage number and leaves the star, 12 is a
    // stage on the way and is written as S-12, and 30, the last stage of the challenge, brings the
    // crown.
    const struct {
        int stage;
        const char16_t* face;
    } rows[] = {{-1, u"star"}, {12, u"S-12"}, {30, u"crown"}};
    for (const auto& row : rows) {
        // A new world for each row, destroyed at the end of the round, because the menu has to be
        // opened after that row's record is stored.
        WritingGames games;
        StoreRecord(row.stage, {});
        ASSERT_TRUE(games.Open(Scene::AroundJapanMenu));
        EXPECT_EQ(Face(*games.TourMenu().charangeMenuButtonController), row.face) << row.stage;
    }
}

TEST(AroundJapanMenuTest, EachCategoryShowsItsBestScoreAtTheChosenDifficultyOrTheStar)
{
    WritingGames games;
    // One key comes from the menu's own helper and the other is spelled out, so a change in how
    // the helper builds the stored names would leave the 60 unfound and fail the test.
    StoreRecord(-1, {{AroundJapanMenuStateController::HighScoreKey(Category::Prefectures, Difficulty::Middle), 80},
                        {u"HighScoreOsakaKanjosenBeginner", 60}});
    ASSERT_TRUE(games.Open(Scene::AroundJapanMenu));
    AroundJapanMenuStateController& menu = games.TourMenu();
    // The menu opens on the beginner scores: button 0 has a score for the middle difficulty alone
    // and shows the star, while button 12 finds its 60.
    EXPECT_EQ(Face(*menu.menuButtonControllers[0]), u"star");
    EXPECT_EQ(Face(*menu.menuButtonControllers[12]), u"60");
    // Switching the toggle has to redraw the badges at once, as no frame is run before they are
    // read. Button 0 goes from the star to 80.
    menu.diffcultyToggles[1]->SetIsOn(true);
    EXPECT_EQ(menu.SelectedDifficulty(), Difficulty::Middle);
    EXPECT_EQ(Face(*menu.menuButtonControllers[0]), u"80");
    // Button 0 was checked above. The range includes button 12, whose 60 belongs to the beginner
    // difficulty and must give way to the star.
    for (int i = 1; i < AroundJapanMenuStateController::CategoryCount; ++i)
        EXPECT_EQ(Face(*menu.menuButtonControllers[static_cast<std::size_t>(i)]), u"star") << i;
}

TEST(AroundJapanMenuTest, ASuspendOnTheResultScreenResumesThereWithTheGameType)
{
    WritingGames games;
    auto suspended = std::make_shared<AroundJapanQuestionCondition>();
    // The category decides the name in the prompt, here the Yamanote line.
    suspended->category = Category::Yamanotesen;
    suspended->SetResultStartInit(5);
    // The scene saved with the condition is where the resume leads, so the result screen is
    // expected at the end and not the question screen.
    Service()->SaveCondition(suspended, Scene::KanjiGameResult);
    ASSERT_TRUE(games.Open(Scene::AroundJapanMenu));
    ConfirmPopupWindow* prompt = games.Prompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->description->text(), u"山手線の中断データが\nあります。再開しますか？");
    prompt->OnOk();
    // Read before the world settles: by the time OnOk returns, the file is already deleted and the
    // game type already stored for the result screen to pick up.
    EXPECT_FALSE(Service()->LoadCondition().IsDefined());
    // The fallback differs from the expected value, so a missing key fails instead of passing by
    // its default.
    EXPECT_EQ(Store().Load<Type>(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE).GetOrElse(Type::Max), Type::AroundJapan);
    ASSERT_TRUE(games.world.Settle());
    EXPECT_TRUE(games.IsActive(Scene::KanjiGameResult));
}

TEST(AroundJapanMenuTest, ACancelledPromptDeletesTheTourAndADamagedSceneIsNotResumed)
{
    // Two ways to the same end: cancelling a suspend that could be resumed, and accepting one
    // whose stored scene is the title, which the tour cannot be resumed into.
    const struct {
        const char* name;
        Scene scene;
        bool ok;
    } rows[] = {{"cancel", Scene::AroundJapanQuestion, false}, {"damaged scene", Scene::Title, true}};
    for (const auto& row : rows) {
        WritingGames games;
        Service()->SaveCondition(std::make_shared<AroundJapanQuestionCondition>(), row.scene);
        ASSERT_TRUE(games.Open(Scene::AroundJapanMenu));
        ConfirmPopupWindow* prompt = games.Prompt();
        ASSERT_NE(prompt, nullptr) << row.name;
        row.ok ? prompt->OnOk() : prompt->OnCancel();
        // Frames are run and the world settles before the active scene is read, so a scene change
        // that starts a little after the choice would be noticed too.
        games.world.Frames(2);
        ASSERT_TRUE(games.world.Settle());
        EXPECT_TRUE(games.IsActive(Scene::AroundJapanMenu)) << row.name;
        EXPECT_FALSE(Service()->LoadCondition().IsDefined()) << row.name;
        // A resume flag left in the memory store would outlive the refused resume and could be
        // found by a later scene.
        EXPECT_FALSE(Store().Exists(Keys::Common::IS_RESUME)) << row.name;
    }
}

TEST(AroundJapanMenuTest, TheRankingButtonBrowsesTheChallengeRankingAndTheListKeepsItsPlace)
{
    WritingGames games;
    ASSERT_TRUE(games.Open(Scene::AroundJapanMenu));
    // The second value is the vertical place; it is what the button stores and what the reopened
    // menu scrolls to.
    games.TourMenu().MenuScrollOnValueChanged(0, 0.4f);
    games.TourMenu().OnClickScoreButton();
    // The fallbacks here and in the next two checks (1, false, Prefectures) all differ from the
    // expected values, so an unwritten key cannot pass.
    EXPECT_FLOAT_EQ(Store().Load<float>(Keys::AroundJapan::MENU_SCROLL_POSITION).GetOrElse(1), 0.4f);
    EXPECT_TRUE(Store().Load<bool>(Keys::KanjiGameCommon::RANKING_VIEW_BROWSE_MODE).GetOrElse(false));
    EXPECT_EQ(Store().Load<Category>(Keys::AroundJapan::CATEGORY).GetOrElse(Category::Prefectures), Category::Charange);
    ASSERT_TRUE(games.world.Settle());
    EXPECT_TRUE(games.IsActive(Scene::KanjiGameRanking));
    ASSERT_TRUE(games.Open(Scene::AroundJapanMenu));
    // The stored place serves one opening: the menu removes the key as it restores the list.
    EXPECT_FALSE(Store().Exists(Keys::AroundJapan::MENU_SCROLL_POSITION)) << "taken by the menu";
    // The place has gone through the scroll rect by now, so it is compared with a tolerance,
    // unlike the stored number above.
    EXPECT_NEAR(games.TourMenu().menuScrollRect->verticalNormalizedPosition(), 0.4f, 0.01f);
}

} // namespace
} // namespace game::test
