// The idiom-from-meaning quiz's stage from the sub-game menu through the real result screen (one row
// per idiom with its mark) to the ranking and back to the menu, and the quiz as the player sees it:
// the question, its right-answer display and a long meaning of several lines fitted to its panel.
// With QUORRIN_LOOK_DIR set, the frames are written there as PNG files.
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanQuestionUIController.h"
#include "Controllers/KanjiSubGame/Ranking/KanjiGameRankingStateController.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultController.h"
#include "Core/RectTransform.h"
#include "Render/RenderDevice.h"
#include "Scene/SceneManager.h"
#include "Scenes/FourCharacterIdiomMeanQuestionScene.h"
#include "Scenes/KanjiGameRankingScene.h"
#include "Scenes/KanjiGameResultScene.h"
#include "UI/Text.h"
#include "UI/UISystem.h"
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
using Condition = FourCharacterIdiomMeanQuestionCondition;
using UI = FourCharacterIdiomMeanQuestionUIController;

// Fixture that owns the render device and one idiom-from-meaning quiz. Its helpers go through
// play, so they need SetUp to have finished, and the quiz screen exists after a test has called
// play->Start().
class FourCharacterIdiomMeanRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes gtest skip the test body but still run TearDown, where
        // resetting an empty play does nothing.
        ASSERT_TRUE(device);
        play = std::make_unique<ChoiceQuizPlay<UI, Condition>>(Enums::KanjiGameType::FourCharacterIdiomMean,
            Scene::FourCharacterIdiomMeanQuestion, "FourCharacterIdiomMeanQuestionUI",
            Keys::FourCharacterIdiomMean::QUESTION_CONDITION);
        // Marks the how-to page as already opened, so that it doesn't come up over the question
        // and take the taps.
        UserDataManager::Instance().SetOpendOperatingInstruction(
            engine::ToUtf16(FourCharacterIdiomMeanQuestionScene::HowToPage), 1);
    }
    void TearDown() override
    {
        // The game has to go while the render device still exists, so it is dropped here, before
        // the fixture's members are destroyed.
        play.reset();
    }

    UI& Quiz() const { return play->Quiz(); }
    GameWorld& World() const { return play->game.world; }

    // The three frames run whether or not the variable is set, so a test takes the same course
    // with and without pictures.
    void Draw(const std::string& name)
    {
        World().Frames(3);
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
            device->SavePng(std::string(folder) + "/" + name + ".png");
    }
    // A failed ASSERT leaves this helper but not the test that called it, so a caller should check
    // the resulting scene itself.
    void Tap(const std::string& name)
    {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(engine::HeadlessEngine::Tap(*object)) << name << " is hidden";
        World().Frames(1);
        // The first frame lets the press take effect and start a transition, Settle waits for that
        // to end, and two more frames let the new screen update.
        ASSERT_TRUE(World().Settle());
        World().Frames(2);
    }

    // Answers one question with the mark asked for: 0 right, 1 right after halving, 2 shown and passed.
    void Answer(int mark)
    {
        if (mark == 0) {
            play->TapRight();
            return;
        }
        // Marks 1 and 2 share this first wrong tap. Mark 1 then taps the right choice; mark 2
        // needs a second wrong tap before the right choice is pressed.
        play->TapWrong(false);
        if (mark == 1) {
            play->TapRight();
            return;
        }
        play->TapWrong(false);
        play->Choice(play->Right()).Press();
    }

    // Declared before play, because members are destroyed in reverse order and the device must
    // outlive the game drawn on it.
    enginetest::ScopedRenderDevice device {{640, 1136}};
    std::unique_ptr<ChoiceQuizPlay<UI, Condition>> play;
};

TEST_F(FourCharacterIdiomMeanRoadTest, AStageShowsOneRowPerIdiomAndLeavesThroughTheRanking)
{
    // The transition manager's scene names are tied to the real Build functions here, before the
    // stage starts, so the end of the stage opens the real result and ranking screens.
    engine::SceneManager::RegisterScene(Scenes::Name(Scene::KanjiGameResult), KanjiGameResultScene::Build);
    engine::SceneManager::RegisterScene(Scenes::Name(Scene::KanjiGameRanking), KanjiGameRankingScene::Build);
    UserDataManager::Instance().SetOpendOperatingInstruction(
        engine::ToUtf16(SceneOperatingInstructionController::Pages::ScoreRanking), 1);
    ASSERT_TRUE(play->Start());
    // Three answers right at once, one after halving and one shown. The 3.5 clear points named
    // below fit 3 x 1 + 0.5 + 0.
    const std::vector<int> marks {1, 0, 2, 0, 0};
    std::vector<std::u16string> idioms;
    for (int mark : marks) {
        // The idiom is read before answering, since afterwards the state may already hold the next
        // question.
        idioms.push_back(play->State().currentQuestion->QuestionText);
        Answer(mark);
    }
    ASSERT_TRUE(World().Settle());
    World().Frames(2);
    World().Run(1.5f); // the stamp
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult));

    auto* result = engine::Object::FindObjectOfType<KanjiGameResultController>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->IsAvailable());
    // Both lists are compared whole and in playing order, so a missing, repeated or swapped row
    // fails the test.
    EXPECT_EQ(result->questionCorrectTypeList(), marks);
    EXPECT_EQ(result->questionTextList(), idioms);
    EXPECT_TRUE(result->questionSpritePathList().empty());
    EXPECT_FALSE(result->IsRubyInQuestionText());
    EXPECT_FALSE(result->ResultRecordData()->IsStageCleared()) << "3.5 clear points";
    EXPECT_EQ(result->StampIndex(), 4);
    Draw("idiom_mean_result");

    Tap("ExitButton");
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameRanking));
    auto* ranking = engine::Object::FindObjectOfType<KanjiGameRankingStateController>();
    ASSERT_NE(ranking, nullptr);
    // Calls the button's handler directly, so this step covers the way back to the menu but not
    // the button's hit area.
    ranking->OnClickBackToMenuButton();
    ASSERT_TRUE(World().Settle());
    EXPECT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameTopMenu));
}

TEST_F(FourCharacterIdiomMeanRoadTest, TheQuestionItsHalvingAndItsRightAnswerOnEightButtons)
{
    auto condition = std::make_shared<Condition>();
    condition->questionMaxCount = Condition::QuestionsPerStage;
    condition->SetResultStartInit(Condition::QuestionsPerStage);
    condition->currentStageNo = 25;
    // Saved before Start and under the key that play was built with, so that stage 25 is in the
    // store when the question scene opens.
    ApplicationMemoryStorageManager::Instance().Save(Keys::FourCharacterIdiomMean::QUESTION_CONDITION, condition);
    ASSERT_TRUE(play->Start());
    Draw("idiom_mean_question");
    play->TapWrong(false);
    Draw("idiom_mean_halved");
    play->TapRight(false);
    Draw("idiom_mean_right_answer");
    // Either mark image satisfies this check; it doesn't pin down which of the two a right answer
    // after a wrong one shows.
    EXPECT_TRUE(Quiz().maruImageObject->activeInHierarchy() || Quiz().sankakuImageObject->activeInHierarchy());
}

TEST_F(FourCharacterIdiomMeanRoadTest, ALongMeaningOfSeveralLinesShrinksIntoItsPanel)
{
    ASSERT_TRUE(play->Start());
    // Font size and panel height are kept as plain numbers, because the quiz is started again
    // below and they serve as the baseline for the second screen.
    const int laidOut = Quiz().questionText->fontSize();
    const float panel = Quiz().questionText->gameObject().transform().rect().height;
    EXPECT_LE(Quiz().questionText->preferredHeight(), panel);

    // A made-up idiom whose meaning runs over several marked lines, kept whole in the suspend file.
    auto idiom = std::make_shared<FourCharacterIdiom>(*play->State().currentQuestion);
    idiom->MeanString = u"一つのことをなしとげるために、長い年月をかけて苦心を重ね、[BR]"
                        u"周りの人の助けも借りながら、少しずつ前へ進んでいくこと。[BR][BR]"
                        u"また、そのようにして得たものは、たやすく失われないということ。[BR]"
                        u"転じて、物事は急がずに着実に進めるのがよいという教え。";
    // The order matters: the new question must be in the state before Suspend saves it, and
    // Start(true) then resumes from that save. The idiom is a copy, so the question object first
    // drawn stays unchanged.
    play->State().currentQuestion = idiom;
    play->Suspend();
    ASSERT_TRUE(play->Start(true));
    // The text is looked up again after the restart instead of being held from the first screen.
    const engine::Text& shown = *Quiz().questionText;
    EXPECT_EQ(shown.text(), idiom->Mean());
    // The size must be strictly smaller than before, which shows that the text really shrank,
    // while the next check shows that it shrank far enough for the panel.
    EXPECT_LT(shown.fontSize(), laidOut);
    EXPECT_LE(shown.preferredHeight(), panel);
    Draw("idiom_mean_long_meaning");
}

} // namespace
} // namespace game::test
