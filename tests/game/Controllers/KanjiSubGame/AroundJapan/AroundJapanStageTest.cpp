// The writing tour of Japan played from the sub-game menu: a practice stage through the result
// screen back to the tour's menu with its best score, a challenge stage on to the next stage and a
// failed one replayed by a continue, each question judged once however often it is written, and a
// suspend during the right-answer wait that the tour's menu resumes past the judged question.
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Services/KanjiSubGame/AroundJapanQuestionTransactionService.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "game/Controllers/KanjiSubGame/Writing/WritingGames.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;
using Type = Enums::KanjiGameType;
using State = WriteQuestionUIController::State;
using Difficulty = Enums::Difficulty;

std::shared_ptr<AroundJapanQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<AroundJapanQuestionTransactionService>();
}

TEST(AroundJapanStageTest, AnAdvancedPracticeStageGoesThroughTheResultBackToTheMenuWithItsBestScore)
{
    WritingGames games;
    ASSERT_TRUE(games.StartFromMenu(Type::AroundJapan));
    // Place 0 starts the challenge and the practices follow from 1, so place 1 is the prefectures.
    // The menu's category buttons count from 0 without the challenge, which is why the same
    // practice is button 0 further down.
    ASSERT_TRUE(games.StartTour(1, Difficulty::Advanced));
    for (int question = 1; question <= 5; ++question) {
        AroundJapanQuestionUIController& screen = games.Tour();
        // The digit is made by adding to the character 0, which works for the single-digit numbers
        // of a stage: question 3 gives the title ending in 3問目.
        EXPECT_EQ(screen.titleText->text(), u"都道府県" + std::u16string(1, static_cast<char16_t>(u'0' + question)) + u"問目");
        EXPECT_FALSE(screen.hintButton->interactableSelf()) << "no hint in the tour";
        WritingGames::WriteAnswer(screen);
        ASSERT_EQ(screen.currenState(), State::JudgeView) << question;
        WritingGames::WriteAnswer(screen); // taken by nothing while judged
        // The answer button is pressed during the judgement too. Were it taken, the question would
        // count as watched and the result would not show five right answers.
        screen.OnClickAnswerButton();
        // This outlasts the wait after a right answer, so the next round of the loop finds the
        // next question on the screen.
        games.world.Run(1.2f);
    }
    ASSERT_TRUE(games.world.Settle());
    ASSERT_TRUE(games.IsActive(Scene::KanjiGameResult));
    games.world.Run(1.5f);
    const KanjiGameResultController& result = games.Result();
    // 0 stands for a right answer, so neither the extra writing nor the extra button press left a
    // trace.
    EXPECT_EQ(result.questionCorrectTypeList(), (std::vector<int> {0, 0, 0, 0, 0}));
    ASSERT_EQ(result.questionTextList().size(), 5u);
    EXPECT_NE(result.questionTextList()[0].find(u"<color=blue>"), std::u16string::npos);
    EXPECT_TRUE(result.IsRubyInQuestionText());
    // The practice stamps have odd indexes, whatever the number of right answers, so the check
    // does not depend on the exact stamp.
    EXPECT_EQ(result.StampIndex() % 2, 1) << "a practice stamp";

    ASSERT_TRUE(games.Tap("ExitButton"));
    ASSERT_TRUE(games.world.Settle());
    ASSERT_TRUE(games.IsActive(Scene::AroundJapanMenu));
    AroundJapanMenuStateController& menu = games.TourMenu();
    EXPECT_EQ(menu.SelectedDifficulty(), Difficulty::Advanced) << "the last practice difficulty";
    EXPECT_TRUE(menu.diffcultyToggles[2]->isOn());
    EXPECT_EQ(menu.menuButtonControllers[0]->targetText->text(), u"100") << "score 100 (the 200 bonus aside)";
}

TEST(AroundJapanStageTest, AChallengeStageOfRightAnswersIsClearedWithTheBonusAndGoesOnToStageTwo)
{
    WritingGames games;
    ASSERT_TRUE(games.StartFromMenu(Type::AroundJapan));
    // Advanced is asked for on purpose: the challenge sets its own difficulty, and the play state
    // must not take over the chosen one.
    ASSERT_TRUE(games.StartTour(0, Difficulty::Advanced));
    EXPECT_EQ(games.Tour().PlayState()->difficulty, Difficulty::Beginner) << "the challenge starts easy";
    EXPECT_EQ(games.Tour().titleText->text(), u"チャレンジ1-1");
    for (int question = 1; question <= 5; ++question)
        games.AnswerRight(games.Tour());
    ASSERT_TRUE(games.world.Settle());
    ASSERT_TRUE(games.IsActive(Scene::KanjiGameResult));
    games.world.Run(1.5f);
    const auto& record = *games.Result().ResultRecordData();
    // Five right answers at 20 points make the 100; the bonus is kept in a separate field and does
    // not raise it.
    EXPECT_EQ(record.ScoreValue(), 100);
    EXPECT_EQ(record.BonusScoreValue(), 100);
    EXPECT_TRUE(record.IsStageCleared());

    ASSERT_TRUE(games.Tap("NextButton"));
    ASSERT_TRUE(games.world.Settle());
    ASSERT_TRUE(games.IsActive(Scene::AroundJapanQuestion));
    EXPECT_EQ(games.Tour().titleText->text(), u"チャレンジ2-1");
    // The five answers of stage one stay in the history while the title already counts from
    // question 1 of stage two.
    EXPECT_EQ(games.Tour().PlayState()->answerHistoryList.Count(), 5) << "the run's history is kept";
    EXPECT_TRUE(Service()->LoadContinueCondition().IsDefined());
}

TEST(AroundJapanStageTest, AContinueReplaysTheFailedChallengeStageWithTheRunsPlayTime)
{
    WritingGames games;
    ASSERT_TRUE(games.StartFromMenu(Type::AroundJapan));
    ASSERT_TRUE(games.StartTour(0));
    // Stage one is won first, so that the failure falls on stage two and a replay can be told from
    // a restart of the whole run.
    for (int question = 1; question <= 5; ++question)
        games.AnswerRight(games.Tour());
    ASSERT_TRUE(games.world.Settle());
    games.Result().OnClickNextSceneButton();
    ASSERT_TRUE(games.world.Settle());
    for (int question = 1; question <= 5; ++question) {
        // Showing the answer before writing it makes the question count as wrong. The written
        // answer then moves straight on, so no waiting time is needed between the rounds.
        games.Tour().OnClickAnswerButton();
        WritingGames::WriteAnswer(games.Tour());
    }
    ASSERT_TRUE(games.world.Settle());
    KanjiGameResultController& failed = games.Result();
    EXPECT_EQ(failed.questionCorrectTypeList(), (std::vector<int> {2, 2, 2, 2, 2}));
    // A failed challenge stage closes the way to the next stage and leaves the continue.
    EXPECT_FALSE(failed.IsNextStageEnable());
    // Copied out as a number before the continue, because the controller behind the reference
    // belongs to the scene that is about to be left.
    const float runPlayTime = failed.ResultRecordData()->TotalPlayTime();
    failed.OnClickContinueButton();
    ASSERT_TRUE(games.world.Settle());
    ASSERT_TRUE(games.IsActive(Scene::AroundJapanQuestion));
    const auto& replay = games.Tour().PlayState();
    // The stage number stays at 2 and the answers start empty, while the play time of the run is
    // carried over and not reset.
    EXPECT_EQ(replay->currentStageNo, 2);
    EXPECT_EQ(replay->writeQuestionAnswers.Count(), 0);
    EXPECT_FLOAT_EQ(replay->resultRecordData().TotalPlayTime(), runPlayTime);
}

TEST(AroundJapanStageTest, AWatchedAnswerWrittenOutGivesOnePointAndCountsAsWrong)
{
    WritingGames games;
    ASSERT_TRUE(games.StartFromMenu(Type::AroundJapan));
    ASSERT_TRUE(games.StartTour(2));
    AroundJapanQuestionUIController& screen = games.Tour();
    screen.OnClickAnswerButton();
    // Once the answer is shown, the same button serves as the pass.
    EXPECT_EQ(screen.watchAnswerButtonText->text(), u"パス");
    WritingGames::WriteAnswer(screen);
    // The counter already stands at the second question although no time has been run: a watched
    // answer has no judgement wait.
    EXPECT_EQ(screen.PlayState()->writeQuestioningCount, 2);
    // The point for writing it out goes into the bonus, so the score proper stays at 0.
    EXPECT_EQ(screen.PlayState()->resultRecordData().BonusScoreValue(), 1);
    EXPECT_EQ(screen.PlayState()->resultRecordData().ScoreValue(), 0);
    ASSERT_EQ(screen.PlayState()->writeQuestionAnswers.Count(), 1);
    EXPECT_FALSE(screen.PlayState()->writeQuestionAnswers[0]->isRightAnswer);
}

TEST(AroundJapanStageTest, ASuspendDuringTheRightAnswerWaitResumesFromTheMenuOnTheNextQuestionScoredOnce)
{
    // One suspend just after the answer and one well into the wait. Both fall inside the
    // judgement, as the saved state below confirms, and must resume alike.
    for (const float wait : {0.05f, 0.5f}) {
        WritingGames games;
        ASSERT_TRUE(games.StartFromMenu(Type::AroundJapan));
        ASSERT_TRUE(games.StartTour(0));
        WritingGames::WriteAnswer(games.Tour());
        games.world.Run(wait);
        games.Suspend();
        const auto saved = Service()->LoadCondition();
        ASSERT_TRUE(saved.IsDefined());
        EXPECT_EQ(saved.Get()->sceneType, Scene::AroundJapanQuestion);
        // The file is written with the answer already scored but the question not yet left, so the
        // resume has to move on without judging it again.
        EXPECT_EQ(saved.Get()->currenState, State::JudgeView);

        ASSERT_TRUE(games.Open(Scene::AroundJapanMenu));
        ConfirmPopupWindow* prompt = games.Prompt();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->description->text(), u"チャレンジの中断データが\nあります。再開しますか？");
        prompt->OnOk();
        ASSERT_TRUE(games.world.Settle());
        ASSERT_TRUE(games.IsActive(Scene::AroundJapanQuestion)) << wait;
        const AroundJapanQuestionUIController& screen = games.Tour();
        EXPECT_EQ(screen.currenState(), State::AnswerEntry) << wait;
        // A lock still held from the judgement would leave the resumed question unable to take any
        // writing.
        EXPECT_FALSE(screen.InputLock().IsDecided());
        EXPECT_EQ(screen.PlayState()->writeQuestioningCount, 2) << wait;
        EXPECT_EQ(screen.PlayState()->writeQuestionAnswers.Count(), 1) << wait;
        // One right answer is worth 20; 40 would mean that the resume scored it a second time. The
        // answer count and the history are held to 1 for the same reason.
        EXPECT_EQ(screen.PlayState()->resultRecordData().ScoreValue(), 20) << wait;
        EXPECT_EQ(screen.PlayState()->answerHistoryList.Count(), 1) << wait;
        EXPECT_FALSE(Service()->LoadCondition().IsDefined()) << "the prompt's closing deleted the file";
    }
}

} // namespace
} // namespace game::test
