// One stage of the test game played from the sub-game menu through the result screen into the
// ranking and back to the menu, then the menu's ranking browse, headless; with QUORRIN_LOOK_DIR set, the result (rows, judge marks,
// stamp) and the ranking are written there as PNG files.
#include "Ads/HeadlessAdPresenter.h"
#include "Ads/MobileAds.h"
#include "Controllers/DictationQuestion/NameEntry/NameEntryWindowController.h"
#include "Controllers/KanjiSubGame/Ranking/KanjiGameRankingViewController.h"
#include "Render/RenderDevice.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "UI/UISystem.h"
#include "game/Controllers/KanjiSubGame/SubGameWorld.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace game::test {
namespace {

// Plays one six-question stage of the test game from the menu through the result, an interstitial
// ad, the ranking and its name entry, back to the menu, then opens the ranking again in browse
// mode. Each step relies on the scene the previous one left open. The render device and ad
// presenter are fixture members, so they exist before SetUp and outlive TearDown, while the ad
// service only holds a pointer to the presenter.
class KanjiSubGameRoadTest : public SubGameWorld {
protected:
    enginetest::ScopedRenderDevice device {{640, 1136}};
    platform::HeadlessAdPresenter presenter;

    void SetUp() override
    {
        ASSERT_TRUE(device);
        SubGameWorld::SetUp();
        platform::MobileAds::SetPresenter(&presenter);
    }
    void TearDown() override
    {
        // The world goes down while the presenter is still registered; the pointer is cleared
        // afterwards because the presenter dies with the fixture.
        SubGameWorld::TearDown();
        platform::MobileAds::SetPresenter(nullptr);
    }
    void Draw(const std::string& name)
    {
        // The frames run whether or not a folder is set, so the test advances the same way with
        // and without pictures.
        world.Frames(3);
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
            device->SavePng(std::string(folder) + "/subgame_" + name + ".png");
    }
};

TEST_F(KanjiSubGameRoadTest, AStagePlayedFromTheMenuReachesTheRankingAndGoesBackToTheMenu)
{
    SlideTo(Scenes::Type::KanjiGameTopMenu);
    SlideTo(TestGameBinding::GameScene);
    auto state = std::make_shared<TestGamePlayState>();
    state->isRuby = true;
    // Four plain right answers, one with the extra flag and one wrong: 4 x 1 + 0.5 gives the 4.5
    // clear points, and the types 0, 1 and 2 expected below follow the same order.
    PlayStage(*state, {{u"[漢字:かんじ]の<color=blue>読み</color>", true}, {u"[対義語:たいぎご]を結ぶ", true},
                          {u"<color=blue>上</color>と下", true, true}, {u"[前進:ぜんしん]と後退", true},
                          {u"[拡大:かくだい]と縮小", false}, {u"[需要:じゅよう]と供給", true}});
    // Read before the stage is finished, so the difference of 14 measures the finish alone.
    const int miles = Player().mile;
    FinishStage(state);

    KanjiGameResultController& result = Result();
    EXPECT_EQ(result.StampIndex(), 2) << "4.5 clear points";
    EXPECT_TRUE(IsShown("Stamp"));
    EXPECT_EQ(Player().mile - miles, 14);
    EXPECT_EQ(result.questionCorrectTypeList(), (std::vector<int> {0, 0, 1, 0, 2, 0}));
    EXPECT_TRUE(IsShown("NextButton"));
    Draw("result");

    Tap("ExitButton");
    ASSERT_TRUE(world.Settle());
    world.Frames(2);
    ASSERT_TRUE(world.Transitions().isActiveScene(Scenes::Type::KanjiGameRanking));
    auto* view = engine::Object::FindObjectOfType<KanjiGameRankingViewController>();
    ASSERT_NE(view, nullptr);
    ScoreRankingCellController& row = *view->listController->Cells()[0];
    ASSERT_EQ(presenter.OpenPanel(), platform::AdFormat::Interstitial) << "the ad the result requested";
    Draw("ranking_ad");
    presenter.ClosePanel();
    world.Frames(2);
    EXPECT_EQ(row.pointText->text(), u"90点");
    EXPECT_TRUE(row.button->interactableSelf());
    EXPECT_EQ(GameRecord()->GamePlayCount(), 1);
    Draw("ranking");

    Tap(row.gameObject().name());
    world.Frames(2);
    ASSERT_NE(view->NameEntryWindow(), nullptr);
    view->NameEntryWindow()->SetUserName(u"川");
    view->NameEntryWindow()->OnOk();
    world.Frames(2);
    // Read back through the service, so the new name is checked in the ranking data and not just
    // on the row.
    EXPECT_EQ((*Service().LoadRankingBase(gameType, false))[0]->UserName(), u"川");

    Tap("FinishButton");
    ASSERT_TRUE(world.Settle());
    EXPECT_TRUE(world.Transitions().isActiveScene(Scenes::Type::KanjiGameTopMenu));

    // The menu's ranking button: the same game browsed, named by the dropdown.
    Memory().Save(Keys::KanjiGameCommon::RANKING_VIEW_BROWSE_MODE, true);
    // Both keys have to be in memory before the slide, because the ranking opens from them. In
    // browse mode the first row can't be pressed, unlike after a played stage.
    Memory().Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, gameType);
    SlideTo(Scenes::Type::KanjiGameRanking);
    EXPECT_TRUE(IsShown("KanjiGameDropdown"));
    EXPECT_FALSE(engine::Object::FindObjectOfType<KanjiGameRankingViewController>()->listController->Cells()[0]->button->interactableSelf());
    Draw("ranking_browse");
}

} // namespace
} // namespace game::test
