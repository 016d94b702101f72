// One cross-kanji stage from the sub-game menu through the real result screen (its rows, marks and
// stamp) to the next stage, and a stage that leaves through the ranking back to the menu; a suspend on
// the result screen resumes there. With QUORRIN_LOOK_DIR set, the puzzle mid-question, its answer
// display and the result are written there as PNG files.
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/KanjiSubGame/Ranking/KanjiGameRankingStateController.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultController.h"
#include "Headless/HeadlessEngine.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Render/RenderDevice.h"
#include "Scene/SceneManager.h"
#include "Scenes/KanjiGameRankingScene.h"
#include "Scenes/KanjiGameResultScene.h"
#include "Services/KanjiSubGame/CrossKanjiQuestionTransactionService.h"
#include "UI/UISystem.h"
#include "game/Controllers/KanjiSubGame/CrossKanji/CrossKanjiPlay.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using Scene = Scenes::Type;

// The row expected on the result screen for one question: the word read downwards, a space, then
// the word read across. The answer stands in the middle of both in blue, so the text must match to
// the last tag.
std::u16string Row(const CrossKanjiQuestionDispData& disp, const std::u16string& answer)
{
    const std::u16string blue = u"<color=blue>" + answer + u"</color>";
    return disp.questionUpString + blue + disp.questionDownString + u" " + disp.questionLeftString + blue +
        disp.questionRightString;
}

class CrossKanjiResultRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests draw through this device, so a test stops here when none could be made.
        ASSERT_TRUE(device);
        // The stage leaves for these two scenes by name, so their real builders have to be
        // registered before a test plays that far.
        engine::SceneManager::RegisterScene(Scenes::Name(Scene::KanjiGameResult), KanjiGameResultScene::Build);
        engine::SceneManager::RegisterScene(Scenes::Name(Scene::KanjiGameRanking), KanjiGameRankingScene::Build);
        // Marks the how-to page of the ranking as already opened, so that it does not come up over
        // the ranking when a test gets there.
        UserDataManager::Instance().SetOpendOperatingInstruction(
            engine::ToUtf16(SceneOperatingInstructionController::Pages::ScoreRanking), 1);
    }

    void Draw(const std::string& name)
    {
        // The frames run whether or not a picture is wanted, so the game's timing is the same with
        // and without the folder set.
        play.game.world.Frames(3);
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
            device->SavePng(std::string(folder) + "/" + name + ".png");
    }
    // Looked up at each call, since every stage played brings its own result screen. Call it only
    // while that screen is loaded: the pointer is not checked.
    static KanjiGameResultController& Result() { return *engine::Object::FindObjectOfType<KanjiGameResultController>(); }
    void Tap(const std::string& name)
    {
        // Finds the button by its object name and taps it on the screen, so a hidden one fails the
        // test where a direct press would go through.
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(engine::HeadlessEngine::Tap(*object)) << name << " is hidden";
        // One frame to take the tap, then the change of scene to its end, then two frames for the
        // new scene to get going.
        play.game.world.Frames(1);
        ASSERT_TRUE(play.game.world.Settle());
        play.game.world.Frames(2);
    }
    // Answers the five questions with the marks asked for (0 right, 1 right after a miss, 2 passed)
    // and returns the rows they should make.
    std::vector<std::u16string> PlayStage(const std::vector<int>& marks, bool draw = false)
    {
        std::vector<std::u16string> rows;
        for (int mark : marks) {
            // Answer and words are read before any tap, because the screen goes on to the next
            // question after it.
            const std::u16string answer = play.Quiz().AnswerSelectionList()[play.Right()];
            rows.push_back(Row(play.Quiz().Disp(), answer));
            // The row has just been added, so this is the second question, drawn before it is
            // answered.
            if (draw && rows.size() == 2)
                Draw("cross_kanji_question");
            // Only the miss happens here; the tap on the right choice at the end of the loop then
            // makes it a right answer after a miss.
            if (mark == 1)
                play.TapWrong();
            if (mark == 2) {
                // The first press leaves four choices, the second shows the answer, and the third
                // below passes the question.
                play.PressRightButton(CrossKanjiPlay::HintWait);
                play.PressRightButton(CrossKanjiPlay::HintWait);
                // Each passed question writes the same file name, so with marks 2, 2, 2, 0, 1 the
                // picture that stays is the third question's.
                if (draw)
                    Draw("cross_kanji_answer_shown");
                play.PressRightButton(CrossKanjiPlay::ShownWait);
                continue;
            }
            play.TapRight();
        }
        // An EXPECT, because gtest's ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(play.game.world.Settle());
        play.game.world.Frames(2);
        play.game.world.Run(1.5f); // the stamp
        return rows;
    }

    // Declared before play, so it is built first and destroyed last, and outlives the game that
    // draws with it.
    enginetest::ScopedRenderDevice device {{640, 1136}};
    CrossKanjiPlay play;
};

TEST_F(CrossKanjiResultRoadTest, AStageShowsItsWordsOnTheResultAndGoesOnToTheNextStage)
{
    ASSERT_TRUE(play.Start());
    // The place reached in each level's shuffled list, noted during stage 1 to tell where stage 2
    // has to begin.
    const List<std::int32_t> levelIndexes = play.InPlay().getShuffledQuestionKanjiIndexList();
    // Four right answers and one after a miss: 4 x 1 + 0.5 = 4.5 clear points, which is enough for
    // the stage.
    const std::vector<int> marks {0, 1, 0, 0, 0};
    const std::vector<std::u16string> rows = PlayStage(marks, true);
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult));
    KanjiGameResultController& result = Result();
    ASSERT_TRUE(result.IsAvailable());
    EXPECT_EQ(result.questionTextList(), rows);
    // The result screen uses the same numbers for its marks as PlayStage, so the input can serve
    // as the expected list.
    EXPECT_EQ(result.questionCorrectTypeList(), marks);
    EXPECT_TRUE(result.ResultRecordData()->IsStageCleared()) << "4.5 clear points";
    EXPECT_EQ(result.StampIndex(), 2);
    Draw("cross_kanji_result");

    const List<std::u16string> level1 = play.Handed()->shuffledQuestionKanjiList(0);
    const int total = result.ResultRecordData()->TotalScoreValue(); // the result screen goes with the tap
    Tap("NextButton");
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::CrossKanjiQuestion));
    const CrossKanjiModeResultData& next = play.InPlay();
    // Stages count from 0 here, so 1 is the one the title shows as 2-1.
    EXPECT_EQ(next.quizStageNo, 1);
    EXPECT_EQ(play.Quiz().barTitleText->text(), u"十字漢字クイズ2-1");
    ASSERT_EQ(next.questionKanjiList.Count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(next.questionKanjiList[i], level1[levelIndexes[0] + i]) << "stage 2 goes on in level 1's list";
    // Stage 2 has taken its five kanji by now, so the place has moved on past them to 10.
    EXPECT_EQ(next.getShuffledQuestionKanjiIndexList()[0], 10);
    EXPECT_EQ(next.Record().TotalScoreValue(), total);
}

TEST_F(CrossKanjiResultRoadTest, AFailedStageLeavesThroughTheRankingAndASuspendOnTheResultResumesThere)
{
    ASSERT_TRUE(play.Start());
    // Three passes, one right and one right after a miss give 1.5 clear points, so the stage
    // fails.
    PlayStage({2, 2, 2, 0, 1}, true);
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult));
    EXPECT_FALSE(Result().ResultRecordData()->IsStageCleared());
    const int total = Result().ResultRecordData()->TotalScoreValue();

    play.Suspend();
    auto service = ApplicationComponentManager::Instance().Get<CrossKanjiQuestionTransactionService>();
    ASSERT_TRUE(service->LoadCondition().IsDefined());
    // The saved condition names the result as its scene, which is why the resume below comes back
    // to it and not to the puzzle.
    EXPECT_EQ(service->LoadCondition().Get()->sceneType, Scene::KanjiGameResult);
    ASSERT_TRUE(play.game.OpenMenu());
    play.game.Cell(Enums::KanjiGameType::CrossKanjiQuiz).MenuButtonController()->button->Press();
    // One frame for the resume prompt to open after the press.
    play.game.world.Frames(1);
    ASSERT_NE(play.game.Prompt(), nullptr);
    play.game.Prompt()->OnOk();
    ASSERT_TRUE(play.game.world.Settle());
    play.game.world.Run(1.5f);
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult));
    // Marks and total must come back from the suspend file just as they were before it.
    EXPECT_EQ(Result().questionCorrectTypeList(), (std::vector<int> {2, 2, 2, 0, 1}));
    EXPECT_EQ(Result().ResultRecordData()->TotalScoreValue(), total);

    Tap("ExitButton");
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameRanking));
    auto* ranking = engine::Object::FindObjectOfType<KanjiGameRankingStateController>();
    ASSERT_NE(ranking, nullptr);
    ranking->OnClickBackToMenuButton();
    ASSERT_TRUE(play.game.world.Settle());
    EXPECT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameTopMenu));
    // The service was fetched before the exit and still answers here, so the check covers what the
    // exit left in storage.
    EXPECT_FALSE(service->LoadRetryCondition().IsDefined()) << "the exit deleted the retry snapshot";
}

// A failed stage 2 replayed for coins starts again at its first question, as it was first shown.
TEST_F(CrossKanjiResultRoadTest, AContinueReplaysTheFailedStageFromItsFirstQuestion)
{
    CrossKanjiPlay::SetCoins(30);
    ASSERT_TRUE(play.Start());
    // All five right, so that the result offers the next stage; the failure has to come in stage
    // 2.
    PlayStage({0, 0, 0, 0, 0});
    Tap("NextButton");
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::CrossKanjiQuestion));
    // Words, choices and total are noted as stage 2 opens, before it is played, to compare the
    // replay with them.
    const CrossKanjiQuestionDispData first = play.Quiz().Disp();
    const List<std::u16string> choices = play.Quiz().AnswerSelectionList();
    const int totalBefore = play.Record().TotalScoreValue();
    // Five passes bring no clear point at all.
    PlayStage({2, 2, 2, 2, 2});
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult));
    EXPECT_FALSE(Result().ResultRecordData()->IsStageCleared());

    const int coins = UserDataManager::Instance().UserData()->Coin();
    Tap("ContinueButton");
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::CrossKanjiQuestion));
    // A continue costs 10 coins.
    EXPECT_EQ(UserDataManager::Instance().UserData()->Coin(), coins - 10);
    EXPECT_EQ(play.Quiz().barTitleText->text(), u"十字漢字クイズ2-1");
    EXPECT_EQ(play.InPlay().quizStageNo, 1);
    EXPECT_EQ(play.Quiz().Disp().questionUpString, first.questionUpString);
    EXPECT_EQ(play.Quiz().Disp().questionDownString, first.questionDownString);
    EXPECT_EQ(std::vector<std::u16string>(play.Quiz().AnswerSelectionList().begin(), play.Quiz().AnswerSelectionList().end()),
        std::vector<std::u16string>(choices.begin(), choices.end()));
    // The stage ended on a question with its answer shown; the replay must not carry over those
    // disabled choices.
    EXPECT_EQ(play.EnabledCount(), 8);
    EXPECT_EQ(play.Record().TotalScoreValue(), totalBefore) << "the failed stage's points are not kept";
    EXPECT_EQ(play.Record().ScoreValue(), 0);
}

} // namespace
} // namespace game::test
