// The odd-one-out puzzle from the sub-game menu through the real result screen (rows, marks, stamp) to
// the ranking and back to the menu; the next stage, a continue that replays the failed stage with its
// pairs, and a resume after a suspend on the result screen. With QUORRIN_LOOK_DIR set, the grid, a
// found target, the shown answer and the result are written there as PNG files.
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/KanjiSubGame/Ranking/KanjiGameRankingStateController.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultController.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Render/RenderDevice.h"
#include "Scene/SceneManager.h"
#include "Scenes/KanjiGameRankingScene.h"
#include "Scenes/KanjiGameResultScene.h"
#include "Services/KanjiSubGame/MismatchKanjiQuestionTransactionService.h"
#include "UI/UISystem.h"
#include "game/Controllers/KanjiSubGame/MismatchKanji/MismatchPlay.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using Scene = Scenes::Type;

// Plays whole stages of the odd-one-out puzzle into the real result and ranking scenes and checks
// what each screen passes on. PlayStage notes the row each question should make while it plays,
// and the tests compare those rows with the result screen or with a replay of the same stage.
// Leaving, going on, continuing after a failure and resuming after a suspend all start from the
// result screen. SetUp has to register the scenes before a test starts the puzzle.
class MismatchKanjiRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device);
        // Members are built before SetUp runs, so these registrations come after the play object
        // has set up its own world.
        engine::SceneManager::RegisterScene(Scenes::Name(Scene::KanjiGameResult), KanjiGameResultScene::Build);
        engine::SceneManager::RegisterScene(Scenes::Name(Scene::KanjiGameRanking), KanjiGameRankingScene::Build);
        // Marks the ranking's instruction page as already opened, as MismatchPlay does for the
        // puzzle's how-to page.
        UserDataManager::Instance().SetOpendOperatingInstruction(
            engine::ToUtf16(SceneOperatingInstructionController::Pages::ScoreRanking), 1);
    }

    static KanjiGameResultController& Result()
    {
        auto* view = engine::Object::FindObjectOfType<KanjiGameResultController>();
        // An EXPECT, because gtest's ASSERT macros return without a value and can't be used in a
        // function that returns one.
        EXPECT_NE(view, nullptr);
        return *view;
    }
    void Tap(const std::string& name)
    {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        // A failed ASSERT leaves only this helper, not the test that called it. After the tap, one
        // frame lets the press act, Settle waits out a scene change, and two more frames let the
        // new scene set itself up.
        ASSERT_TRUE(engine::HeadlessEngine::Tap(*object)) << name << " is hidden";
        play.game.world.Frames(1);
        ASSERT_TRUE(play.game.world.Settle());
        play.game.world.Frames(2);
    }
    void Draw(const std::string& name)
    {
        play.game.world.Frames(3);
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
            device->SavePng(std::string(folder) + "/" + name + ".png");
    }
    // The row each question left in the stage should make, in order, as they are played: clean solves,
    // or passes when fail is set.
    std::vector<std::u16string> PlayStage(bool fail)
    {
        std::vector<std::u16string> rows;
        // Starting from the current question lets a test play the first ones by hand: after two of
        // them, three rows come back.
        for (int q = play.Data().currentQuestionNo; q < 5; ++q) {
            // The row has to be put together before the question is answered, since solving or
            // passing moves the data to the next pair. It is the target in blue, a full-width
            // space and the look-alike four times.
            const std::u16string fake = play.Data().currentQuestionFakeString();
            rows.push_back(u"<color=blue>" + play.Data().currentQuestionCorrectString() + u"</color>　" + fake + fake + fake + fake);
            if (fail) {
                // The first press shows the answer and the second passes, so with no target found
                // the question earns nothing.
                play.AnswerButton();
                play.AnswerButton();
                play.Wait();
            } else {
                play.SolveCleanly();
            }
        }
        // The fifth question leads out of the puzzle, so the change to the result must finish
        // before the stamp gets its time.
        EXPECT_TRUE(play.game.world.Settle());
        play.game.world.Run(1.5f); // the stamp
        return rows;
    }
    void LeaveThroughTheRanking()
    {
        Tap("ExitButton");
        ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameRanking));
        auto* ranking = engine::Object::FindObjectOfType<KanjiGameRankingStateController>();
        ASSERT_NE(ranking, nullptr);
        // The ranking is left through its controller's handler rather than by a tap on a named
        // button.
        ranking->OnClickBackToMenuButton();
        ASSERT_TRUE(play.game.world.Settle());
        EXPECT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameTopMenu));
    }
    static MismatchKanjiQuestionTransactionService& Service()
    {
        return *ApplicationComponentManager::Instance().Get<MismatchKanjiQuestionTransactionService>();
    }

    // Declared before play, so the device is there when the game's world is built and is destroyed
    // after it.
    enginetest::ScopedRenderDevice device {{640, 1136}};
    MismatchPlay play {true};
};

TEST_F(MismatchKanjiRoadTest, AStageShowsItsRowsAndLeavesThroughTheRanking)
{
    ASSERT_TRUE(play.Start());
    Draw("mismatch_grid");
    play.SolveCleanly();
    // One of the two targets is found before the miss, which is half of them and so still counts
    // as a partly right question.
    play.FindTargets(1);
    Draw("mismatch_found");
    play.Miss();
    play.AnswerButton();
    // The miss has already shown the answer, so the press before this one passes the question and
    // this one falls into the wait, where it changes nothing.
    play.AnswerButton();
    Draw("mismatch_answer");
    play.Wait();
    const std::vector<std::u16string> played = PlayStage(false); // from question 3: all clean
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult));

    const KanjiGameResultController& result = Result();
    ASSERT_TRUE(result.IsAvailable());
    // Four clean solves and one half make 4 x 1 + 0.5 = 4.5 clear points, enough to clear the
    // stage.
    const std::vector<int> marks {0, 1, 0, 0, 0}; // the second: one of two found before the miss
    EXPECT_EQ(result.questionCorrectTypeList(), marks);
    ASSERT_EQ(result.questionTextList().size(), 5u);
    ASSERT_EQ(played.size(), 3u);
    // The played rows begin at question 3, so row 0 belongs to entry 2 of the result's list.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(result.questionTextList()[i + 2], played[i]) << i;
    EXPECT_FALSE(result.IsRubyInQuestionText());
    EXPECT_TRUE(result.ResultRecordData()->IsStageCleared()) << "4.5 clear points";
    EXPECT_EQ(result.StampIndex(), result.ResultRecordData()->stampImageIndex(true));
    Draw("mismatch_result");
    LeaveThroughTheRanking();
    EXPECT_FALSE(Service().LoadRetryCondition().IsDefined()) << "the exit deletes the retry file";
}

TEST_F(MismatchKanjiRoadTest, TheNextStageAndAContinueThatReplaysTheFailedStage)
{
    ASSERT_TRUE(play.Start());
    PlayStage(false);
    Tap("NextButton");
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::MismatchKanjiQuestion));
    // Stage numbers start at 0 in the data, so 1 is the stage the title calls 2.
    EXPECT_EQ(play.Data().quizStageNo, 1);
    EXPECT_EQ(play.Data().currentAnswerLevel, 0);
    EXPECT_EQ(play.Puzzle().titleText->text(), u"仲間はずれ漢字2-1");

    // Coins for the continue, given before the stage is failed on purpose.
    UserDataManager::Instance().NfUserData()->coin = 1000;
    const std::vector<std::u16string> failed = PlayStage(true);
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult));
    ASSERT_FALSE(Result().ResultRecordData()->IsStageCleared());
    Tap("ContinueButton");
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::MismatchKanjiQuestion));
    EXPECT_EQ(play.Data().quizStageNo, 1) << "the failed stage again";
    EXPECT_EQ(play.Record().ClearStageNo(), 1) << "the run's highest stage stays";
    // Equal rows prove that the continue brought back each pair of the failed stage in its old
    // place; this time they are solved, which raises the highest cleared stage to 2.
    EXPECT_EQ(PlayStage(false), failed) << "the same pairs in the same order";
    EXPECT_EQ(Result().ResultRecordData()->ClearStageNo(), 2);
}

TEST_F(MismatchKanjiRoadTest, ASuspendOnTheResultScreenResumesThere)
{
    ASSERT_TRUE(play.Start());
    PlayStage(false);
    // Taken before the suspend as the value the resumed result screen must show again.
    const int score = Result().ResultRecordData()->TotalScoreValue();
    play.Suspend();
    const auto saved = Service().LoadCondition();
    ASSERT_TRUE(saved.IsDefined());
    // The saved scene type is what tells a suspend on the result apart from one inside the puzzle.
    EXPECT_EQ(saved.Get()->sceneType, Scene::KanjiGameResult);
    EXPECT_FLOAT_EQ(saved.Get()->gameResultRecordData->PlayTime(), Result().ResultRecordData()->PlayTime());
    EXPECT_EQ(saved.Get()->gameResultRecordData->ClearStageNo(), 1);

    ASSERT_TRUE(play.Start(true));
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult));
    EXPECT_EQ(Result().ResultRecordData()->TotalScoreValue(), score);
    EXPECT_EQ(Result().questionTextList().size(), 5u);
    // The resumed screen didn't come through PlayStage, so the stamp gets its time here before the
    // next button is tapped.
    play.game.world.Run(1.5f); // the stamp
    Tap("NextButton");
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::MismatchKanjiQuestion));
    EXPECT_EQ(play.Data().quizStageNo, 1);
    // The resume flag must be gone by the next stage, which has to start as a new one and not from
    // saved state.
    EXPECT_FALSE(play.Data().isGameResumeMode);
}

} // namespace
} // namespace game::test
