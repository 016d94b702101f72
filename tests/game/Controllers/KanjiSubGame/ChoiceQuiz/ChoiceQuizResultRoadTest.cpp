// The radical-name, family-crest, maximum-stroke-number and antonym quizzes' stages from the sub-game menu through the real result
// screen (rows, marks, stamp) to the ranking and back to the menu, and the next stage with its continue
// file. With QUORRIN_LOOK_DIR set, each result is written there as a PNG file.
#include "Controllers/KanjiSubGame/BushuChoice/BushuChoiceQuestionUIController.h"
#include "Controllers/KanjiSubGame/FamilyCrest/FamilyCrestQuestionUIController.h"
#include "Controllers/KanjiSubGame/MaxStrokeNum/MaxStrokeNumQuestionUIController.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/KanjiSubGame/Ranking/KanjiGameRankingStateController.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultController.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Render/RenderDevice.h"
#include "Scene/SceneManager.h"
#include "Scenes/KanjiGameRankingScene.h"
#include "Scenes/KanjiGameResultScene.h"
#include "Services/KanjiSubGame/BushuChoiceQuestionTransactionService.h"
#include "Services/KanjiSubGame/FamilyCrestQuestionTransactionService.h"
#include "UI/UISystem.h"
#include "Utility/StringUtility.h"
#include "game/Controllers/KanjiSubGame/Antonym/AntonymPlay.h"
#include "game/Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizPlay.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using Scene = Scenes::Type;
using BushuPlay = ChoiceQuizPlay<BushuChoiceQuestionUIController, BushuChoiceQuestionCondition>;
using CrestPlay = ChoiceQuizPlay<FamilyCrestQuestionUIController, FamilyCrestQuestionCondition>;
using StrokePlay = ChoiceQuizPlay<MaxStrokeNumQuestionUIController, MaxStrokeNumQuestionCondition>;

// What one answered question should show as its row.
struct ExpectedRow {
    std::u16string text;
    // Left empty for quizzes with text rows; ExpectRows reads it only when pictures are expected.
    std::string picture;
};

// Makes the rich-text form that the result rows carry, so "A" becomes "<color=blue>A</color>".
std::u16string Blue(const std::u16string& text) { return u"<color=blue>" + text + u"</color>"; }

// Each test builds a play object, swaps in the real screens, starts the quiz and answers a stage
// while collecting the rows it should give. It then compares these with the result screen.
class ChoiceQuizResultRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so nothing is played without
        // a render device.
        ASSERT_TRUE(device);
    }

    // The menu's world with the real result and ranking screens in place of its test screens.
    static void UseRealResultScreens()
    {
        // Registers the real builders under the scene names. The tests call this once the play
        // object exists and before Start, so that the stage's end already opens the real screen.
        engine::SceneManager::RegisterScene(Scenes::Name(Scene::KanjiGameResult), KanjiGameResultScene::Build);
        engine::SceneManager::RegisterScene(Scenes::Name(Scene::KanjiGameRanking), KanjiGameRankingScene::Build);
        // Marks the ranking's how-to page as seen, as the play objects do for the quizzes' own
        // pages, so that it does not come up on the way through the ranking.
        UserDataManager::Instance().SetOpendOperatingInstruction(
            engine::ToUtf16(SceneOperatingInstructionController::Pages::ScoreRanking), 1);
    }

    // Answers one question with the mark asked for (0 right, 1 right after a miss) and returns the row
    // it should make.
    template <class Play, class RowOf>
    static ExpectedRow Answer(Play& play, int mark, RowOf rowOf)
    {
        // The row has to be read before any tap: it is made from the current question, and
        // TapRight waits until the judgement is over and the quiz has moved on.
        const ExpectedRow row = rowOf(play);
        // A miss leaves the same question open, so the right tap below still answers it. Marks
        // other than 1 are played as a plain right answer, so pass only 0 or 1.
        if (mark == 1)
            play.TapWrong();
        play.TapRight();
        return row;
    }

    // Plays one question for each mark and returns the expected rows in the same order. The stage
    // ends only when the marks cover all its questions, which is why the callers pass five.
    template <class Play, class RowOf>
    std::vector<ExpectedRow> PlayStage(Play& play, const std::vector<int>& marks, RowOf rowOf)
    {
        std::vector<ExpectedRow> rows;
        for (int mark : marks)
            rows.push_back(Answer(play, mark, rowOf));
        // The last answer leads to the scene change; settling, two frames and the stamp's time let
        // the result screen finish before anything is read from it.
        EXPECT_TRUE(play.game.world.Settle());
        play.game.world.Frames(2);
        play.game.world.Run(1.5f); // the stamp
        return rows;
    }

    // Call this only while the result scene is loaded; the tests assert the active scene first. A
    // function that returns a reference cannot use ASSERT, hence the EXPECT. Fetch the view again
    // after a scene change instead of keeping the reference.
    static KanjiGameResultController& Result()
    {
        auto* view = engine::Object::FindObjectOfType<KanjiGameResultController>();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // An object that is not found counts as not shown, and so does one whose parent is inactive.
    static bool IsShown(const std::string& name)
    {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
    // Taps an object by its name and waits for a scene change it may start. The name must be
    // unique among the loaded scenes. A failed ASSERT leaves only this helper, not the calling
    // test, so callers check the scene they expect afterwards.
    template <class Play>
    static void Tap(Play& play, const std::string& name)
    {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(engine::HeadlessEngine::Tap(*object)) << name << " is hidden";
        play.game.world.Frames(1);
        ASSERT_TRUE(play.game.world.Settle());
        play.game.world.Frames(2);
    }
    template <class Play>
    void Draw(Play& play, const std::string& name)
    {
        // The frames run whether or not a folder is set, so the test takes the same course with
        // and without pictures.
        play.game.world.Frames(3);
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
            device->SavePng(std::string(folder) + "/" + name + ".png");
    }

    // Compares the lists held by the result controller, not the drawn picture. The size checks are
    // fatal because the loop indexes these lists by the expected rows.
    static void ExpectRows(const std::vector<ExpectedRow>& expected, const std::vector<int>& marks, bool withPictures)
    {
        const KanjiGameResultController& result = Result();
        ASSERT_TRUE(result.IsAvailable());
        EXPECT_EQ(result.questionCorrectTypeList(), marks);
        ASSERT_EQ(result.questionTextList().size(), expected.size());
        // For text rows the path list must be empty, not filled with one empty path for each row.
        ASSERT_EQ(result.questionSpritePathList().size(), withPictures ? expected.size() : 0u);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(result.questionTextList()[i], expected[i].text) << "row " << i;
            if (withPictures) {
                EXPECT_EQ(result.questionSpritePathList()[i], expected[i].picture) << "row " << i;
            }
        }
    }

    // From the result screen to the ranking and back to the sub-game menu.
    template <class Play>
    static void LeaveThroughTheRanking(Play& play)
    {
        // If the tap fails, only Tap returns early; the scene check below then stops this helper
        // too.
        Tap(play, "ExitButton");
        ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameRanking));
        // The ranking's finish button (the quiz scene has a button of that name too).
        auto* ranking = engine::Object::FindObjectOfType<KanjiGameRankingStateController>();
        ASSERT_NE(ranking, nullptr);
        ranking->OnClickBackToMenuButton();
        ASSERT_TRUE(play.game.world.Settle());
        EXPECT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameTopMenu));
    }

    // A stage with one miss whose rows are text only, through the result screen to the ranking.
    template <class Play, class RowOf>
    void PlayStageWithTextRows(Play& play, RowOf rowOf, const std::string& picture)
    {
        UseRealResultScreens();
        ASSERT_TRUE(play.Start());
        // Four questions right at once and one after a miss: 4 x 1 + 0.5 = 4.5 clear points,
        // enough to clear the stage.
        const std::vector<int> marks {0, 1, 0, 0, 0};
        const std::vector<ExpectedRow> rows = PlayStage(play, marks, rowOf);
        ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult));

        ExpectRows(rows, marks, false);
        const KanjiGameResultController& result = Result();
        EXPECT_FALSE(result.IsRubyInQuestionText());
        EXPECT_TRUE(result.ResultRecordData()->IsStageCleared()) << "4.5 clear points";
        EXPECT_TRUE(IsShown("Stamp"));
        EXPECT_TRUE(IsShown("NextButton"));
        Draw(play, picture);
        LeaveThroughTheRanking(play);
    }

    // Belongs to the fixture, so it is made before a test's play object and outlives it.
    enginetest::ScopedRenderDevice device {{640, 1136}};
};

// Joins the question's kanji, a colon and the right choice in blue: kanji "A" with right choice
// "B" gives "A:<color=blue>B</color>". The index comes from the state, so the row is the same
// after a miss.
ExpectedRow BushuRow(BushuPlay& play)
{
    BushuChoiceQuestionCondition& state = play.State();
    return {state.currentQuestion->KanjiString() + u":" + Blue(state.choicedStringList[play.Right()]), {}};
}

// Puts the crest's kanji in blue wherever the default answer stands in the sentence. With sentence
// "xPy", default answer "P" and kanji "Q", the row is "x<color=blue>Q</color>y".
ExpectedRow CrestRow(CrestPlay& play)
{
    FamilyCrestQuestion& crest = *play.State().currentQuestion;
    return {StringUtility::ReplaceAll(crest.KanjiSentence(), crest.DefaultAnswer(), Blue(crest.KanjiString())),
        FamilyCrestQuestions::PicturePath(crest.CrestIndex())};
}

TEST_F(ChoiceQuizResultRoadTest, RadicalQuizStageShowsItsRowsAndLeavesThroughTheRanking)
{
    BushuPlay play {Enums::KanjiGameType::BushuChoice, Scene::BushuChoiceQuestion, "BushuChoiceQuestionUI",
        Keys::BushuChoice::QUESTION_CONDITION};
    PlayStageWithTextRows(play, BushuRow, "bushu_choice_result");
}

// Plays its stage here instead of through PlayStageWithTextRows, since its rows come with pictures
// and ruby.
TEST_F(ChoiceQuizResultRoadTest, CrestQuizStageShowsEachCrestWithItsNameAndLeavesThroughTheRanking)
{
    CrestPlay play {Enums::KanjiGameType::FamilyCrest, Scene::FamilyCrestQuestion, "FamilyCrestQuestionUI",
        Keys::FamilyCrest::QUESTION_CONDITION};
    UseRealResultScreens();
    ASSERT_TRUE(play.Start());
    // The miss comes on the first question, where the text-row quizzes have it on the second.
    const std::vector<int> marks {1, 0, 0, 0, 0};
    const std::vector<ExpectedRow> rows = PlayStage(play, marks, CrestRow);
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult));

    ExpectRows(rows, marks, true);
    const KanjiGameResultController& result = Result();
    EXPECT_TRUE(result.IsRubyInQuestionText());
    // Compared with the record's own calculation, so the test does not fix a stamp number.
    EXPECT_EQ(result.StampIndex(), result.ResultRecordData()->stampImageIndex(true));
    EXPECT_TRUE(IsShown("Stamp"));
    Draw(play, "family_crest_result");
    LeaveThroughTheRanking(play);
}

// Takes the whole string from the state, so this test shows that the text reaches the screen
// unchanged, not that it is composed correctly.
ExpectedRow StrokeRow(StrokePlay& play) { return {play.State().ResultChoicedString(), {}}; }

TEST_F(ChoiceQuizResultRoadTest, StrokeQuizStageShowsTheChoicesOfEachQuestionAndLeavesThroughTheRanking)
{
    StrokePlay play {Enums::KanjiGameType::MaxStrokeNum, Scene::MaxStrokeNumQuestion, "MaxStrokeNumQuestionUI",
        Keys::MaxStrokeNum::QUESTION_CONDITION};
    PlayStageWithTextRows(play, StrokeRow, "max_stroke_num_result");
}

// Pairs are connected instead of one choice being tapped, so Answer and PlayStage do not fit and
// the loop is written out here.
TEST_F(ChoiceQuizResultRoadTest, AntonymQuizStageShowsThePairsOfEachQuestionAndLeavesThroughTheRanking)
{
    AntonymPlay play;
    UseRealResultScreens();
    ASSERT_TRUE(play.Start());
    const std::vector<int> marks {0, 2, 0, 0, 0};
    std::vector<ExpectedRow> rows;
    for (int mark : marks) {
        // Read before the question is answered, for the same reason as in Answer: afterwards the
        // state has moved on.
        rows.push_back({play.State().ResultString(), {}});
        // A wrong question takes a wrong connection, the wait for its judgement and then the shown
        // answer, which ends the question with mark 2.
        if (mark == 2) {
            play.ConnectWrong(0);
            play.Wait();
            play.PressWatchAnswer();
        } else {
            play.AnswerRight();
        }
    }
    // The same waits as at the end of PlayStage.
    ASSERT_TRUE(play.game.world.Settle());
    play.game.world.Frames(2);
    play.game.world.Run(1.5f);
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult));

    ExpectRows(rows, marks, false);
    const KanjiGameResultController& result = Result();
    EXPECT_TRUE(result.ResultRecordData()->IsStageCleared()) << "four right";
    // Four of the five questions are right, which scores 80.
    EXPECT_EQ(result.ResultRecordData()->ScoreValue(), 80);
    Draw(play, "antonym_result");
    LeaveThroughTheRanking(play);
}

TEST_F(ChoiceQuizResultRoadTest, NextStageKeepsTheEndedStageAndAContinueReplaysTheFailedOne)
{
    CrestPlay play {Enums::KanjiGameType::FamilyCrest, Scene::FamilyCrestQuestion, "FamilyCrestQuestionUI",
        Keys::FamilyCrest::QUESTION_CONDITION};
    UseRealResultScreens();
    ASSERT_TRUE(play.Start());
    // Every question is right at the first tap, so the stage is cleared and the next one can be
    // entered.
    PlayStage(play, {0, 0, 0, 0, 0}, CrestRow);
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult));
    auto service = ApplicationComponentManager::Instance().Get<FamilyCrestQuestionTransactionService>();

    Tap(play, "NextButton");
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::FamilyCrestQuestion));
    // The running state is on stage 2 while the continue file still has stage 1 with its five
    // answers. The file must therefore hold the state as it was before the step to the next stage
    // emptied it.
    EXPECT_EQ(play.State().currentStageNo, 2);
    const auto saved = service->LoadContinueCondition();
    ASSERT_TRUE(saved.IsDefined());
    EXPECT_EQ(saved.Get()->currentStageNo, 1);
    EXPECT_EQ(saved.Get()->questionAnswers.Count(), 5);

    // Set before the result screen opens, so that a lack of coins cannot be what decides the
    // continue.
    UserDataManager::Instance().NfUserData()->coin = 1000;
    // A miss on every question gives 5 x 0.5 = 2.5 clear points, and the stage is not cleared.
    PlayStage(play, {1, 1, 1, 1, 1}, CrestRow);
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult));
    ASSERT_FALSE(Result().ResultRecordData()->IsStageCleared());
    // Copied now because the result view goes away with its scene. It must be above zero, or a
    // time wrongly reset to zero would pass the last check as well.
    const float runPlayTime = Result().ResultRecordData()->TotalPlayTime();
    EXPECT_GT(runPlayTime, 0.0f);
    Tap(play, "ContinueButton");
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::FamilyCrestQuestion));
    // The file seen above held stage 1, yet play begins again on stage 2 with no answers. The time
    // is the one from the failed stage's result, handed on as the binding test does with its 42
    // seconds.
    EXPECT_EQ(play.State().currentStageNo, 2) << "the failed stage again";
    EXPECT_EQ(play.State().questionAnswers.Count(), 0);
    EXPECT_FLOAT_EQ(play.State().resultRecordData().TotalPlayTime(), runPlayTime) << "the run's time goes on";
}

} // namespace
} // namespace game::test
