// The sub-game ranking: browsing from the sub-game menu through the 19 games of the dropdown (which
// names the game listed), the games without an entry, the new row of a play blinking and renamed by
// identity, and the ways back.
#include "Controllers/DictationQuestion/NameEntry/NameEntryWindowController.h"
#include "Controllers/KanjiSubGame/Ranking/KanjiGameRankingStateController.h"
#include "Controllers/KanjiSubGame/Ranking/KanjiGameRankingViewController.h"
#include "UI/Button.h"
#include "UI/Dropdown.h"
#include "UI/Text.h"
#include "game/Controllers/KanjiSubGame/SubGameWorld.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using View = KanjiGameRankingViewController;

// Builds a ranking row from points, finish time and name. The degree is the same for all rows, so
// the tests tell rows apart by those three values alone.
std::shared_ptr<UserQuestionResultBase> Row(int point, const std::u16string& finish, const std::u16string& name)
{
    auto row = std::make_shared<UserQuestionResultBase>();
    row->SetPoint(point);
    row->SetFinishTimeString(finish);
    row->SetUserName(name);
    row->SetDegree(u"ステージ3");
    return row;
}

// BrowseFromMenu stands for a visit from the menu, while a test that calls OpenRanking itself
// chooses the scene and the stored flags first. Both end with view set, and Cell and Title read
// through it, so neither may be called before the ranking has been opened.
class KanjiGameRankingScreenTest : public SubGameWorld {
protected:
    // Not owned: it points into the loaded ranking scene and is looked up again at each opening,
    // because a test may leave the screen and come back to a new one.
    View* view = nullptr;

    // Returns void because the ASSERT macros of GoogleTest need it. The scene is checked before
    // the lookup, so a slide that failed is told apart from a screen without its controller.
    void OpenRanking()
    {
        SlideTo(Scenes::Type::KanjiGameRanking);
        ASSERT_TRUE(world.Transitions().isActiveScene(Scenes::Type::KanjiGameRanking));
        view = engine::Object::FindObjectOfType<View>();
        ASSERT_NE(view, nullptr);
    }
    // The sub-game menu's ranking button: only the browse flag (the type may still be stored).
    void BrowseFromMenu()
    {
        SlideTo(Scenes::Type::KanjiGameTopMenu);
        // Saved after the menu is reached and before the ranking opens, the moment at which the
        // menu's button would leave it.
        Memory().Save(Keys::KanjiGameCommon::RANKING_VIEW_BROWSE_MODE, true);
        OpenRanking();
    }
    // The index is the position in the list from 0 and is not checked here, so it must name an
    // existing cell; a cell beyond the last row still exists, with empty texts.
    ScoreRankingCellController& Cell(int index) { return *view->listController->Cells()[static_cast<std::size_t>(index)]; }
    std::u16string Title() const { return view->kanjiGameTitle->text(); }
};

TEST_F(KanjiGameRankingScreenTest, BrowsingCyclesThroughTheNineteenGamesWithTheDropdownFollowing)
{
    // No game type is saved first, so the screen has to fall back to the first entry of the
    // dropdown.
    BrowseFromMenu();
    ASSERT_EQ(view->KanjiGameType(), Type::CrossKanjiQuiz);
    EXPECT_TRUE(IsShown("KanjiGameDropdown"));
    EXPECT_TRUE(IsShown("ChangeGameTypeRight"));
    EXPECT_FALSE(IsShown("KanjiGameTitle"));
    EXPECT_EQ(view->kanjiGameDropdown->options().size(), 19u);

    // Left from entry 0 wraps round to the last one, 18, as the 19 options count from 0.
    Tap("ChangeGameTypeLeft");
    EXPECT_EQ(view->KanjiGameType(), Type::DifficultReadKanji);
    EXPECT_EQ(view->kanjiGameDropdown->value(), 18);
    EXPECT_EQ(view->kanjiGameDropdown->options()[18].text, u"難読漢字");
    // The loop starts on entry 18, so the first tap to the right wraps to 0 and step is then also
    // the expected dropdown index. After 19 taps the listing is back on entry 18, which the check
    // after the loop confirms.
    for (int step = 0; step < 19; ++step) {
        Tap("ChangeGameTypeRight");
        const Type expected = View::DropdownOrder[static_cast<std::size_t>(step)];
        EXPECT_EQ(view->KanjiGameType(), expected) << step;
        EXPECT_EQ(view->kanjiGameDropdown->value(), step);
        // The title object is hidden while the dropdown is shown, yet its text must still follow
        // the listed game.
        EXPECT_EQ(Title(), View::GameTitle(expected));
    }
    EXPECT_EQ(view->KanjiGameType(), Type::DifficultReadKanji);
}

TEST_F(KanjiGameRankingScreenTest, TheDropdownNamesTheListedGameAndAChoiceListsAnother)
{
    Service().SaveUserRankingBase(Type::ShogunChoice, Row(120, u"2026-12-20 10:00:00", u"将軍"));
    // A stored type wins over the first entry as the game listed on opening.
    Memory().Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, Type::DifficultReadKanjiChoice);
    BrowseFromMenu();
    EXPECT_EQ(view->KanjiGameType(), Type::DifficultReadKanjiChoice);
    EXPECT_EQ(view->kanjiGameDropdown->value(), View::DropdownIndexOf(Type::DifficultReadKanjiChoice));
    Tap("ChangeGameTypeRight");
    EXPECT_EQ(view->KanjiGameType(), Type::FourCharacterIdiomKanji);

    // Setting the value stands for the player's choice: the change itself has to list the other
    // game, since no other call is made.
    view->kanjiGameDropdown->SetValue(View::DropdownIndexOf(Type::ShogunChoice));
    EXPECT_EQ(view->KanjiGameType(), Type::ShogunChoice);
    EXPECT_EQ(Cell(0).userNameText->text(), u"将軍");
    // A row that is merely browsed cannot be pressed, so it cannot be renamed, unlike the new row
    // after a play.
    EXPECT_FALSE(Cell(0).button->interactableSelf());
}

TEST_F(KanjiGameRankingScreenTest, GamesWithoutADropdownEntryShowTheirTitleAndNoArrows)
{
    // The scene the ranking is opened from, and the game type stored at that moment.
    struct Case {
        Scenes::Type from;
        Type type;
    };
    // The last case opens a writing game from the sub-game menu. It shows that both the missing
    // dropdown and the way back follow the game type and not the scene the player came from.
    const Case cases[] = {{Scenes::Type::AroundJapanMenu, Type::AroundJapan},
        {Scenes::Type::FourCharacterIdiomWriteMenu, Type::FourCharacterIdiomWrite},
        {Scenes::Type::ThreeCharacterIdiomWriteMenu, Type::ThreeCharacterIdiomWrite},
        {Scenes::Type::KanjiGameTopMenu, Type::FourCharacterIdiomWrite}};
    for (const Case& c : cases) {
        SlideTo(c.from);
        // Saved again in each round, after the slide and before the opening, so that no round
        // depends on what the one before left in memory.
        Memory().Save(Keys::KanjiGameCommon::RANKING_VIEW_BROWSE_MODE, true);
        Memory().Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, c.type);
        Memory().Save(Keys::AroundJapan::CATEGORY, Enums::AroundJapanCategory::Charange);
        OpenRanking();
        EXPECT_FALSE(IsShown("KanjiGameDropdown"));
        EXPECT_FALSE(IsShown("ChangeGameTypeLeft"));
        EXPECT_TRUE(IsShown("KanjiGameTitle"));
        EXPECT_EQ(Title(), View::GameTitle(c.type));
        // The arrows are hidden and cannot be tapped, so the handler is called directly. A game
        // without a dropdown entry has no neighbour, and the type must stay as it is.
        view->OnClickChangeGameTypeButton(true);
        EXPECT_EQ(view->KanjiGameType(), c.type);
        Tap("ReturnButton");
        ASSERT_TRUE(world.Settle());
        const Scenes::Type menu = c.type == Type::AroundJapan ? Scenes::Type::AroundJapanMenu
            : c.type == Type::FourCharacterIdiomWrite         ? Scenes::Type::FourCharacterIdiomWriteMenu
                                                              : Scenes::Type::ThreeCharacterIdiomWriteMenu;
        EXPECT_TRUE(world.Transitions().isActiveScene(menu));
    }
    EXPECT_EQ(View::GameTitle(Type::AroundJapan), u"全国漢字めぐり");
}

// A tour practice stage goes from the result back to the tour's menu and leaves the tour's type stored
// without a category; the sub-game menu's ranking button then lists the tour's challenge ranking.
TEST_F(KanjiGameRankingScreenTest, BrowsingAfterATourPracticeListsTheTourChallenge)
{
    Memory().Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, Type::AroundJapan);
    BrowseFromMenu();
    EXPECT_EQ(view->KanjiGameType(), Type::AroundJapan);
    EXPECT_EQ(Title(), View::GameTitle(Type::AroundJapan));
    // A count of 0 shows that the missing category did not end in the global error handler.
    EXPECT_EQ(world.CountLines("[GlobalErrorHandleManager] handle error title: エラー message: 予期せぬエラーが発生しました。"), 0);
}

TEST_F(KanjiGameRankingScreenTest, TheNewRowBlinksAndItsRenameIsSavedToThatRow)
{
    // Saved in the order 先客, 漢字力太郎, 三番 but listed as 漢字力太郎, 先客, 三番: points decide first, and of
    // the two rows with 100 points the later finish time comes first.
    Service().SaveUserRankingBase(gameType, Row(100, u"2026-12-01 10:00:00", u"先客"));
    Service().SaveUserRankingBase(gameType, Row(100, u"2026-12-26 15:00:00", u"漢字力太郎"));
    Service().SaveUserRankingBase(gameType, Row(40, u"2026-12-02 10:00:00", u"三番"));
    Memory().Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, gameType);
    // Marks the arrival from a finished play, which swaps the return button for the finish button
    // and makes the new row pressable.
    Memory().Save(Keys::Common::IS_ENTRY_RANKING, true);
    SlideTo(TestGameBinding::GameScene);
    OpenRanking();
    EXPECT_FALSE(IsShown("ReturnButton"));
    EXPECT_TRUE(IsShown("FinishButton"));
    EXPECT_EQ(Cell(0).userNameText->text(), u"漢字力太郎") << "equal points: the newer first";
    EXPECT_TRUE(Cell(0).button->interactableSelf());
    EXPECT_FALSE(Cell(1).button->interactableSelf());
    EXPECT_EQ(Cell(3).pointText->text(), u"");

    Tap(Cell(0).gameObject().name());
    world.Frames(2);
    NameEntryWindowController* window = view->NameEntryWindow();
    ASSERT_NE(window, nullptr);
    window->SetUserName(u"山川");
    window->OnOk();
    world.Frames(2);
    EXPECT_EQ(Cell(0).userNameText->text(), u"山川");
    // Read back from storage and not from the cells. 先客 has the same 100 points as the renamed row
    // and must keep its name, so the row cannot be found by its points alone.
    std::vector<std::u16string> stored;
    for (const auto& row : *Service().LoadRankingBase(gameType, false))
        stored.push_back(row->UserName());
    EXPECT_EQ(stored, (std::vector<std::u16string> {u"山川", u"先客", u"三番"}));

    Tap("FinishButton");
    ASSERT_TRUE(world.Settle());
    EXPECT_TRUE(world.Transitions().isActiveScene(Scenes::Type::KanjiGameTopMenu));
}

} // namespace
} // namespace game::test
