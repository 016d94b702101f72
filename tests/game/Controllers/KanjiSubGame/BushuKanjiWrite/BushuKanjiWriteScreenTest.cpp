// Writing kanji from a radical on scene 450 from the sub-game menu: the question line and cells, the
// candidate rules, the pad's clear, the answer and pass buttons, the paid hint, each question judged
// once, and a suspend at each wait that resumes past the judged question.
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/KanjiSubGame/BushuKanjiWrite/BushuNameWriteQuestionSceneStateController.h"
#include "Entities/User/UserData2.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Services/KanjiSubGame/BushuKanjiWriteQuestionTransactionService.h"
#include "UI/Button.h"
#include "Scenes/BushuNameWriteQuestionScene.h"
#include "UI/Text.h"
#include "Views/FreeHand/FreeHand.h"
#include "Views/Theme/Theme.h"
#include "game/Controllers/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteGames.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;
using Status = BushuKanjiAnswerStatus;
using AnswerType = BushuKanjiWriteAnswerType;
using View = BushuNameWriteQuestionViewController;

std::shared_ptr<BushuKanjiWriteQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<BushuKanjiWriteQuestionTransactionService>();
}

int Coins() { return UserDataManager::Instance().UserData()->Coin(); }

// Gives the text as set, colour tags included, so a refused candidate can be told from an accepted
// one.
std::u16string CellText(const BushuKanjiWriteGames& games, int cell)
{
    return games.View().answerTextScripts[static_cast<std::size_t>(cell)]->dispText->text();
}

TEST(BushuKanjiWriteScreenTest, TheQuestionLineNamesTheRadicalOverItsCells)
{
    // The part before the underscore goes into the brackets and the rest follows them; a text
    // without an underscore comes back as it is.
    EXPECT_EQ(View::QuestionLine(u"さんずい_の漢字"), u"部首が（さんずい）の漢字");
    EXPECT_EQ(View::QuestionLine(u"木"), u"木");

    BushuKanjiWriteGames games;
    ASSERT_TRUE(games.Start());
    View& view = games.View();
    EXPECT_EQ(view.titleText->text(), u"部首から書き取り1-1");
    EXPECT_EQ(view.questionText->text(), View::QuestionLine(games.State().QuestionString()));
    EXPECT_EQ(view.watchAnswerButtonText->text(), u"答え");
    // The screen has CellCount cell objects, and a first-stage question shows three of them.
    for (int cell = 0; cell < BushuNameWriteQuestionScene::CellCount; ++cell)
        EXPECT_EQ(view.answerTextList[static_cast<std::size_t>(cell)]->activeSelf(), cell < 3) << cell;
    // An empty cell shows the circle as a placeholder, and the underline marks the cell to be
    // written next.
    EXPECT_EQ(CellText(games, 0), u"〇");
    EXPECT_TRUE(view.answerTextScripts[0]->underLineObject->activeSelf());
    EXPECT_TRUE(Service()->LoadRetryCondition().IsDefined()) << "the stage's retry snapshot";
    games.Look("bushu_kanji_write_question");
}

TEST(BushuKanjiWriteScreenTest, TheLongestTitleFitsBesideTheFinishButton)
{
    BushuKanjiWriteGames games;
    ASSERT_TRUE(games.Start());
    engine::Text& title = *games.View().titleText;
    // Set by hand, since playing on to stage 10 is not needed to measure the text.
    title.SetText(u"部首から書き取り10-5");
    const auto titleCorners = title.rectTransform().GetWorldCorners();
    const auto finishCorners = engine::GameObject::Find("FinishButton")->transform().GetWorldCorners();
    // Corner 0 lies on the title's left edge and corner 2 on the button's right edge, so the two
    // boxes cannot overlap sideways.
    EXPECT_GT(titleCorners[0].x, finishCorners[2].x) << "the title's box starts right of the button";
    EXPECT_LE(title.preferredWidth(), title.rectTransform().rect().width) << "and the title stays in its box";
    games.Look("bushu_kanji_write_long_title");
}

TEST(BushuKanjiWriteScreenTest, TheFinishButtonAsksAndLeavesForTheMenu)
{
    BushuKanjiWriteGames games;
    ASSERT_TRUE(games.Start());
    auto* controller = games.menus.world.headless.FindComponent<BushuNameWriteQuestionSceneStateController>(
        "BushuNameWriteQuestionSceneStateController");
    ASSERT_NE(controller, nullptr);
    // The button only opens the question; the scene is left once OK is given on the popup.
    controller->OnClickReturnButton();
    ASSERT_TRUE(controller->questionEndConfirmPopup);
    controller->questionEndConfirmPopup->OnOk();
    ASSERT_TRUE(games.Settle());
    EXPECT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameTopMenu));
    EXPECT_FALSE(GameWorld::IsLoaded(Scene::BushuNameWriteQuestion));
}

// Takes the candidate rules one at a time: a late match, clearing, a repeated kanji and an empty
// result.
TEST(BushuKanjiWriteScreenTest, OnlyTheFirstTwoNewCandidatesAreTriedAndAUsedKanjiIsSkipped)
{
    BushuKanjiWriteGames games;
    ASSERT_TRUE(games.Start());
    const std::u16string first = games.Unused(), second = games.Unused(1);
    games.Recognise(u"木土" + first); // only the third is accepted
    // The accepted kanji stands third and is not tried. The cell shows the best candidate in red
    // and stays the current one.
    EXPECT_EQ(CellText(games, 0), u"<color=red>木</color>");
    EXPECT_EQ(games.State().AnswerPosition(), 0);

    games.View().freeHand->ClearEvents().Invoke(); // the pad's clear button
    // Clearing also removes the refused kanji from the cell, which is open again.
    EXPECT_EQ(CellText(games, 0), u"〇");

    games.Recognise(first);
    // A used kanji ahead of the list does not spoil the attempt: cell 1 takes the second
    // candidate.
    games.Recognise(first + second); // the used one is skipped, the next taken
    EXPECT_EQ(CellText(games, 0), first);
    EXPECT_EQ(CellText(games, 1), second);
    EXPECT_EQ(games.State().AnswerPosition(), 2);
    EXPECT_TRUE(games.View().answerTextScripts[2]->underLineObject->activeSelf());
    games.Recognise(u"");
    // An empty result leaves the placeholder alone, unlike a used kanji, which turns the cell to a
    // red question mark.
    EXPECT_EQ(CellText(games, 2), u"〇") << "no candidate and no stroke: ignored";
}

TEST(BushuKanjiWriteScreenTest, AShownAnswerWrittenOverIsReassignedAndPassingTwiceScoresOnce)
{
    BushuKanjiWriteGames games;
    ASSERT_TRUE(games.Start());
    View& view = games.View();
    const std::u16string written = games.Unused();
    games.Recognise(written);
    // The first press fills the open cells with answers, marks them as passed and turns the button
    // into the pass button.
    view.OnClickAnswerButton();
    EXPECT_EQ(view.watchAnswerButtonText->text(), u"パス");
    games.Look("bushu_kanji_write_answers");
    const auto& cells = games.State().questionAnswerInfoListData();
    EXPECT_EQ(cells[1]->AnswerStatus(), Status::enBushuKanjiAnswerPass);
    // Read without its tags so that it can be handed in as a plain candidate.
    const std::u16string shownLast = cells[2]->GetAnswerStringWithoutTag();
    games.Recognise(shownLast); // the kanji shown in the last cell, written into the second
    // Writing over a shown answer gets a status of its own, so it can be told from a kanji written
    // unaided. The last cell, whose kanji was taken, is given another one.
    EXPECT_EQ(cells[1]->AnswerStatus(), Status::enBushuKanjiAnswerPassCorrect);
    EXPECT_EQ(cells[1]->InfoString(), shownLast);
    EXPECT_NE(cells[2]->GetAnswerStringWithoutTag(), shownLast) << "no kanji shown twice";

    view.OnClickAnswerButton();
    view.OnClickAnswerButton();
    EXPECT_TRUE(view.InputLock().IsDecided());
    const auto& record = *games.State().GetKanjiGameResultRecordDataClass();
    // Half of the 20 points for a full question; the kanji written after the answers were shown
    // adds nothing.
    EXPECT_EQ(record.ScoreValue(), 10) << "one cell written before the answers were shown";
    EXPECT_FLOAT_EQ(record.StageClearCount(), 0.5f);
    EXPECT_EQ(games.State().BushuKanjiWriteResultDataList()[0]->answerType, AnswerType::eHintCorrect);
    // Once the question is judged, input has no effect until the next one: no kanji is taken, and
    // the hint leaves all 100 coins in place.
    games.Recognise(games.Unused()); // taken by nothing while judged
    view.OnClickHintButton();
    EXPECT_EQ(Coins(), 100);
    games.Run(1.5f);
    EXPECT_EQ(games.State().CurrentQuestionNo(), 1);
    // The record runs on across questions, so a late second scoring would show up here.
    EXPECT_EQ(record.ScoreValue(), 10);
}

TEST(BushuKanjiWriteScreenTest, TheHintFillsACellForFiveCoinsAndIsDisabledWhenTheyRunShort)
{
    BushuKanjiWriteGames games;
    // Set after the constructor has given 100 coins and before the screen opens, so the hint
    // button starts out with exactly one hint's price.
    UserDataManager::Instance().UserData()->coin = 5;
    ASSERT_TRUE(games.Start());
    View& view = games.View();
    EXPECT_TRUE(view.hintButton->interactableSelf());
    view.OnClickHintButton();
    const auto& cells = games.State().questionAnswerInfoListData();
    EXPECT_EQ(cells[0]->AnswerStatus(), Status::enBushuKanjiAnswerHint);
    // With no kanji used yet, the hint is the first one in the accepted list.
    EXPECT_EQ(cells[0]->InfoString(), games.State().GetQuestionCorrectKanjiList()[0]);
    EXPECT_EQ(games.State().AnswerPosition(), 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(view.hintButton->interactableSelf());
    EXPECT_EQ(view.hintCoinText->color(), Theme::Vermilion);
    // Calls the handler directly, past the disabled button, so the handler itself has to refuse
    // when coins are short.
    view.OnClickHintButton();
    EXPECT_EQ(cells[1]->AnswerStatus(), Status::enBushuKanjiAnswerNoData) << "no coins, no hint";
    games.Look("bushu_kanji_write_hint");

    // Hints only, every cell: scored as a pass.
    UserDataManager::Instance().UserData()->coin = 10;
    // Ten coins pay for the two cells still open, and the second hint completes the question.
    view.OnClickHintButton();
    view.OnClickHintButton();
    EXPECT_TRUE(view.InputLock().IsDecided());
    EXPECT_EQ(games.State().BushuKanjiWriteResultDataList()[0]->answerType, AnswerType::ePassQuestion);
    EXPECT_EQ(games.State().GetKanjiGameResultRecordDataClass()->ScoreValue(), 0);
}

// Suspends at three moments after a question is judged. Each time the resume must open the next
// question with the score counted once.
TEST(BushuKanjiWriteScreenTest, ASuspendAtEitherWaitResumesOnTheNextQuestionScoredOnce)
{
    const struct {
        const char* name;
        bool pass;
        float wait;
        int score;
    } cases[] = {{"circle wait", false, 0.1f, 20}, {"after the circle", false, 1.2f, 20}, {"pass wait", true, 0.2f, 0}};
    // Every case plays in a game of its own, and its name in the messages tells which one failed.
    for (const auto& c : cases) {
        BushuKanjiWriteGames games;
        ASSERT_TRUE(games.Start()) << c.name;
        if (c.pass) {
            games.View().OnClickAnswerButton();
            games.View().OnClickAnswerButton();
        } else {
            games.WriteEveryCell();
        }
        ASSERT_TRUE(games.View().InputLock().IsDecided()) << c.name;
        games.Run(c.wait);
        games.Suspend();
        const auto saved = Service()->LoadCondition();
        ASSERT_TRUE(saved.IsDefined()) << c.name;
        EXPECT_EQ(saved.Get()->sceneType, Scene::BushuNameWriteQuestion);

        ASSERT_TRUE(games.Start(true)) << c.name;
        EXPECT_FALSE(Service()->LoadCondition().IsDefined()) << "the prompt deletes the suspend file";
        const BushuKanjiWriteCondition& state = games.State();
        // The suspended question had number 0. Coming back to it would let the player answer it
        // again.
        EXPECT_EQ(state.CurrentQuestionNo(), 1) << c.name;
        EXPECT_FALSE(games.View().InputLock().IsDecided()) << c.name;
        // 20 for the written question and 0 for the passed one; 40 would mean it was scored again
        // on resume.
        EXPECT_EQ(state.GetKanjiGameResultRecordDataClass()->ScoreValue(), c.score) << c.name;
        EXPECT_EQ(state.AnswerPosition(), 0) << c.name;
        EXPECT_EQ(CellText(games, 0), u"〇") << c.name;
        EXPECT_EQ(games.View().titleText->text(), u"部首から書き取り1-2") << c.name;
    }
}

// The counterpart for a question not yet judged: it has to come back as it was left, with the
// kanji written, the refused one and the current cell.
TEST(BushuKanjiWriteScreenTest, AnOpenQuestionResumesWithItsCellsAndUsedKanji)
{
    BushuKanjiWriteGames games;
    ASSERT_TRUE(games.Start());
    const std::u16string written = games.Unused();
    const int question = games.State().QuestionDataNumber();
    games.Recognise(written);
    // A refused candidate, so that the suspend file has to hold a red cell as well as a filled
    // one.
    games.Recognise(u"木");
    games.Suspend();

    ASSERT_TRUE(games.Start(true));
    EXPECT_EQ(games.State().QuestionDataNumber(), question);
    EXPECT_EQ(CellText(games, 0), written);
    EXPECT_EQ(CellText(games, 1), u"<color=red>木</color>");
    EXPECT_EQ(games.State().AnswerPosition(), 1);
    // The list of used kanji must survive the resume too, or the same kanji could fill two cells.
    games.Recognise(written);
    EXPECT_EQ(CellText(games, 1), u"<color=red>？</color>") << "a kanji is accepted once per question";
    games.WriteEveryCell();
    EXPECT_TRUE(games.View().InputLock().IsDecided());
    // One cell was written before the suspend and two after it, and together they still earn the
    // full 20.
    EXPECT_EQ(games.State().GetKanjiGameResultRecordDataClass()->ScoreValue(), 20);
}

} // namespace
} // namespace game::test
