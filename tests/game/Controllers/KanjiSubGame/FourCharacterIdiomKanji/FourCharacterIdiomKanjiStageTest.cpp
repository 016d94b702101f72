// The idiom fill-in game played headless: a stage from the sub-game menu through the real result
// screen (its rows and ranking row) and the ranking back to the menu, the next stage with its retry file and a continue, the
// scoring, and the rule that a decided question takes no more input.
#include "Controllers/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiSceneStateController.h"
#include "Controllers/KanjiSubGame/Ranking/KanjiGameRankingStateController.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultController.h"
#include "Data/File/KanjiSubGame/FourCharacterIdiomKanjiQuestionRankings.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Headless/HeadlessEngine.h"
#include "Input/Input.h"
#include "Services/KanjiSubGame/FourCharacterIdiomKanjiQuestionTransactionService.h"
#include "UI/Text.h"
#include "Views/DragButtonController.h"
#include "game/Controllers/KanjiSubGame/FourCharacterIdiomKanji/IdiomFillPlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;
using AnswerType = FourCharacterIdiomKanjiResultQuestionData::ANSWER_TYPE;
using Phase = FourKanjiQuestionAnswerPhase;
using Status = FourKanjiAnswerStatus;

// Looks the component up on each call, so call it only while the result scene is loaded, and again
// after a scene change. It returns a reference, and a fatal gtest assertion needs a void function,
// so the null check here is only an EXPECT.
KanjiGameResultController& Result()
{
    auto* result = engine::Object::FindObjectOfType<KanjiGameResultController>();
    EXPECT_NE(result, nullptr);
    return *result;
}

// Taps through the input path instead of calling the handler, so a hidden button fails the test. A
// failed ASSERT leaves only this helper and the caller runs on, which is why callers check the
// scene they expect afterwards.
void TapNamed(IdiomFillPlay& play, const std::string& name)
{
    engine::GameObject* object = engine::GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name;
    ASSERT_TRUE(engine::HeadlessEngine::Tap(*object)) << name << " is hidden";
    // One frame lets the tap be handled and start its transition; settling before that could find
    // nothing to wait for.
    play.game.world.Frames(1);
    ASSERT_TRUE(play.game.world.Settle());
    play.game.world.Frames(2);
}

// The idiom with its blanks in blue, as its result row should read.
std::u16string ExpectedRow(const FourCharacterIdiomKanjiCondition& state)
{
    std::u16string row;
    const std::u16string& idiom = state.QuestionString();
    for (std::size_t i = 0; i < idiom.size(); ++i) {
        // The position is compared with every blank, as an idiom can have more than one. Each
        // blank gets its own pair of tags: ABCD with blanks at 1 and 2 gives A, blue B, blue C, D,
        // with B and C wrapped separately.
        bool blank = false;
        for (const auto& info : state.GetQuestionAnswerInfoDataList())
            blank = blank || info->answerPosition == static_cast<int>(i);
        const std::u16string character(1, idiom[i]);
        row += blank ? u"<color=blue>" + character + u"</color>" : character;
    }
    return row;
}

// Plays the current stage by marks (0 right at once, 1 right after a miss, 2 given up) and returns the
// rows they should make.
std::vector<std::u16string> PlayStage(IdiomFillPlay& play, const std::vector<int>& marks)
{
    std::vector<std::u16string> rows;
    for (int mark : marks) {
        // Must be read before answering: Answer runs on through the slide, after which State()
        // already describes the next question.
        rows.push_back(ExpectedRow(play.State()));
        play.Answer(mark);
    }
    // The last answer ends the stage, so the change to the result screen has to finish before the
    // time for its stamp is run.
    EXPECT_TRUE(play.game.world.Settle());
    play.game.world.Run(1.5f); // the stamp
    return rows;
}

TEST(FourCharacterIdiomKanjiStageTest, StageFromTheMenuShowsItsRowsOnTheResultAndLeavesThroughTheRanking)
{
    // The constructor opens every release, registers the real result and ranking scenes and marks
    // the how-to pages as seen, so it has to come before Start.
    IdiomFillPlay play;
    ASSERT_TRUE(play.Start());
    // The fallback is a different game on purpose: if the menu stored nothing under the key, the
    // comparison fails.
    EXPECT_EQ(ApplicationMemoryStorageManager::Instance()
                  .Load<Enums::KanjiGameType>(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE)
                  .GetOrElse(Enums::KanjiGameType::CrossKanjiQuiz),
        Enums::KanjiGameType::FourCharacterIdiomKanji);
    // Stage numbers count from 0 in the state and from 1 in the title, so index 0 is shown as 1-1.
    EXPECT_EQ(play.State().QuizStageNo(), 0);
    EXPECT_EQ(play.Game().titleText->text(), u"虫食い四字熟語1-1");

    // The result screen uses the same codes for its judge marks, so this list is both the input
    // here and the expected value below.
    const std::vector<int> marks {0, 1, 0, 2, 0};
    const std::vector<std::u16string> rows = PlayStage(play, marks);
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult));
    const KanjiGameResultController& result = Result();
    ASSERT_TRUE(result.IsAvailable());
    EXPECT_EQ(result.questionCorrectTypeList(), marks);
    // Has to be fatal, since the loop below indexes the result's list by the size of the expected
    // one.
    ASSERT_EQ(result.questionTextList().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(result.questionTextList()[i], rows[i]) << "row " << i;

    // 3 first-try answers, fast: 60 points and 3 x 40 bonus; 3.5 clear points do not clear the stage.
    const KanjiGameResultRecordData& record = *result.ResultRecordData();
    // Only the three marks of 0 count as correct; the answer after a miss does not.
    EXPECT_EQ(record.QuestionCorrectNum(), 3);
    // Each first-try answer gives 1, the answer after a miss 0.5 and the given-up question 0: 3 +
    // 0.5 + 0 = 3.5.
    EXPECT_FLOAT_EQ(record.StageClearCount(), 3.5f);
    EXPECT_EQ(record.ScoreValue(), 60);
    EXPECT_EQ(record.BonusScoreValue(), 120);
    EXPECT_EQ(record.TotalScoreValue(), 180);
    EXPECT_FALSE(record.IsStageCleared());
    // A failed first stage leaves the cleared stage at 0, and the ranking row's degree below is
    // built from the same number.
    EXPECT_EQ(record.ClearStageNo(), 0);

    TapNamed(play, "ExitButton");
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameRanking));
    const auto ranked = ApplicationComponentManager::Instance().Get<FourCharacterIdiomKanjiQuestionRankings>()->SelectAll();
    // The null test comes first because Count() is read through the same pointer. Exactly one row
    // means that leaving the result stored the run once.
    ASSERT_TRUE(ranked && ranked->Count() == 1);
    // The ranking takes the total with the bonus, 60 + 120, not the bare score of 60.
    EXPECT_EQ((*ranked)[0]->Point(), 180);
    EXPECT_EQ((*ranked)[0]->Degree(), u"ステージ0");
    auto* ranking = engine::Object::FindObjectOfType<KanjiGameRankingStateController>();
    ASSERT_NE(ranking, nullptr);
    ranking->OnClickBackToMenuButton();
    ASSERT_TRUE(play.game.world.Settle());
    EXPECT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameTopMenu));
}

TEST(FourCharacterIdiomKanjiStageTest, NextStageKeepsItsStartAndAContinueReplaysTheSameIdioms)
{
    IdiomFillPlay play;
    ASSERT_TRUE(play.Start());
    // Five first-try answers clear the stage, which the next-stage button and the retry file below
    // depend on.
    PlayStage(play, {0, 0, 0, 0, 0});
    ASSERT_TRUE(Result().ResultRecordData()->IsStageCleared());
    EXPECT_EQ(Result().ResultRecordData()->ClearStageNo(), 1);
    // Copied now because the next tap leaves the result screen; it is compared with the retry file
    // and again with the replay.
    const int stageOneTotal = Result().ResultRecordData()->TotalScoreValue();

    TapNamed(play, "NextButton");
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::FourCharacterIdiomKanjiQuestion));
    EXPECT_EQ(play.State().QuizStageNo(), 1);
    // The question number starts again at 0 for the new stage, while the score and play time carry
    // over.
    EXPECT_EQ(play.State().CurrentQuestionNo(), 0);
    auto service = ApplicationComponentManager::Instance().Get<FourCharacterIdiomKanjiQuestionTransactionService>();
    // The retry file is expected as soon as the next stage has loaded, before any question of it
    // is answered. It holds the run as it stood at the start of stage index 1, with the first
    // stage's total already in it.
    const auto retry = service->LoadRetryCondition();
    ASSERT_TRUE(retry.IsDefined());
    EXPECT_EQ(retry.Get()->QuizStageNo(), 1);
    EXPECT_EQ(retry.Get()->GetKanjiGameResultRecordDataClass().TotalScoreValue(), stageOneTotal);
    const float stageTwoStartTime = retry.Get()->GetKanjiGameResultRecordDataClass().TotalPlayTime();

    UserDataManager::Instance().NfUserData()->coin = 1000;
    std::vector<int> asked;
    for (int i = 0; i < 5; ++i) {
        // Noted before giving up, as GiveUp moves on to the next question. The order is kept for
        // the comparison at the end.
        asked.push_back(play.State().QuestionDataNumber());
        play.GiveUp();
    }
    ASSERT_TRUE(play.game.world.Settle());
    play.game.world.Run(1.5f);
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult));
    ASSERT_FALSE(Result().ResultRecordData()->IsStageCleared());
    // This time includes the failed attempt, so it must be larger than the one in the retry file.
    const float runPlayTime = Result().ResultRecordData()->TotalPlayTime();

    TapNamed(play, "ContinueButton");
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::FourCharacterIdiomKanjiQuestion));
    EXPECT_EQ(play.State().QuizStageNo(), 1) << "the failed stage again";
    // Makes the next check mean something: with the two times more than a second apart, equality
    // shows that the failed attempt's time was dropped and not just that it was small.
    ASSERT_GT(runPlayTime, stageTwoStartTime + 1);
    EXPECT_FLOAT_EQ(play.State().GetKanjiGameResultRecordDataClass().TotalPlayTime(), stageTwoStartTime)
        << "the replay starts with the retry file's play time";
    // The failed attempt leaves no trace in the score either; the replay starts from the first
    // stage's total.
    EXPECT_EQ(play.State().GetKanjiGameResultRecordDataClass().TotalScoreValue(), stageOneTotal);
    std::vector<int> replayed;
    for (int i = 0; i < 5; ++i) {
        replayed.push_back(play.State().QuestionDataNumber());
        play.AnswerRight();
    }
    // Vectors compare element by element, so the replay has to ask the same idioms in the same
    // order, not just the same set.
    EXPECT_EQ(replayed, asked);
}

// One question's timing: usedShare is the part of the answer time already spent, not the part
// left, so 0.4 stands for 60 % left. The bonus is what that question alone should add.
struct BonusCase {
    float usedShare;
    int bonus;
};

TEST(FourCharacterIdiomKanjiStageTest, FirstTryBonusFollowsTheTimeLeftAndASecondTryGetsNone)
{
    IdiomFillPlay play;
    ASSERT_TRUE(play.Start());
    // The record adds up over the whole run, and the reference is kept across questions, so each
    // check below has to work with differences or running totals.
    const KanjiGameResultRecordData& record = play.State().GetKanjiGameResultRecordDataClass();
    // 60 % left: +40; 30 % left: +20; 20 % left: nothing.
    for (const BonusCase& c : {BonusCase {0.4f, 40}, BonusCase {0.7f, 20}, BonusCase {0.8f, 0}}) {
        const int before = record.BonusScoreValue();
        // Sets the passed time directly instead of waiting for it. The share is multiplied by the
        // stage's own limit, so the cases hold for any limit.
        play.Game().answerTimerScript.SetQuestionAnswerTimeResume(c.usedShare * play.State().AnswerLimitTime());
        play.game.world.Frames(2);
        play.AnswerRight();
        EXPECT_EQ(record.BonusScoreValue() - before, c.bonus) << c.usedShare;
    }
    // By now the bonus stands at 40 + 20 + 0 = 60; the miss and the second try must leave it
    // there.
    const int before = record.BonusScoreValue();
    play.Miss();
    play.AnswerRight();
    EXPECT_EQ(record.BonusScoreValue(), before);
    EXPECT_EQ(record.ScoreValue(), 60) << "a second try scores nothing";
    // Three first tries and one second try give 3 + 0.5, though the second try added no points to
    // the score.
    EXPECT_FLOAT_EQ(record.StageClearCount(), 3.5f);
}

TEST(FourCharacterIdiomKanjiStageTest, ADecidedQuestionTakesNoMoreInput)
{
    IdiomFillPlay play;
    ASSERT_TRUE(play.Start());
    // Runs only the flight and not the judgement, so the right-answer display is still on when the
    // presses below arrive.
    play.FillRight();
    // During the right-answer display neither the top-bar button nor a choice nor the refill acts.
    UserDataManager::Instance().NfUserData()->coin = 100;
    play.PressTopBarButton();
    play.Choices().ButtonAt(0)->Press();
    play.Game().timerResetButton->Press();
    EXPECT_EQ(play.State().AnswerPhase(), Phase::enQuestionAnswerWait);
    // A refill costs 5 coins, so an unchanged 100 shows that the press was not charged.
    EXPECT_EQ(UserDataManager::Instance().NfUserData()->coin, 100);
    play.game.world.Run(IdiomFillPlay::RightAnswerSeconds);
    // Exactly one question further: the extra presses neither skipped a question nor held up the
    // slide.
    EXPECT_EQ(play.State().CurrentQuestionNo(), 1);
    EXPECT_EQ(play.State().GetFourIdiomKanjiQuestionResltData(0).answerType, AnswerType::eNormalCorrect);
    EXPECT_EQ(play.State().GetKanjiGameResultRecordDataClass().QuestionCorrectNum(), 1);

    // During a miss's wait "答え" does nothing either; the hint follows.
    play.Tap(play.Wrong());
    // Tap has run only the flight, so the miss has been judged but its wait is not over yet.
    play.PressTopBarButton();
    EXPECT_EQ(play.State().AnswerPhase(), Phase::enQuestionHintAnswerWait);
    play.game.world.Run(IdiomFillPlay::MissSeconds);
    // Had the press counted, the phase would have moved on to the answer display. With the wait
    // over it is still the hint phase, and the mask that blocks input is gone.
    EXPECT_EQ(play.State().AnswerPhase(), Phase::enQuestionHintAnswerWait);
    EXPECT_FALSE(play.Game().contentMaskView->activeSelf());
}

TEST(FourCharacterIdiomKanjiStageTest, RefillWithExactlyFiveCoinsResetsTheTimeAndThenRefuses)
{
    IdiomFillPlay play;
    // Set before the start so that the button is set up with exactly the price in hand, the
    // smallest balance that still buys a refill.
    UserDataManager::Instance().NfUserData()->coin = 5;
    ASSERT_TRUE(play.Start());
    play.game.world.Run(5);
    ASSERT_GT(play.Game().answerTimerScript.AnswerPassTime(), 4.0f);
    play.Game().timerResetButton->Press();
    // Read without running a frame in between: the press itself resets the time.
    EXPECT_LT(play.Game().answerTimerScript.AnswerPassTime(), 0.5f);
    EXPECT_EQ(UserDataManager::Instance().NfUserData()->coin, 0);
    // With 0 coins left the button locks and its price turns red in the same press.
    EXPECT_FALSE(play.Game().timerResetButton->interactableSelf());
    EXPECT_EQ(play.Game().timerButtonCoinText->text(), u"<color=red>5</color>");
}

TEST(FourCharacterIdiomKanjiStageTest, ARefillKeepsTheTimeBeforeItInThePlayTime)
{
    IdiomFillPlay play;
    UserDataManager::Instance().NfUserData()->coin = 5;
    ASSERT_TRUE(play.Start());
    play.game.world.Run(6);
    // Has to be read before the press, which sets the passed time back towards zero.
    const float beforeRefill = play.Game().answerTimerScript.AnswerPassTime();
    play.Game().timerResetButton->Press();
    play.game.world.Run(2);
    const float spent = beforeRefill + play.Game().answerTimerScript.AnswerPassTime();
    ASSERT_GT(spent, 7.5f);
    play.FillRight(); // the flight adds its own quarter second
    const float recorded = play.State().GetKanjiGameResultRecordDataClass().PlayTime();
    // The lower bound catches a refill that throws away the time before it: only a little over 2
    // seconds would then be recorded instead of about 8.
    EXPECT_GE(recorded, spent);
    // The upper bound catches time counted twice. It allows just the flight, 0.3 seconds, and a
    // small margin for frame steps.
    EXPECT_LE(recorded, spent + IdiomFillPlay::FlightSeconds + 0.05f);
}

TEST(FourCharacterIdiomKanjiStageTest, TimeUpHidesTheWrongChoicesAndAFillAfterItScoresNothing)
{
    IdiomFillPlay play;
    // Enough coins for many refills, so the locked button further down can only come from the time
    // being up.
    UserDataManager::Instance().NfUserData()->coin = 100;
    ASSERT_TRUE(play.StartAtStage(15));
    play.game.world.Run(play.State().AnswerLimitTime() + 0.5f);
    EXPECT_EQ(play.State().AnswerPhase(), Phase::enQuestionAnswerDisp);
    EXPECT_TRUE(play.Game().isAnswerTimeOver);
    // Enabled and shown are separate states of a choice, so both are counted: the single right one
    // must stay usable, and the wrong ones must be hidden as well as disabled.
    EXPECT_EQ(play.EnabledCount(), 1);
    int shown = 0;
    for (int i = 0; i < play.State().AnswerSelectionNum(); ++i)
        shown += play.Choices().IsShown(i) ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(play.Game().watchAnswerButtonText->text(), u"パス");
    EXPECT_FALSE(play.Game().timerResetButton->interactableSelf());
    EXPECT_TRUE(play.Question().IsReadTextShown());

    // The remaining choice can still be placed, but the question has already been decided by the
    // time-out, so it is recorded as incorrect and adds no score.
    play.FillRight();
    play.game.world.Run(1.2f);
    EXPECT_EQ(play.State().GetFourIdiomKanjiQuestionResltData(0).answerType, AnswerType::eIncorrect);
    EXPECT_EQ(play.State().GetKanjiGameResultRecordDataClass().ScoreValue(), 0);
    EXPECT_EQ(play.State().CurrentQuestionNo(), 1);
}

// A finger's drag through the event system, one pointer event a frame; lifted at the end.
void DragTo(IdiomFillPlay& play, const engine::GameObject& from, const engine::GameObject& to)
{
    const engine::Vector2 start = engine::HeadlessEngine::ScreenCentre(from);
    const engine::Vector2 end = engine::HeadlessEngine::ScreenCentre(to);
    // The frame after each event lets the event system handle it before the next one is injected.
    const auto at = [&play](engine::PointerAction action, engine::Vector2 point) {
        engine::Input::InjectPointer(action, point);
        play.game.world.Frames(1);
    };
    // The pointer is moved over the object before it goes down, so that the press lands on it.
    at(engine::PointerAction::Move, start);
    at(engine::PointerAction::Down, start);
    // Eight equal steps make this a drag and not a jump: step 4 is half way and step 8 is the end
    // point, so the pointer is lifted where it already rests.
    for (int step = 1; step <= 8; ++step)
        at(engine::PointerAction::Move, start + (end - start) * (static_cast<float>(step) / 8.0f));
    at(engine::PointerAction::Up, end);
}

TEST(FourCharacterIdiomKanjiStageTest, AChoiceDraggedOntoABlankIsJudgedThereAndElsewhereGoesBack)
{
    IdiomFillPlay play;
    ASSERT_TRUE(play.StartAtStage(5)); // two blanks
    play.game.world.Frames(2);
    const FourCharacterIdiomKanjiCondition& state = play.State();
    ASSERT_EQ(state.GetQuestionAnswerInfoDataList().Count(), 2);
    // A drop finds its blank by the number in the mask object's name, so the names have to match
    // the list positions. Renaming the masks would send drops to the wrong place.
    for (int position = 0; position < 4; ++position)
        EXPECT_EQ(DragButtonController::GetQuestionMaskIndex(play.Question().questionMaskImageList[static_cast<std::size_t>(position)]->name()),
            position);

    // The second blank's character, dropped straight on the second blank.
    const int second = state.GetQuestionAnswerPositionNumber(1);
    int choice = -1;
    // The choice must fit the second blank and not the first. With the same character in both, the
    // test could not tell which blank the drop was judged against.
    for (int i = 0; i < state.AnswerSelectionNum() && choice < 0; ++i)
        if (play.Choice(i) == state.GetQuestionAnswerStringAtListIndex(1) &&
            play.Choice(i) != state.GetQuestionAnswerStringAtListIndex(0))
            choice = i;
    ASSERT_GE(choice, 0);
    DragTo(play, *play.Choices().GetAnswerSelectionObject(choice), *play.Question().questionMaskImageList[static_cast<std::size_t>(second)]);
    play.game.world.Frames(2);
    EXPECT_EQ(state.GetQuestionAnswerInfoClass(1).answerStatus, Status::enStatusCorrect);
    // A tap fills the first open blank, but a drop counts where it lands, so the first blank must
    // still be unanswered.
    EXPECT_EQ(state.GetQuestionAnswerInfoClass(0).answerStatus, Status::enStatusNoAnswer);
    EXPECT_FALSE(play.Choices().IsShown(choice));
    EXPECT_EQ(play.Question().MaskText(second), state.GetQuestionAnswerStringAtListIndex(1));

    // A wrong choice dropped off the blanks goes back and changes nothing; a tap still places one.
    const int wrong = play.Wrong();
    // Noted before the drag, so the choice's place afterwards is compared with its own start.
    const engine::Vector3 home = play.Choices().GetAnswerSelectionLocatePosition(wrong);
    DragTo(play, *play.Choices().GetAnswerSelectionObject(wrong), play.Game().titleText->gameObject());
    EXPECT_EQ(state.AnswerPhase(), Phase::enQuestionAnswerWait);
    EXPECT_EQ(play.Choices().GetAnswerSelectionTransformAtIndex(wrong)->position(), home);
    EXPECT_FALSE(play.Game().contentMaskView->activeSelf());
    // Only the first blank is still open, so this one tap completes the idiom.
    play.Tap(play.Right());
    play.game.world.Run(IdiomFillPlay::RightAnswerSeconds);
    EXPECT_EQ(state.CurrentQuestionNo(), 1);
    // Still a first-try answer: the wrong choice dropped off the blanks was not counted as a miss.
    EXPECT_EQ(state.GetFourIdiomKanjiQuestionResltData(0).answerType, AnswerType::eNormalCorrect);
}

// Time running out while a choice flies: the choice is judged first, then the answer is shown.
TEST(FourCharacterIdiomKanjiStageTest, TimeUpDuringAFlightJudgesTheChoiceFirst)
{
    IdiomFillPlay play;
    ASSERT_TRUE(play.StartAtStage(5)); // two blanks
    ASSERT_EQ(play.State().GetQuestionAnswerInfoDataList().Count(), 2);
    // Leaves 0.1 seconds, less than the flight takes, so the time runs out while the choice is in
    // the air.
    play.Game().answerTimerScript.SetQuestionAnswerTimeResume(play.State().AnswerLimitTime() - 0.1f);
    play.Tap(play.Right());
    EXPECT_EQ(play.State().GetQuestionAnswerInfoClass(0).answerStatus, Status::enStatusCorrect);
    // The answer is on display because the second blank was still open when the time ended.
    EXPECT_EQ(play.State().AnswerPhase(), Phase::enQuestionAnswerDisp);
    EXPECT_FALSE(play.Question().MaskText(play.State().GetQuestionAnswerPositionNumber(0)).empty());
    EXPECT_EQ(play.EnabledCount(), 1) << "the second blank's character is left";
}

TEST(FourCharacterIdiomKanjiStageTest, FinishingFromTheGameDeletesTheSuspendFileAndReturnsToTheMenu)
{
    IdiomFillPlay play;
    ASSERT_TRUE(play.Start());
    // Pausing the app is what writes the suspend file; without it there would be nothing for the
    // finish to delete.
    play.Suspend();
    auto service = ApplicationComponentManager::Instance().Get<FourCharacterIdiomKanjiQuestionTransactionService>();
    ASSERT_TRUE(service->LoadCondition().IsDefined());
    auto* controller = engine::Object::FindObjectOfType<FourCharacterIdiomKanjiSceneStateController>();
    ASSERT_NE(controller, nullptr);
    // Only opens the confirmation; the game is left when its OK is pressed.
    controller->OnClickReturnButton();
    ASSERT_NE(play.game.Prompt(), nullptr);
    play.game.Prompt()->OnOk();
    ASSERT_TRUE(play.game.world.Settle());
    EXPECT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameTopMenu));
    EXPECT_FALSE(service->LoadCondition().IsDefined());
}

} // namespace
} // namespace game::test
