// Writing kanji from a radical played from the sub-game menu through the result screen 401: its rows
// (the correctly written kanji in blue), marks and title; out through the ranking to the menu, on
// to the next stage, a failed stage replayed by a continue from its snapshot, a suspend on the result
// screen resumed there, and one kanji drawn on the pad through the real recogniser.
#include "Controllers/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteResultBinding.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultController.h"
#include "Data/File/KanjiSubGame/BushuKanjiWriteQuestionRankings.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Services/KanjiSubGame/BushuKanjiWriteQuestionTransactionService.h"
#include "UI/Text.h"
#include "Views/FreeHand/FreeHand.h"
#include "game/Controllers/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteGames.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;

std::shared_ptr<BushuKanjiWriteQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<BushuKanjiWriteQuestionTransactionService>();
}

// The result screen once the stage has ended and the stamp is shown.
KanjiGameResultController& Result(BushuKanjiWriteGames& games)
{
    EXPECT_TRUE(games.Settle());
    EXPECT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult));
    games.Run(1.5f);
    auto* result = engine::Object::FindObjectOfType<KanjiGameResultController>();
    EXPECT_NE(result, nullptr);
    return *result;
}

// Four questions written out and the last one with one cell written and hints after it (4.5 points),
// or every question passed.
void PlayStage(BushuKanjiWriteGames& games, bool passAll = false)
{
    for (int question = 0; question < 5; ++question) {
        BushuNameWriteQuestionViewController& view = games.View();
        if (passAll) {
            // The first press shows the answers and the second passes the question.
            view.OnClickAnswerButton();
            view.OnClickAnswerButton();
        } else if (question < 4) {
            games.WriteEveryCell();
        } else {
            // One cell is the player's own, then each hint fills one more. With three cells that
            // takes two hints, 10 of the 100 coins.
            games.Recognise(games.Unused());
            while (!view.InputLock().IsDecided())
                view.OnClickHintButton();
        }
        // A failure here leaves only PlayStage, and the calling test runs on.
        ASSERT_TRUE(view.InputLock().IsDecided()) << question;
        // Lets the wait after a judged question run out, so that the next round finds an open
        // question or the result on its way.
        games.Run(1.5f);
    }
}

// Plays a stage worth 90 points and follows it through the result screen, the ranking and back to
// the menu, checking both what is shown and what is stored.
TEST(BushuKanjiWriteResultTest, AStageShowsItsRowsAndLeavesThroughTheRankingToTheMenu)
{
    BushuKanjiWriteGames games;
    ASSERT_TRUE(games.Start());
    // Taken before the stage is played, because View() finds the question screen only while its
    // scene is loaded and the rows are compared on the result screen.
    const auto played = games.View().QuestionCondition();
    PlayStage(games);
    KanjiGameResultController& result = Result(games);
    ASSERT_TRUE(result.IsAvailable());
    EXPECT_EQ(result.modeTitleText->text(), u"<b>部首から書き取り ステージ1</b>");
    // One number per question: 0 for one written out in full, 1 for one finished with hints. A
    // passed question gives 2, as the failed stage in the next test shows.
    EXPECT_EQ(result.questionCorrectTypeList(), (std::vector<int> {0, 0, 0, 0, 1}));
    const auto& entries = played->BushuKanjiWriteResultDataList();
    ASSERT_EQ(result.questionTextList().size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(result.questionTextList()[static_cast<std::size_t>(i)], BushuKanjiWriteResultBinding::RowText(*entries[i]));
    const auto& first = entries[0]->GetQuestionAnswerInfoDataList();
    // Each written cell carries its own colour tag; neighbouring blue cells are not joined into
    // one.
    EXPECT_EQ(result.questionTextList()[0], u"<color=blue>" + first[0]->InfoString() + u"</color><color=blue>" +
            first[1]->InfoString() + u"</color><color=blue>" + first[2]->InfoString() + u"</color>");
    const auto& last = entries[4]->GetQuestionAnswerInfoDataList();
    EXPECT_EQ(result.questionTextList()[4], u"<color=blue>" + last[0]->InfoString() + u"</color>" +
            last[1]->InfoString() + last[2]->InfoString())
        << "hint cells in plain colour";
    const KanjiGameResultRecordData& record = *result.ResultRecordData();
    // Four questions at 20 points and the hinted one at 10 make 90; the clear count adds up the
    // same way, 4 + 0.5.
    EXPECT_EQ(record.ScoreValue(), 90);
    EXPECT_FLOAT_EQ(record.StageClearCount(), 4.5f);
    EXPECT_TRUE(record.IsStageCleared());
    EXPECT_EQ(record.ClearStageNo(), 1);
    // The total equals the stage score because this is the first stage of the run.
    EXPECT_EQ(record.TotalScoreValue(), 90);
    EXPECT_TRUE(result.IsNextStageEnable());
    games.Look("bushu_kanji_write_result");

    result.OnClickExitButton();
    ASSERT_TRUE(games.Settle());
    EXPECT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameRanking));
    EXPECT_FALSE(Service()->LoadRetryCondition().IsDefined()) << "the exit deletes the snapshot";
    // The row is read back from the ranking store, so this checks what was saved and not just what
    // the ranking screen shows.
    const auto rows =
        ApplicationComponentManager::Instance().Get<BushuKanjiWriteQuestionRankings>()->SelectAllOrderByDescendingPoint();
    ASSERT_TRUE(rows && rows->Count() == 1) << "the run's row in the game's ranking";
    EXPECT_EQ((*rows)[0]->Point(), 90);
    EXPECT_TRUE(games.menus.OpenMenu());
}

// Goes from a cleared first stage into the second, fails that one on purpose, and checks that a
// continue puts back the state the second stage started with.
TEST(BushuKanjiWriteResultTest, TheNextStageGoesOnAtLevelOneAndAFailedStageIsReplayedByAContinue)
{
    BushuKanjiWriteGames games;
    ASSERT_TRUE(games.Start());
    PlayStage(games);
    Result(games).OnClickNextSceneButton();
    ASSERT_TRUE(games.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::BushuNameWriteQuestion));
    // Stage and question numbers count from 0 while the title counts from 1, so stage 1, question
    // 0 reads 2-1.
    EXPECT_EQ(games.State().CurrentStageNo(), 1);
    EXPECT_EQ(games.State().CurrentQuestionNo(), 0);
    EXPECT_EQ(games.State().AnswerMojiNum(), 3);
    EXPECT_EQ(games.View().titleText->text(), u"部首から書き取り2-1");
    // Kept to recognise the same question after the continue.
    const int firstOfStage = games.State().QuestionDataNumber();
    const auto snapshot = Service()->LoadRetryCondition();
    ASSERT_TRUE(snapshot.IsDefined());
    EXPECT_EQ(snapshot.Get()->CurrentStageNo(), 1);
    // Read before the second stage is played: it is the time of the run up to that stage, and the
    // continue has to return to it without the failed attempt's time.
    const float runPlayTime = snapshot.Get()->GetKanjiGameResultRecordDataClass()->TotalPlayTime();

    // Five passed questions clear nothing, which leaves the continue as the way on.
    PlayStage(games, true);
    KanjiGameResultController& failed = Result(games);
    EXPECT_EQ(failed.questionCorrectTypeList(), (std::vector<int> {2, 2, 2, 2, 2}));
    EXPECT_FALSE(failed.IsNextStageEnable());
    failed.OnClickContinueButton();
    ASSERT_TRUE(games.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::BushuNameWriteQuestion));
    EXPECT_EQ(games.State().CurrentStageNo(), 1);
    EXPECT_EQ(games.State().QuestionDataNumber(), firstOfStage) << "the same questions again";
    // Still the 90 points of the first stage; the passed stage neither adds to the run's total nor
    // resets it.
    EXPECT_EQ(games.State().GetKanjiGameResultRecordDataClass()->TotalScoreValue(), 90);
    EXPECT_FLOAT_EQ(games.State().GetKanjiGameResultRecordDataClass()->TotalPlayTime(), runPlayTime);
}

// Suspends with the result already on screen, then starts again through the menu and its resume
// prompt.
TEST(BushuKanjiWriteResultTest, ASuspendOnTheResultScreenResumesThere)
{
    BushuKanjiWriteGames games;
    ASSERT_TRUE(games.Start());
    PlayStage(games);
    (void)Result(games);
    games.Suspend();
    const auto saved = Service()->LoadCondition();
    ASSERT_TRUE(saved.IsDefined());
    // The saved scene type decides where the resume leads, so it has to name the result and not
    // the question scene.
    EXPECT_EQ(saved.Get()->sceneType, Scene::KanjiGameResult);

    // The same games object plays the reopened app: the menu is opened again and the prompt
    // accepted, and Start is true only if the result scene comes up.
    ASSERT_TRUE(games.Start(true, Scene::KanjiGameResult));
    KanjiGameResultController& result = Result(games);
    ASSERT_TRUE(result.IsAvailable());
    EXPECT_EQ(result.questionCorrectTypeList(), (std::vector<int> {0, 0, 0, 0, 1}));
    // A total of 180 would mean that the resume had added the stage a second time.
    EXPECT_EQ(result.ResultRecordData()->TotalScoreValue(), 90);
    // The resumed result has to work as well as show: the next stage must still be reachable from
    // it.
    result.OnClickNextSceneButton();
    ASSERT_TRUE(games.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::BushuNameWriteQuestion));
    EXPECT_EQ(games.State().CurrentStageNo(), 1);
}

// Covers the short time between the last judged question and the result screen, when the stage is
// already totalled but its result is not yet shown.
TEST(BushuKanjiWriteResultTest, APauseOnTheWayToTheResultResumesThereWithoutTotallingTheStageAgain)
{
    BushuKanjiWriteGames games;
    ASSERT_TRUE(games.Start());
    for (int question = 0; question < 4; ++question) {
        games.WriteEveryCell();
        // The 1.5 seconds after a question are split in two, so that the circle can be checked
        // while it is still up.
        games.Run(0.5f);
        if (question == 0) {
            EXPECT_TRUE(games.View().rightAnswerView->activeSelf()) << "the circle";
            games.Look("bushu_kanji_write_circle");
        }
        games.Run(1.0f);
    }
    // The last question gets no fixed wait after it; the run stops at the first sign of the scene
    // change, and the pause falls within it.
    games.WriteEveryCell();
    ASSERT_TRUE(games.menus.world.RunUntil([] { return GameWorld::Transitions().IsTransition(); }));
    games.Suspend();
    const auto saved = Service()->LoadCondition();
    ASSERT_TRUE(saved.IsDefined());
    EXPECT_EQ(saved.Get()->sceneType, Scene::KanjiGameResult) << "the stage was already totalled";

    ASSERT_TRUE(games.Start(true, Scene::KanjiGameResult));
    KanjiGameResultController& result = Result(games);
    // Five questions written out at 20 points each make 100; totalling the stage again on resume
    // would give 200.
    EXPECT_EQ(result.ResultRecordData()->TotalScoreValue(), 100);
    EXPECT_EQ(result.questionCorrectTypeList(), (std::vector<int> {0, 0, 0, 0, 0}));
}

// 休 as four straight strokes and two sweeps in a 100-unit box.
const std::vector<std::vector<engine::Vector2>> Kyuu {{{30, 10}, {12, 42}}, {{24, 30}, {24, 92}}, {{40, 34}, {94, 34}},
    {{67, 10}, {67, 92}}, {{66, 36}, {44, 72}}, {{68, 36}, {92, 70}}};

// The one test here that goes the whole way from pointer events through handwriting recognition to
// a filled cell.
TEST(BushuKanjiWriteResultTest, AKanjiDrawnOnThePadIsReadByTheRecogniserIntoTheCell)
{
    // With false no fake factory is set, so the pad works with the default recogniser.
    BushuKanjiWriteGames games(false);
    ASSERT_TRUE(games.Start());
    ASSERT_TRUE(games.View().freeHand->IsRecognizerAvailable()) << "the handwriting model is installed";
    // Passes questions until one accepts the kanji to be drawn. The limit allows four passes, so
    // all five questions of the stage are looked at before the test gives up.
    for (int question = 0; !games.State().IsContainCorrectKanjiList(u"休"); ++question) {
        ASSERT_LT(question, 4) << "a level-1 question accepts 休";
        games.View().OnClickAnswerButton();
        games.View().OnClickAnswerButton();
        games.Run(0.7f);
    }
    games.Draw(Kyuu);
    const auto& cells = games.State().questionAnswerInfoListData();
    EXPECT_EQ(cells[0]->InfoString(), u"休");
    EXPECT_EQ(cells[0]->AnswerStatus(), BushuKanjiAnswerStatus::enBushuKanjiAnswerCorrect);
    EXPECT_EQ(games.State().AnswerPosition(), 1);
    // The same kanji comes in again as a bare candidate, without drawing. It is refused because
    // cell 0 holds it, and cell 1 shows the red mark in place of a kanji.
    games.Recognise(u"休");
    EXPECT_EQ(cells[1]->InfoString(), u"<color=red>？</color>") << "accepted once per question: no new candidate";
    games.Look("bushu_kanji_write_drawn");
}

} // namespace
} // namespace game::test
