// The idiom-from-meaning quiz from the sub-game menu: the meaning over its idiom buttons, the
// three-state button, wrong taps, the time-out, the paid refill, the stage's time and choice count,
// and the resume after a suspend in each state, during the right-answer display included.
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanQuestionUIController.h"
#include "Scenes/FourCharacterIdiomMeanQuestionScene.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Services/ConditionFile.h"
#include "Services/KanjiSubGame/FourCharacterIdiomMeanQuestionTransactionService.h"
#include "UI/Text.h"
#include "Views/SelectionButtonController.h"
#include "game/Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizPlay.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::test {
namespace {
using Condition = FourCharacterIdiomMeanQuestionCondition;
using GameState = Condition::GameState;
using Scene = SceneTransitionManager::Scenes::Type;
using UI = FourCharacterIdiomMeanQuestionUIController;

// Makes a copy that gtest can compare and print, and that keeps its values when the quiz state is
// replaced by a resume.
std::vector<int> Of(const List<std::int32_t>& list) { return {list.begin(), list.end()}; }

// Fixture for the quiz. Tests drive it through play and read the live controller and condition,
// and the helpers wrap the steps they share. Finish brings the game back to the menu, so a test
// can start several runs in a row.
class FourCharacterIdiomMeanQuizTest : public ::testing::Test {
protected:
    FourCharacterIdiomMeanQuizTest()
    {
        // Marks the how-to page as seen, so that it does not open over the quiz at the first
        // start.
        UserDataManager::Instance().SetOpendOperatingInstruction(
            engine::ToUtf16(FourCharacterIdiomMeanQuestionScene::HowToPage), 1);
    }

    UI& Quiz() const { return play.Quiz(); }
    Condition& State() const { return play.State(); }
    std::u16string Caption() const { return Quiz().watchAnswerButtonText->text(); }
    void PressThreeStateButton() const { Quiz().watchAnswerButton->Press(); }
    // Counts the buttons on screen, while EnabledCount counts those that take a tap; halving
    // changes only the second number.
    int Shown() const
    {
        int shown = 0;
        for (const auto& button : Quiz().choiceButtons)
            shown += button->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
    // The next run starts at stageNo, as the result screen hands it over.
    static void HandStage(int stageNo)
    {
        // Saved under the same key the quiz reads its condition from, so this has to be called
        // before Start. The result record is set up as well, since the quiz goes on adding to it.
        auto condition = std::make_shared<Condition>();
        condition->questionMaxCount = Condition::QuestionsPerStage;
        condition->SetResultStartInit(Condition::QuestionsPerStage);
        condition->currentStageNo = stageNo;
        ApplicationMemoryStorageManager::Instance().Save(Keys::FourCharacterIdiomMean::QUESTION_CONDITION, condition);
    }
    // Leaves through the confirmation and waits for the menu. The quiz must be on screen when it
    // is called.
    void Finish()
    {
        Quiz().OnClickFinishButton();
        play.game.Prompt()->OnOk();
        ASSERT_TRUE(play.game.world.Settle());
    }

    ChoiceQuizPlay<UI, Condition> play {Enums::KanjiGameType::FourCharacterIdiomMean,
        Scene::FourCharacterIdiomMeanQuestion, "FourCharacterIdiomMeanQuestionUI",
        Keys::FourCharacterIdiomMean::QUESTION_CONDITION};
};

TEST_F(FourCharacterIdiomMeanQuizTest, TheMeaningOverSixIdiomsAndTheGameNamedAtTheClick)
{
    ASSERT_TRUE(play.Start());
    EXPECT_EQ(Quiz().titleText->text(), u"意味から四字熟語1-1");
    EXPECT_EQ(Quiz().questionText->text(), State().currentQuestion->Mean());
    EXPECT_EQ(Shown(), 6);
    EXPECT_EQ(play.EnabledCount(), 6);
    // The condition stores indices into the full idiom list, not texts, so each button's label is
    // looked up through its own index.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Quiz().selectionButtonScripts[static_cast<std::size_t>(i)]->buttonText->text(),
            Quiz().fourCharacterIdiomList[State().choicedIndexList[i]]->QuestionText);
    EXPECT_EQ(Caption(), u"三択");
    // The list is taken as five equal levels in order; with 100 idioms, level 0 would be the
    // indices 0 to 19.
    EXPECT_LT(State().currentIndex, Quiz().fourCharacterIdiomList.Count() / 5) << "stage 1 asks level 0";
    // The fallback is Max, so a type that was never stored fails the comparison.
    EXPECT_EQ(ApplicationMemoryStorageManager::Instance()
                  .Load<Enums::KanjiGameType>(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE)
                  .GetOrElse(Enums::KanjiGameType::Max),
        Enums::KanjiGameType::FourCharacterIdiomMean);
}

TEST_F(FourCharacterIdiomMeanQuizTest, TheButtonOrAWrongTapHalvesThenTheAnswerThenAnyButtonPasses)
{
    // Both ways through the three states must end alike; the second round starts again from the
    // menu that Finish returns to.
    for (const bool byWrongTap : {false, true}) {
        ASSERT_TRUE(play.Start());
        // Kept from before the press, because Wrong() looks among the enabled buttons and would
        // pick another one after the halving.
        const int wrong = play.Wrong();
        if (byWrongTap)
            play.Choice(wrong).Press();
        else
            PressThreeStateButton();
        EXPECT_EQ(State().currentGameState, GameState::AnswerHalfEntry);
        // Half of the six stay: the right one and two wrong ones. After a wrong tap, the tapped
        // button must be among the three taken away.
        EXPECT_EQ(play.EnabledCount(), 3);
        EXPECT_TRUE(play.IsEnabled(play.Right()));
        if (byWrongTap) {
            EXPECT_FALSE(play.IsEnabled(wrong));
        }
        EXPECT_EQ(Caption(), u"答え");
        EXPECT_TRUE(State().currentUseHint);

        // Wrong() now picks one of the two wrong buttons that survived the halving.
        if (byWrongTap)
            play.Choice(play.Wrong()).Press();
        else
            PressThreeStateButton();
        EXPECT_EQ(State().currentGameState, GameState::WatchedAnswer);
        EXPECT_EQ(play.EnabledCount(), 1);
        EXPECT_EQ(Caption(), u"パス");
        EXPECT_FALSE(Quiz().timerResetButton->interactableSelf());
        // Once the answer is shown the question is decided, so the clock stops and no more time
        // can be bought.
        EXPECT_FALSE(Quiz().answerTimerScript.IsAnswerTimerStarted());

        play.Choice(play.Right()).Press();
        EXPECT_EQ(State().questioningCount, 2) << "the right button passes too";
        ASSERT_EQ(State().questionAnswers.Count(), 1);
        // The right button was pressed, yet the answer counts as not right, because the solution
        // was already on display.
        EXPECT_FALSE(State().questionAnswers[0].IsRightAnswer());
        EXPECT_TRUE(State().questionAnswers[0].IsUseHint());
        EXPECT_EQ(State().resultRecordData().ScoreValue(), 0);
        Finish();
    }
}

TEST_F(FourCharacterIdiomMeanQuizTest, AfterHalvingARightTapScoresTenWithTheTriangleOnce)
{
    ASSERT_TRUE(play.Start());
    PressThreeStateButton();
    // With false the helper does not wait out the right-answer display, so the checks and presses
    // below fall within it.
    play.TapRight(false);
    EXPECT_EQ(State().currentGameState, GameState::RightAnswer);
    EXPECT_TRUE(Quiz().sankakuImageObject->activeInHierarchy());
    // Neither press may act during the display; the score below would show a second award, and the
    // question count a skipped question.
    PressThreeStateButton();
    Quiz().OnClickTimerButton();
    const KanjiGameResultRecordData& record = State().resultRecordData();
    // Half of what a first-try answer earns: 10 points instead of 20, and 20 bonus instead of 40.
    EXPECT_EQ(record.ScoreValue(), 10);
    EXPECT_EQ(record.BonusScoreValue(), 20);
    EXPECT_FLOAT_EQ(record.StageClearCount(), 0.5f);
    play.Wait();
    EXPECT_EQ(State().questioningCount, 2);
    ASSERT_EQ(State().questionAnswers.Count(), 1);
    EXPECT_TRUE(State().questionAnswers[0].IsRightAnswer());
    EXPECT_EQ(Caption(), u"三択");
}

TEST_F(FourCharacterIdiomMeanQuizTest, TheTimeOutShowsTheAnswerAtOnceWithoutHalving)
{
    ASSERT_TRUE(play.Start());
    // Half a second past the 30-second limit of this stage.
    play.game.world.Run(30.5f);
    EXPECT_EQ(State().currentGameState, GameState::WatchedAnswer);
    // The halving sets this flag, so false shows that the time-out went straight from the open
    // question to the answer.
    EXPECT_FALSE(State().currentUseHint);
    EXPECT_FALSE(State().isRightedAnswer);
    EXPECT_EQ(play.EnabledCount(), 1);
    // The play time stops at the limit; what passes after the time-out is not counted.
    EXPECT_NEAR(State().resultRecordData().PlayTime(), 30.0f, 0.1f);
}

TEST_F(FourCharacterIdiomMeanQuizTest, EachStageItsTimeAndChoiceCount)
{
    // Stage indices on both sides of the changes: 15 still has 30 seconds and 16 has 20, then 21
    // is back at 30 with eight choices. The caption names the number left after halving, so six
    // gives three and eight gives four.
    const struct {
        int stage;
        float seconds;
        int choices;
        const char16_t* caption;
    } cases[] = {{15, 30, 6, u"三択"}, {16, 20, 6, u"三択"}, {21, 30, 8, u"四択"}};
    for (const auto& c : cases) {
        // Must come before Start, which picks up the handed condition.
        HandStage(c.stage);
        ASSERT_TRUE(play.Start());
        EXPECT_EQ(State().currentStageNo, c.stage);
        EXPECT_FLOAT_EQ(Quiz().answerTimerScript.AnswerLimitTimer(), c.seconds) << "stage " << c.stage;
        EXPECT_EQ(Shown(), c.choices);
        EXPECT_EQ(Caption(), c.caption);
        PressThreeStateButton();
        EXPECT_EQ(play.EnabledCount(), c.choices / 2);
        Finish();
    }
}

TEST_F(FourCharacterIdiomMeanQuizTest, TheRefillIsBoughtOnlyWhileAnsweringAndAffordable)
{
    // One refill at 5 leaves 7, still enough for a second, so the later refusal has to come from
    // the state and not from the balance.
    UserDataManager::Instance().NfUserData()->coin = 12;
    ASSERT_TRUE(play.Start());
    play.game.world.Run(10);
    Quiz().timerResetButton->Press();
    EXPECT_LT(Quiz().answerTimerScript.AnswerPassTime(), 0.1f);
    EXPECT_EQ(UserDataManager::Instance().UserData()->Coin(), 7);

    // The first press halves the choices and the second shows the answer.
    PressThreeStateButton();
    PressThreeStateButton();
    // Calls the handler directly, since the button is locked by now; the handler itself has to
    // refuse too.
    Quiz().OnClickTimerButton();
    EXPECT_EQ(UserDataManager::Instance().UserData()->Coin(), 7) << "no refill once the answer is shown";

    play.Choice(play.Right()).Press();
    // One coin below the price, on a fresh question where the state alone would allow a refill.
    UserDataManager::Instance().NfUserData()->coin = 4;
    Quiz().OnClickTimerButton();
    EXPECT_EQ(UserDataManager::Instance().UserData()->Coin(), 4);
    EXPECT_FALSE(Quiz().timerResetButton->interactableSelf());
    EXPECT_EQ(Quiz().timerButtonCoinText->text(), u"<color=red>5</color>");
}

TEST_F(FourCharacterIdiomMeanQuizTest, ASuspendInAnOpenStateResumesOnTheSameQuestion)
{
    // One case for each state that still waits for a press, reached by pressing the button 0, 1 or
    // 2 times. The timer must run again in the first two and stay stopped once the answer is
    // shown.
    const struct {
        int steps; // presses of the three-state button
        GameState state;
        int enabled;
        const char16_t* caption;
        bool timerRuns;
    } cases[] = {{0, GameState::AnswerEntry, 6, u"三択", true}, {1, GameState::AnswerHalfEntry, 3, u"答え", true},
        {2, GameState::WatchedAnswer, 1, u"パス", false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(play.Start());
        play.game.world.Run(5);
        for (int i = 0; i < c.steps; ++i)
            PressThreeStateButton();
        // Copied before the suspend, because the resume replaces the condition these lists belong
        // to.
        const std::vector<int> buttons = Of(State().choicedIndexList);
        const std::vector<int> disabled = Of(State().choiceButtonDisableIndexList);
        const float used = State().questionPassTime;
        play.Suspend();
        ASSERT_TRUE(play.Start(true));
        EXPECT_EQ(State().currentGameState, c.state);
        EXPECT_EQ(Of(State().choicedIndexList), buttons);
        // The same buttons must stay disabled; halving afresh on the resume could leave a
        // different set.
        EXPECT_EQ(Of(State().choiceButtonDisableIndexList), disabled);
        EXPECT_EQ(play.EnabledCount(), c.enabled);
        EXPECT_EQ(Caption(), c.caption);
        EXPECT_EQ(Quiz().answerTimerScript.IsAnswerTimerStarted(), c.timerRuns);
        // The clock goes on from the time already used, about five seconds here, so a suspend
        // gains no extra time.
        EXPECT_NEAR(Quiz().answerTimerScript.AnswerPassTime(), used, 0.1f);
        EXPECT_EQ(State().questioningCount, 1);
        Finish();
    }
}

TEST_F(FourCharacterIdiomMeanQuizTest, ASuspendDuringTheRightAnswerResumesOnTheNextQuestionScoredOnce)
{
    ASSERT_TRUE(play.Start());
    // Stays in the right-answer display, so the suspend comes after the scoring but before the
    // move to the next question.
    play.TapRight(false);
    play.Suspend();
    ASSERT_TRUE(play.Start(true));
    EXPECT_EQ(State().questioningCount, 2);
    EXPECT_EQ(State().currentGameState, GameState::AnswerEntry);
    ASSERT_EQ(State().questionAnswers.Count(), 1);
    EXPECT_TRUE(State().questionAnswers[0].IsRightAnswer());
    // 20 and not 40: the points were given before the suspend, and the resume only moves on.
    EXPECT_EQ(State().resultRecordData().ScoreValue(), 20);
    EXPECT_TRUE(Quiz().answerTimerScript.IsAnswerTimerStarted());
    play.TapRight();
    EXPECT_EQ(State().resultRecordData().ScoreValue(), 40) << "the resumed question takes answers";
}

TEST_F(FourCharacterIdiomMeanQuizTest, ASuspendDuringTheLastRightAnswerResumesIntoTheResult)
{
    ASSERT_TRUE(play.Start());
    for (int i = 0; i < 4; ++i)
        play.TapRight();
    // The fifth and last question of the stage, again left in its display, so the resume has no
    // next question to go to.
    play.TapRight(false);
    play.Suspend();
    (void)play.Start(true); // slides on past the quiz
    ASSERT_TRUE(play.game.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameResult));
    const auto played = play.Handed();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->questionAnswers.Count(), 5);
    EXPECT_EQ(played->currentGameState, GameState::Result);
    const KanjiGameResultRecordData& record = played->resultRecordData();
    // Five first-try answers at 20 points each.
    EXPECT_EQ(record.ScoreValue(), 100);
    // 200 from the answers and 100 for the stage without a mistake; closing the stage a second
    // time would make it 400.
    EXPECT_EQ(record.BonusScoreValue(), 5 * 40 + 100) << "the clean-stage bonus once";
    EXPECT_EQ(record.ClearStageNo(), 1);
}

TEST_F(FourCharacterIdiomMeanQuizTest, ALoadWithoutTheGameNamedIsTheErrorPopup)
{
    ASSERT_TRUE(play.game.OpenMenu());
    // Takes the entry out of the memory storage, so the load below finds no game type.
    ApplicationMemoryStorageManager::Instance().PopLoad<Enums::KanjiGameType>(
        Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE);
    // Goes past the menu button, whose click is what names the game.
    GameWorld::Transitions().LoadAsyncAdditive(
        Scene::FourCharacterIdiomMeanQuestion, SceneTransitionManager::TransitionType::Type::Right);
    EXPECT_TRUE(play.game.world.RunUntil([] { return GameWorld::Popups().CountErrorWindows() > 0; }, 30));
}

TEST_F(FourCharacterIdiomMeanQuizTest, TheFinishConfirmationLeavesForTheMenuAndDropsTheContinueFile)
{
    auto service = ApplicationComponentManager::Instance().Get<FourCharacterIdiomMeanQuestionTransactionService>();
    ASSERT_TRUE(play.Start());
    // The file is written by hand so that the finish has something to delete; the check after it
    // makes sure the file was there.
    service->SaveContinueCondition(Quiz().condition);
    ASSERT_TRUE(service->LoadContinueCondition().IsDefined());
    Finish();
    EXPECT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameTopMenu));
    EXPECT_FALSE(service->LoadContinueCondition().IsDefined());
}

TEST_F(FourCharacterIdiomMeanQuizTest, AStageSavedAfterItEndedResumesIntoTheResultWithoutClosingItAgain)
{
    ASSERT_TRUE(play.Start());
    for (int i = 0; i < 5; ++i)
        play.TapRight();
    ASSERT_TRUE(play.game.world.Settle());
    const auto ended = play.Handed();
    ASSERT_NE(ended, nullptr);
    // Both values are copied before the resume, as they are what closing the stage again would
    // change.
    const int bonus = ended->resultRecordData().BonusScoreValue();
    const float total = ended->resultRecordData().TotalPlayTime();
    // As when the app is paused while the quiz slides out.
    ConditionFile<FourCharacterIdiomMeanQuestionConditions>::Save(ended, Scene::FourCharacterIdiomMeanQuestion);

    (void)play.Start(true); // slides on past the quiz
    ASSERT_TRUE(play.game.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameResult));
    const auto handed = play.Handed();
    ASSERT_NE(handed, nullptr);
    // Still five, so the resume neither asked nor recorded another question.
    EXPECT_EQ(handed->questionAnswers.Count(), 5);
    // An unchanged bonus shows that the clean-stage bonus was not added twice, and an unchanged
    // total that the stage's play time was not either.
    EXPECT_EQ(handed->resultRecordData().BonusScoreValue(), bonus);
    EXPECT_FLOAT_EQ(handed->resultRecordData().TotalPlayTime(), total);
}

} // namespace
} // namespace game::test
