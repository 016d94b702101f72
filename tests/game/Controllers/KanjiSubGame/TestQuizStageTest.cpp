// One stage of the small test game from the sub-game menu: each question judged once however often
// it is tapped, the hand-over to the result screen 401, on to the ranking 402 and back to the menu;
// and a suspend during a judgement that resumes from the menu's prompt on the next question.
// 401 and 402 are test screens here; the real screens take their place where they are built.
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "UI/Button.h"
#include "game/Controllers/KanjiSubGame/SubGameMenus.h"
#include "game/Controllers/KanjiSubGame/TestQuiz/TestQuiz.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using Scene = Scenes::Type;
using Transition = SceneTransitionManager::TransitionType::Type;

ApplicationMemoryStorageManager& Store() { return ApplicationMemoryStorageManager::Instance(); }

class TestQuizStageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestQuizScreen::Install();
        SubGameMenus::Attain({31}); // releases the family-crest slot the test game takes
    }
    void TearDown() override { TestQuizScreen::Uninstall(); }

    TestQuizScreen& Quiz() const { return *game.world.headless.FindComponent<TestQuizScreen>("TestQuizScreen"); }
    void StartFromTheMenu()
    {
        ASSERT_TRUE(game.OpenMenu());
        game.Cell(TestQuizScreen::GameType).MenuButtonController()->button->Press();
        game.world.Frames(1);
    }
    // Taps the right reading twice and, unless told not to, waits for the next question.
    void AnswerRight(bool waitForNext = true)
    {
        TestQuizScreen& quiz = Quiz();
        engine::Button& right = *quiz.choiceButtons[static_cast<std::size_t>(quiz.CurrentQuestion().right)];
        right.Press();
        right.Press();
        if (waitForNext)
            game.world.Run(TestQuizScreen::JudgeWaitSeconds + 0.1f);
    }

    SubGameMenus game;
};

TEST_F(TestQuizStageTest, OneStageThroughTheResultAndTheRankingBackToTheMenu)
{
    StartFromTheMenu();
    ASSERT_TRUE(game.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(TestQuizScreen::Scene));
    for (int i = 0; i < TestQuizScreen::QuestionCount; ++i)
        AnswerRight();
    ASSERT_TRUE(game.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameResult));

    const auto played = Store().Load<std::shared_ptr<TestQuizCondition>>(TestQuizScreen::QUESTION_CONDITION);
    ASSERT_TRUE(played.IsDefined());
    EXPECT_EQ(played.Get()->judgedCount, TestQuizScreen::QuestionCount) << "every question judged once";
    const KanjiGameResultRecordData& record = *played.Get()->questionResultData->getGameResultRecordDataClass();
    EXPECT_EQ(record.QuestionCorrectNum(), 5);
    EXPECT_TRUE(record.IsStageCleared());
    EXPECT_EQ(record.ClearStageNo(), 1);
    EXPECT_EQ(record.TotalScoreValue(), 100);
    EXPECT_EQ(Store().Load<Enums::KanjiGameType>(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE).GetOrElse(
                  Enums::KanjiGameType::Max),
        TestQuizScreen::GameType);
    EXPECT_TRUE(Store().Exists(Keys::KanjiGameCommon::TOTAL_PLAY_RECORD)) << "the menu left the totals for 401";

    // The result screen's way out to the ranking, and the ranking's way back.
    GameWorld::Transitions().LoadAsyncAdditive(Scene::KanjiGameRanking, Transition::Right);
    ASSERT_TRUE(game.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameRanking));
    GameWorld::Transitions().LoadAsyncAdditive(Scene::KanjiGameTopMenu, Transition::Left);
    ASSERT_TRUE(game.world.Settle());
    EXPECT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameTopMenu));
    EXPECT_EQ(game.Menu().menuCells.front()->KanjiGameType(), Enums::KanjiGameType::AroundJapan);
}

TEST_F(TestQuizStageTest, ASuspendDuringAJudgementResumesOnTheNextQuestion)
{
    StartFromTheMenu();
    ASSERT_TRUE(game.world.Settle());
    AnswerRight();
    AnswerRight();
    AnswerRight(false);
    ASSERT_TRUE(Quiz().condition->isJudging);
    game.world.headless.engine().PauseApp(true); // the app is then ended in the background
    auto service = ApplicationComponentManager::Instance().Get<TestQuizTransactionService>();
    ASSERT_TRUE(service->LoadCondition().IsDefined());
    EXPECT_EQ(service->LoadCondition().Get()->sceneType, TestQuizScreen::Scene);

    StartFromTheMenu();
    ConfirmPopupWindow* prompt = game.Prompt();
    ASSERT_NE(prompt, nullptr);
    prompt->OnOk();
    ASSERT_TRUE(game.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(TestQuizScreen::Scene));
    EXPECT_FALSE(service->LoadCondition().IsDefined()) << "the prompt's closing deleted the suspend file";

    TestQuizScreen& quiz = Quiz();
    EXPECT_FALSE(quiz.condition->isJudging);
    EXPECT_FALSE(quiz.inputLock.IsDecided());
    EXPECT_EQ(quiz.condition->askedQuestionList.Count(), 4) << "on to the fourth question";
    EXPECT_EQ(quiz.condition->judgedCount, 3) << "the judged question is not offered again";
    AnswerRight();
    AnswerRight();
    ASSERT_TRUE(game.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameResult));
    const auto played = Store().Load<std::shared_ptr<TestQuizCondition>>(TestQuizScreen::QUESTION_CONDITION);
    ASSERT_TRUE(played.IsDefined());
    EXPECT_EQ(played.Get()->judgedCount, 5);
    EXPECT_EQ(played.Get()->questionResultData->getGameResultRecordDataClass()->QuestionCorrectNum(), 5);
}

} // namespace
} // namespace game::test
