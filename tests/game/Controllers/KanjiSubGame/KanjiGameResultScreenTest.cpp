// The sub-game result screen: the record, rows and stamp of a finished stage, the miles and coins by
// stamp, the buttons by stage, and the ways on (next stage, paid continue, exit) with the end-of-play
// update once per run; the suspend file while the app is paused; a game without a binding.
#include "Commons/Const.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultCellController.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultListController.h"
#include "Core/Engine.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "game/Controllers/KanjiSubGame/SubGameWorld.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Most tests build a play state with Stage, hand it to FinishStage, which opens the result screen,
// and then read the screen, the player's balance and the stored records. What the screen reads on
// opening must therefore be set before FinishStage. The two helpers look objects up by name and
// return "(none)" for a missing one, so a test fails on a comparison and goes on.
class KanjiGameResultScreenTest : public SubGameWorld {
protected:
    // Takes the first text found on the object or below it, which suits buttons whose label is a
    // child.
    static std::u16string TextOf(const std::string& name)
    {
        engine::GameObject* object = Object(name);
        auto* text = object ? object->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text() : u"(none)";
    }
    // Reads the child named Value of a result row, so the row's own caption is never taken for its
    // value.
    static std::u16string Value(const std::string& row)
    {
        engine::GameObject* object = Object(row);
        engine::RectTransform* value = object ? object->transform().Find("Value") : nullptr;
        return value ? value->gameObject().GetComponent<engine::Text>()->text() : u"(none)";
    }
};

TEST_F(KanjiGameResultScreenTest, StampMilesAndCoinsFollowTheStampTable)
{
    // Right and hinted answers out of five, then the expected stamp, miles and coins. A stamp of
    // -1 means that none is shown.
    struct Case {
        int right;
        int hinted;
        int stamp;
        int mile;
        int coin;
    };
    // Clear points 5, 4, 3.5 (three right, one with help), 2, 1 and 0.5.
    const Case cases[] = {{5, 0, 0, 16, 2}, {4, 0, 2, 14, 2}, {3, 1, 4, 12, 1}, {2, 0, 6, 10, 1}, {1, 0, 8, 8, 0},
        {0, 1, -1, 0, 0}};
    // An answer with help counts half: three right and one hinted make 3.5 points, which gives
    // stamp 4, 12 miles and 1 coin. Half a point alone earns nothing.
    for (const Case& c : cases) {
        // The balances are taken before the screen opens, because opening it pays. The player is
        // the same in all rounds and the totals grow, so the differences are compared.
        const int coins = Player().coin;
        const int miles = Player().mile;
        FinishStage(Stage(1, c.right, c.hinted));
        KanjiGameResultController& view = Result();
        EXPECT_EQ(view.StampIndex(), c.stamp) << c.right;
        EXPECT_EQ(IsShown("Stamp"), c.stamp >= 0) << c.right;
        EXPECT_EQ(Player().mile - miles, c.mile) << c.right;
        EXPECT_EQ(Player().coin - coins, c.coin) << c.right;
        // The text shows the coins just gained and then the balance after the payment, with
        // thousands separated: a balance of 1234 appears as 1,234.
        EXPECT_EQ(view.coinText->text(), TextFormat::Format(u"{0}枚/{1:#,0}枚", c.coin, Player().coin));
        EXPECT_FALSE(IsShown("MaskImageView"));
        // Leaves the result screen, so that the next round opens it anew and is paid for its own
        // stage.
        SlideTo(TestGameBinding::GameScene);
    }
}

TEST_F(KanjiGameResultScreenTest, TheRecordRowsAndMarksOfTheStageAreShown)
{
    // Stage 2 with three right answers, one with help and one wrong. At 20 points for a right
    // answer and 10 for a hinted one the score is 70, while the count of correct answers includes
    // the hinted one and shows 4/5.
    auto state = Stage(2, 3, 1);
    // 61.5 seconds are shown as 1 minute, 01 seconds and 500 milliseconds, with the seconds padded
    // to two digits.
    state->record->SetTotalPlayTime(61.5f);
    FinishStage(state);
    EXPECT_EQ(TextOf("ModeTitle"), u"<b>テストゲーム ステージ2</b>");
    EXPECT_EQ(Value("PlayTime"), u"1分01秒500");
    EXPECT_EQ(Value("CorrectNum"), u"4/5");
    EXPECT_EQ(Value("ScoreValue"), u"70点");
    EXPECT_EQ(Value("TotalScore"), u"<b>70点</b>");
    // 0 is right, 1 is right with help and 2 is wrong, in the order of the questions.
    EXPECT_EQ(Result().questionCorrectTypeList(), (std::vector<int> {0, 0, 0, 1, 2}));
    auto* list = engine::Object::FindObjectOfType<KanjiGameResultListController>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Max(), 5);
    int shown = 0;
    for (auto* cell : engine::Object::FindObjectsOfType<KanjiGameResultCellController>()) {
        // The prototype row is also found by type but shows no question of the stage, so it is
        // left out by name.
        if (!cell->gameObject().activeInHierarchy() || cell->gameObject().name() == "KanjiGameResultRowPrototype")
            continue;
        ++shown;
        const std::u16string& question = cell->questionText->text();
        // The expected mark comes from the question's text, so the check does not depend on the
        // order in which the cells are found.
        const int mark = question == u"問5" ? 2 : question == u"問4" ? 1 : 0;
        EXPECT_EQ(cell->judgeImage->sprite(), cell->judgeSprits[static_cast<std::size_t>(mark)]) << engine::ToUtf8(question);
        EXPECT_EQ(cell->noText->text().back(), u'.');
    }
    // The list holds five rows, but this counts the active cells, and the test asks for no more
    // than four of them.
    EXPECT_GE(shown, 4);
}

TEST_F(KanjiGameResultScreenTest, ButtonsFollowTheStageAndTheCoinsHeld)
{
    struct Case {
        const char* name;
        int stageNo;
        int right;
        int coins;
        bool next;
        bool proceed;
    };
    // The next button needs a cleared stage with another one after it. The continue button needs a
    // failed stage after the first and at least 10 coins, so a failed stage 1 offers none even
    // with 50 coins.
    const Case cases[] = {{"cleared stage 2 of 3", 2, 5, 0, true, false}, {"failed stage 1", 1, 2, 50, false, false},
        {"failed stage 2 with 10 coins", 2, 2, 10, false, true}, {"failed stage 2 with 9 coins", 2, 2, 9, false, false}};
    for (const Case& c : cases) {
        FinishStage(Stage(c.stageNo, c.right));
        // Set after the screen has opened, since opening may pay coins and shift the balance. The
        // call below then works out the buttons again from exactly this amount.
        Player().coin = c.coins;
        Result().resultRecordInit();
        EXPECT_EQ(IsShown("NextButton"), c.next) << c.name;
        EXPECT_EQ(IsShown("ContinueButton"), c.proceed) << c.name;
        EXPECT_TRUE(IsShown("ExitButton")) << c.name;
        SlideTo(TestGameBinding::GameScene);
    }
    FinishStage(Stage(2, 5));
    EXPECT_EQ(TextOf("NextButton"), u"ステージ3へ");
}

TEST_F(KanjiGameResultScreenTest, ClearingTheLastStageShowsOnlyTheExitAndPaysTheAllClearAward)
{
    const int coins = Player().coin;
    // Four right answers are enough to clear the stage, so the all-clear award does not ask for a
    // perfect one.
    FinishStage(Stage(TestGameBinding::StageCount, 4));
    KanjiGameResultController& view = Result();
    EXPECT_TRUE(view.IsAllStageCleared());
    EXPECT_FALSE(IsShown("NextButton"));
    EXPECT_FALSE(IsShown("ContinueButton"));
    EXPECT_TRUE(IsShown("Stamp"));
    EXPECT_EQ(view.stampText->text(), u"完");
    // The difference is exactly the award: the 2 coins that four right answers earn on an earlier
    // stage are not added to it.
    EXPECT_EQ(Player().coin - coins, Const::AllStageClearedCoin);
    EXPECT_EQ(view.GetMileNum(), KanjiGameResultController::AllStageClearedMile);
}

TEST_F(KanjiGameResultScreenTest, NextStageMovesThePlayStateOnWithoutRecordingTheRun)
{
    FinishStage(Stage(1, 5));
    Tap("NextButton");
    ASSERT_TRUE(world.Settle());
    EXPECT_TRUE(world.Transitions().isActiveScene(TestGameBinding::GameScene));
    const auto state = Memory().PopLoad<std::shared_ptr<TestGamePlayState>>(TestGameKeys::QUESTION_CONDITION);
    ASSERT_TRUE(state.IsDefined());
    // The play state moves to stage 2 while the record still names stage 1 as the last one
    // cleared.
    EXPECT_EQ(state.Get()->currentStageNo, 2);
    EXPECT_EQ(state.Get()->record->ClearStageNo(), 1);
    EXPECT_TRUE(Memory().Load<std::shared_ptr<KanjiGameTotalPlayRecord2>>(Keys::KanjiGameCommon::TOTAL_PLAY_RECORD).IsDefined());
    // The run goes on, so its total record stays in memory and nothing is counted yet; a play is
    // counted on the exit.
    EXPECT_EQ(GameRecord()->GamePlayCount(), 0);
    EXPECT_EQ(Memory().Load<Type>(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE).GetOrElse(Type::Max), gameType);
}

TEST_F(KanjiGameResultScreenTest, ContinueSpendsTenCoinsAndReplaysTheFailedStageWithTheRunsTime)
{
    auto begun = Stage(1, 5);
    begun->currentStageNo = 2;
    begun->record->kanjiGameNextStageInit();
    // A copy, so that the wrong answers played below do not reach the state from which the stage
    // is replayed.
    TestGameFiles::continueState = begun->Copy();
    auto failed = begun->Copy();
    PlayStage(*failed, std::vector<TestGameAnswer>(5, TestGameAnswer {u"問", false}));
    // Taken after the failed try, so it includes that try. The saved state is older, and the
    // replay must carry this time and not the one in the saved state; continuing does not win time
    // back.
    const float runTime = failed->record->TotalPlayTime();
    Player().coin = 12;
    FinishStage(failed);
    ASSERT_TRUE(IsShown("ContinueButton"));
    Tap("ContinueButton");
    ASSERT_TRUE(world.Settle());
    EXPECT_EQ(Player().coin, 12 - Const::ContinueUseCoin);
    EXPECT_TRUE(world.Transitions().isActiveScene(TestGameBinding::GameScene));
    const auto replay = Memory().PopLoad<std::shared_ptr<TestGamePlayState>>(TestGameKeys::QUESTION_CONDITION).Get();
    EXPECT_EQ(replay->currentStageNo, 2);
    EXPECT_FLOAT_EQ(replay->record->TotalPlayTime(), runTime);
    EXPECT_EQ(GameRecord()->GamePlayCount(), 0);
}

TEST_F(KanjiGameResultScreenTest, ContinueChecksTheBalanceInItsHandler)
{
    // The balance is enough when the screen opens, so the button appears, and is lowered by one
    // coin afterwards. The handler must look at the balance again and not rely on the button being
    // visible.
    TestGameFiles::continueState = Stage(2, 0);
    Player().coin = Const::ContinueUseCoin;
    FinishStage(Stage(2, 1));
    ASSERT_TRUE(IsShown("ContinueButton"));
    Player().coin = Const::ContinueUseCoin - 1;
    Result().OnClickContinueButton();
    world.Frames(2);
    EXPECT_EQ(Player().coin, Const::ContinueUseCoin - 1);
    // A refused continue takes no coins, stays on the screen and hides the button.
    EXPECT_FALSE(world.Transitions().IsTransition());
    EXPECT_TRUE(world.Transitions().isActiveScene(Scenes::Type::KanjiGameResult));
    EXPECT_FALSE(IsShown("ContinueButton"));
}

TEST_F(KanjiGameResultScreenTest, ExitRecordsTheRunOnceAndLeavesForTheRanking)
{
    FinishStage(Stage(1, 4));
    KanjiGameResultController& view = Result();
    // Three presses before the scene has changed: only the first may act. A second pass would show
    // below as a play count or a number of deletions above 1, or as another ranking row.
    view.OnClickExitButton();
    view.OnClickExitButton();
    view.OnClickNextSceneButton();
    ASSERT_TRUE(world.Settle());
    EXPECT_TRUE(world.Transitions().isActiveScene(Scenes::Type::KanjiGameRanking));
    const auto record = GameRecord();
    EXPECT_EQ(record->GamePlayCount(), 1);
    EXPECT_EQ(record->HighClearStageNo(), 1);
    EXPECT_EQ(Service().LoadGameTotalRecord()->AllGamesPlayCount(), 1);
    EXPECT_EQ(TestGameFiles::continueDeletes, 1);
    const auto rows = Service().LoadRankingBase(gameType, false);
    ASSERT_EQ(rows->Count(), 1);
    // Four right answers at 20 points each; the degree names the stage that was cleared.
    EXPECT_EQ((*rows)[0]->Point(), 80);
    EXPECT_EQ((*rows)[0]->Degree(), u"ステージ1");
}

TEST_F(KanjiGameResultScreenTest, AFailedStagesNextButtonLeavesAsTheExitDoes)
{
    FinishStage(Stage(1, 0));
    // The next button is hidden after a failed stage, so its handler is called directly. The run
    // still counts as a play, with 0 as the highest stage cleared.
    Result().OnClickNextSceneButton();
    ASSERT_TRUE(world.Settle());
    EXPECT_TRUE(world.Transitions().isActiveScene(Scenes::Type::KanjiGameRanking));
    EXPECT_EQ(GameRecord()->GamePlayCount(), 1);
    EXPECT_EQ(GameRecord()->HighClearStageNo(), 0);
    EXPECT_EQ(Service().LoadRankingBase(gameType, false)->Count(), 0) << "a total of 0 never ranks";
}

TEST_F(KanjiGameResultScreenTest, PausingKeepsTheSuspendFileUntilTheAppComesBack)
{
    FinishStage(Stage(2, 5));
    world.headless.engine().PauseApp(true);
    ASSERT_NE(TestGameFiles::suspend, nullptr);
    EXPECT_EQ(TestGameFiles::suspend->currentStageNo, 2);
    world.headless.engine().PauseApp(false);
    EXPECT_EQ(TestGameFiles::suspend, nullptr);

    // There is no wait for the scene change here, so the pause falls while the screen is being
    // left. The number of saves stays at 1, the one from the first pause.
    Tap("ExitButton");
    world.headless.engine().PauseApp(true);
    EXPECT_EQ(TestGameFiles::suspendSaves, 1) << "a result that is being left is not suspended";
}

TEST_F(KanjiGameResultScreenTest, AResumedResultPaysNothingAgainAndLeavesOnce)
{
    const auto state = Stage(1, 5);
    const int coins = Player().coin;
    const int miles = Player().mile;
    // The second argument opens the result as a resumed one. Five right answers would otherwise
    // pay 16 miles and 2 coins, which the player already received before the suspension.
    FinishStage(state, true);
    KanjiGameResultController& view = Result();
    EXPECT_TRUE(view.IsResume());
    EXPECT_TRUE(IsShown("Stamp"));
    EXPECT_EQ(Player().coin, coins);
    EXPECT_EQ(Player().mile, miles);
    // The screen uses the flag up, so a later screen does not take itself for a resumed one.
    EXPECT_FALSE(Memory().Load<bool>(Keys::Common::IS_RESUME).IsDefined());
}

TEST_F(KanjiGameResultScreenTest, APracticePlayGoesToItsMenuAndKeepsTheBestScore)
{
    // The binding is removed while gameType still names the old game; once it is reassigned, the
    // old registration could no longer be reached through it.
    KanjiGameResultBindings::Unregister(gameType);
    gameType = Type::AroundJapan;
    KanjiGameResultBindings::Register(gameType, [] { return std::make_unique<TestGameBinding>(); });
    auto state = Stage(0, 3);
    state->isPractice = true;
    state->practice.aroundJapanCategory = Enums::AroundJapanCategory::Prefectures;
    FinishStage(state);
    EXPECT_FALSE(IsShown("NextButton"));
    EXPECT_FALSE(IsShown("ContinueButton"));
    Tap("ExitButton");
    ASSERT_TRUE(world.Settle());
    EXPECT_TRUE(world.Transitions().isActiveScene(Scenes::Type::AroundJapanMenu));
    // Three right answers make 60 points, kept under a key for the practice category. The highest
    // cleared stage stays at -1, because a practice play clears no stage.
    EXPECT_EQ(GameRecord()->GetKeyValue(u"HighScorePrefecturesBeginner"), 60);
    EXPECT_EQ(GameRecord()->HighClearStageNo(), -1);
    // The fallback is the opposite of the expected value, so a flag that was never stored fails
    // the check too. The category below is read in the same way.
    EXPECT_FALSE(Memory().Load<bool>(Keys::Common::IS_SHOW_AD_INTERSTITIAL).GetOrElse(true));
    EXPECT_EQ(Memory().Load<Enums::AroundJapanCategory>(Keys::AroundJapan::CATEGORY).GetOrElse(
                  Enums::AroundJapanCategory::Charange),
        Enums::AroundJapanCategory::Prefectures);
}

TEST_F(KanjiGameResultScreenTest, AGameWithoutABindingShowsAsNotYetAvailable)
{
    // FinishStage is not used here; the type is stored by hand and the result screen is opened
    // directly from the game scene.
    KanjiGameResultBindings::Unregister(gameType);
    SlideTo(TestGameBinding::GameScene);
    Memory().Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, gameType);
    SlideTo(Scenes::Type::KanjiGameResult);
    ASSERT_TRUE(world.Transitions().isActiveScene(Scenes::Type::KanjiGameResult));
    EXPECT_FALSE(Result().IsAvailable());
    EXPECT_TRUE(IsShown("NotAvailable"));
    EXPECT_EQ(TextOf("ModeTitle"), u"<b>対義語結び</b>");
    EXPECT_FALSE(IsShown("NextButton"));
    Tap("ExitButton");
    ASSERT_TRUE(world.Settle());
    // With no binding there is no result to rank, so the exit goes to the sub-game menu and no
    // play is counted.
    EXPECT_TRUE(world.Transitions().isActiveScene(Scenes::Type::KanjiGameTopMenu));
    EXPECT_EQ(GameRecord()->GamePlayCount(), 0);
}

} // namespace
} // namespace game::test
