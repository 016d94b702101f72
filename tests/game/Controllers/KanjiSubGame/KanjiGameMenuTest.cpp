// The sub-game menu in a headless game: the cells with their locks and badges, the totals panel and
// the record left for the result screen, the scroll position kept across a visit, the network gate
// (also without a scene controller), the ranking in browse mode, and the way back to the title.
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Controllers/Overlay/OverlayUIManagerFunctions.h"
#include "Entities/User/KanjiGameTotalPlayRecord2.h"
#include "Entities/User/UserData2.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/PopupUIManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Scenes/KanjiGameTopMenuScene.h"
#include "Services/KanjiSubGame/KanjiGamePlayRecordService.h"
#include "Time/WallClock.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/ScrollRect.h"
#include "UI/Text.h"
#include "Utility/NetworkCheckUtility.h"
#include "game/Controllers/KanjiSubGame/SubGameMenus.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using Scene = Scenes::Type;
using Type = Enums::KanjiGameType;

// The memory store shared by the screens. The tests use it both to place values before a visit and
// to see what a screen left behind.
ApplicationMemoryStorageManager& Store() { return ApplicationMemoryStorageManager::Instance(); }
// The totals loaded through this service are changed by the tests and then handed back to
// SaveTotalRecord, before the menu is opened on them.
std::shared_ptr<KanjiGamePlayRecordService> Records()
{
    return ApplicationComponentManager::Instance().Get<KanjiGamePlayRecordService>();
}

// What a cell shows: its game, its name, the badge text or icon, and whether it can be pressed.
struct CellView {
    int type;
    std::u16string name;
    std::u16string badge;
    bool pressable;
    // Compares all four fields, so one EXPECT_EQ on a vector of views checks order, name, badge
    // and state together.
    bool operator==(const CellView&) const = default;
};

// Reduces a badge to one comparable word. Text is looked at first and returned as it stands, such
// as "S-7"; only when the text is hidden is the icon identified by its sprite.
std::u16string BadgeOf(const MenuButtonController& badge)
{
    if (badge.targetText->gameObject().activeSelf())
        return badge.targetText->text();
    const engine::SpritePtr& sprite = badge.targetIconImage->sprite();
    if (sprite == badge.starSprite)
        return u"star";
    if (sprite == badge.crownSprite)
        return u"crown";
    if (sprite == badge.lockSprite)
        return u"lock";
    if (sprite == badge.subMenuSprite)
        return u"submenu";
    // An icon that is none of the four known sprites ends up here and makes the comparison fail
    // with a visible mark.
    return u"?";
}

// Keeps the order of menuCells, so a comparison of the result also tests how the menu sorts its
// games.
std::vector<CellView> Cells(const SubGameMenus& game)
{
    std::vector<CellView> views;
    for (const auto& cell : game.Menu().menuCells) {
        const MenuButtonController& badge = *cell->MenuButtonController();
        // A button can be stopped by its own switch or by something above it in the hierarchy, so
        // both have to allow the press.
        views.push_back({static_cast<int>(cell->KanjiGameType()), cell->menuText->text(), BadgeOf(badge),
            badge.button->enabled() && badge.button->interactableInHierarchy()});
    }
    return views;
}

TEST(KanjiGameMenuTest, CellsShowOpenGamesFirstWithTheirBadgesAndLockedOnesAfter)
{
    SubGameMenus game;
    SubGameMenus::Attain({1, 3, 5, 7});
    auto totals = Records()->LoadGameTotalRecord();
    // Game 0 with 30 cleared stages gets the crown, while game 16 with 7 gets the text "S-7".
    totals->gamePlayRecordData(0)->highClearStageNo = 30;
    totals->gamePlayRecordData(16)->highClearStageNo = 7;
    Records()->SaveTotalRecord(totals);
    for (Type type : {Type::AroundJapan, Type::ThreeCharacterIdiomWrite, Type::CrossKanjiQuiz, Type::Antonym,
             Type::FourCharacterIdiomMean})
        game.MakeAvailable(type);
    ASSERT_TRUE(game.OpenMenu());
    const std::vector<CellView> cells = Cells(game);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(KanjiGameTopMenuScene::CellCount));
    const std::vector<CellView> open {{2, u"全国漢字めぐり", u"submenu", true}, {17, u"書き取り三字熟語", u"submenu", true},
        {0, u"十字漢字クイズ", u"crown", true}, {16, u"対義語結び", u"S-7", true}, {7, u"意味から四字熟語", u"star", true}};
    // The open games fill the first five places and are compared in full, names included.
    EXPECT_EQ(std::vector<CellView>(cells.begin(), cells.begin() + 5), open);
    // The seventeen locked games by number, in the order of the menu, which is not the order of
    // the numbers. Entry i belongs to cell i + 5.
    const std::vector<int> locked {14, 20, 10, 1, 18, 11, 9, 6, 19, 13, 8, 15, 12, 5, 3, 21, 4};
    for (std::size_t i = 0; i < locked.size(); ++i) {
        EXPECT_EQ(cells[i + 5].type, locked[i]);
        EXPECT_EQ(cells[i + 5].badge, u"lock");
        EXPECT_FALSE(cells[i + 5].pressable);
        EXPECT_FALSE(game.Menu().menuCells[i + 5]->comingBadge->activeSelf()) << "the lock says enough";
    }
}

TEST(KanjiGameMenuTest, TotalsPanelAndTheRecordLeftForTheResultScreen)
{
    SubGameMenus game;
    auto totals = Records()->LoadGameTotalRecord();
    totals->allGamesPlayCount = 42;
    // 86400 + 3600 + 60 + 1 seconds, so the panel shows one day, one hour and one minute and drops
    // the last second.
    totals->allGamesPlayTime = 90061;
    Records()->SaveTotalRecord(totals);
    auto player = UserDataManager::Instance().UserData();
    player->coin = 12345;
    player->mile = 1600;
    ASSERT_TRUE(game.OpenMenu());
    const KanjiGameMenuController& menu = game.Menu();
    EXPECT_EQ(menu.textPlayCountRecord->text(), u"42回");
    EXPECT_EQ(menu.textPlayTimeRecord->text(), u"1日1時間1分");
    EXPECT_EQ(menu.textGameCoins->text(), u"12,345枚");
    EXPECT_EQ(menu.textGameMiles->text(), u"1,600mi");
    const auto left = Store().Load<std::shared_ptr<KanjiGameTotalPlayRecord2>>(Keys::KanjiGameCommon::TOTAL_PLAY_RECORD);
    ASSERT_TRUE(left.IsDefined());
    // Compares the pointers, not the contents: the result screen is to receive the very record
    // that the menu holds.
    EXPECT_EQ(left.Get(), menu.nfKanjiGameRecordData);
    EXPECT_EQ(left.Get()->AllGamesPlayCount(), 42);
}

TEST(KanjiGameMenuTest, ScrollPositionIsKeptAcrossAVisitButNotPastTheTitle)
{
    SubGameMenus game;
    SubGameMenus::AttainEveryRelease();
    FakeSuspendFile file;
    // Gives the game a question scene that can be opened, so that pressing its cell really leaves
    // the menu.
    game.PlugIn(Type::DifficultReadKanji, Scene::DifficultReadQuestion, file);
    ASSERT_TRUE(game.OpenMenu());
    EXPECT_NEAR(game.Menu().menuScrollRect->verticalNormalizedPosition(), 1, 1e-3) << "a first visit starts at the top";
    game.Menu().menuScrollRect->SetVerticalNormalizedPosition(0.25f);
    // The menu has to follow the scroll view as it moves, because this field is the position it
    // has at hand when it is left.
    EXPECT_NEAR(game.Menu().currentMenuScrollPositionY, 0.25f, 1e-3) << "the scroll view reports its moves";
    game.Cell(Type::DifficultReadKanji).MenuButtonController()->button->Press();
    ASSERT_TRUE(game.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::DifficultReadQuestion));

    ASSERT_TRUE(game.OpenMenu());
    EXPECT_NEAR(game.Menu().menuScrollRect->verticalNormalizedPosition(), 0.25f, 1e-3);
    // The stored position serves one visit only. If it stayed, it would also apply after the way
    // through the title.
    EXPECT_FALSE(Store().Exists(Keys::KanjiGameCommon::MENU_SCROLL_POSITION)) << "taken out by the visit";

    // Leaving by the return button stores no position, unlike leaving by a game's cell, so the
    // visit after the title starts at the top again.
    game.world.headless.FindComponent<engine::Button>("ReturnButton")->Press();
    ASSERT_TRUE(game.world.Settle());
    EXPECT_TRUE(GameWorld::IsLoaded(Scene::Title));
    EXPECT_FALSE(Store().Exists(Keys::KanjiGameCommon::MENU_SCROLL_POSITION));
    ASSERT_TRUE(game.OpenMenu());
    EXPECT_NEAR(game.Menu().menuScrollRect->verticalNormalizedPosition(), 1, 1e-3);
}

// Puts the player offline for longer than is allowed, with the menu already open, so that each
// test meets a refused check on its first attempt to start a game.
class KanjiGameMenuNetworkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SubGameMenus::AttainEveryRelease();
        game.PlugIn(Type::MaxStrokeNum, Scene::MaxStrokeNumQuestion, file);
        ASSERT_TRUE(game.OpenMenu());
        // Ads show for a new player; offline for twelve hours then refuses.
        NetworkCheckUtility::SetReachabilitySource([] { return platform::NetworkReachability::NotReachable; });
        // Fixes the clock so that it moves only through Advance; the test does not depend on real
        // time passing.
        engine::WallClock::SetFixed(std::chrono::system_clock::now());
        // This check is made at the fixed time, before the clock moves, so the thirteen hours
        // added next lie between it and the check behind the button and exceed the twelve.
        NetworkCheckUtility::CheckNetworkAvailable();
        engine::WallClock::Advance(std::chrono::hours(13));
    }
    // The network source and the clock are shared by the whole test program and would otherwise
    // stay offline and fixed for later tests.
    void TearDown() override
    {
        NetworkCheckUtility::SetReachabilitySource(nullptr);
        engine::WallClock::Reset();
    }
    static int NetworkPopups() { return PopupUIManager::Instance().F().Popup().CountErrorWindows(); }

    SubGameMenus game;
    // Its journal shows whether the plugged-in game was touched; an empty one means that nothing
    // was started.
    FakeSuspendFile file;
};

TEST_F(KanjiGameMenuNetworkTest, ARefusedCheckOpensTheNetworkPopupAndStartsNothing)
{
    game.Menu().menuScrollRect->SetVerticalNormalizedPosition(0.5f);
    game.Cell(Type::MaxStrokeNum).MenuButtonController()->button->Press();
    game.world.Frames(2);
    EXPECT_FALSE(GameWorld::Transitions().IsTransition());
    EXPECT_TRUE(file.journal.empty());
    EXPECT_EQ(NetworkPopups(), 1);
    EXPECT_EQ(game.Screen().networkCheckPopup.get() != nullptr, true);
    // The position is stored even though the start was refused. The fallback of -1 makes a missing
    // value fail the comparison.
    EXPECT_NEAR(Store().Load<float>(Keys::KanjiGameCommon::MENU_SCROLL_POSITION).GetOrElse(-1), 0.5f, 1e-3);
}

TEST_F(KanjiGameMenuNetworkTest, ARefusedCheckStartsNothingAlsoWithoutASceneController)
{
    // Without its scene controller the menu has nowhere to open the popup, but it must still
    // refuse the start.
    game.Menu().parentController = nullptr;
    game.Menu().OnClickGameMenuListButton(game.Cell(Type::MaxStrokeNum));
    game.world.Frames(2);
    EXPECT_FALSE(GameWorld::Transitions().IsTransition());
    EXPECT_TRUE(file.journal.empty());
    // No popup appears in this case; the single log line checked next is the only trace of the
    // refusal.
    EXPECT_EQ(NetworkPopups(), 0);
    EXPECT_EQ(game.world.CountLines("[KanjiGameMenuController] network refused; no scene controller for its popup"), 1);
}

TEST(KanjiGameMenuTest, RankingButtonOpensTheRankingInBrowseModeWithTheHeldGame)
{
    SubGameMenus game;
    ASSERT_TRUE(game.OpenMenu());
    // The held game was chosen before the ranking opens, and the button must pass it on unchanged.
    Store().Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, Type::Antonym);
    EXPECT_FALSE(game.Screen().rankingComingBadge->activeSelf());
    game.Menu().menuScrollRect->SetVerticalNormalizedPosition(0.75f);
    game.Screen().rankingButton->Press();
    ASSERT_TRUE(game.world.Settle());
    EXPECT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameRanking));
    // Each fallback in these checks is a value that fails, so a key that was never written cannot
    // pass as a right one.
    EXPECT_TRUE(Store().Load<bool>(Keys::KanjiGameCommon::RANKING_VIEW_BROWSE_MODE).GetOrElse(false));
    EXPECT_EQ(Store().Load<Type>(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE).GetOrElse(Type::Max), Type::Antonym);
    EXPECT_NEAR(Store().Load<float>(Keys::KanjiGameCommon::MENU_SCROLL_POSITION).GetOrElse(-1), 0.75f, 1e-3);
}

TEST(KanjiGameMenuTest, RankingButtonShowsComingWhileTheRankingIsNotInThisBuild)
{
    // With false the ranking is left out of the game, so the button has no scene to open.
    SubGameMenus game(false);
    ASSERT_TRUE(game.OpenMenu());
    EXPECT_TRUE(game.Screen().rankingComingBadge->activeSelf());
    EXPECT_FALSE(game.Screen().rankingButton->interactableInHierarchy());
    // Calls the handler directly, past the disabled button, to show that the handler itself also
    // refuses.
    game.Screen().OnClickMoveToRankingViewButton();
    game.world.Frames(2);
    EXPECT_FALSE(GameWorld::Transitions().IsTransition());
    // A flag left behind here would put a later ranking visit into browse mode.
    EXPECT_FALSE(Store().Exists(Keys::KanjiGameCommon::RANKING_VIEW_BROWSE_MODE));
}

} // namespace
} // namespace game::test
