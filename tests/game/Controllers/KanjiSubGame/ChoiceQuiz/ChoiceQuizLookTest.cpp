// The radical-name, family-crest, maximum-stroke-number and antonym quizzes drawn headless at 640 x 1136: each question as it comes in
// and its right-answer display with the circle. With QUORRIN_LOOK_DIR set, the frames are also written
// there as PNG files.
#include "Controllers/KanjiSubGame/BushuChoice/BushuChoiceQuestionUIController.h"
#include "Controllers/KanjiSubGame/FamilyCrest/FamilyCrestQuestionUIController.h"
#include "Controllers/KanjiSubGame/MaxStrokeNum/MaxStrokeNumQuestionUIController.h"
#include "Render/RenderDevice.h"
#include "UI/UISystem.h"
#include "Views/Theme/Theme.h"
#include "game/Controllers/KanjiSubGame/Antonym/AntonymPlay.h"
#include "game/Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizPlay.h"
#include "game/Support/FramePixels.h"

#include "Headless/HeadlessEngine.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace game::test {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;
using Frame = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Screen points have y upward and surface rows run downward, so y 0 is the bottom row, 1135 of
// 1136. The point has to lie inside the frame, as nothing here clamps it.
SDL_Color PixelAtPoint(SDL_Surface* surface, engine::Vector2 point)
{
    return PixelAt(surface, static_cast<int>(point.x), surface->h - 1 - static_cast<int>(point.y));
}

// Shared by the four quizzes. Each test fills just one of the pointers and leaves the others null.
class ChoiceQuizLookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running without a device.
        ASSERT_TRUE(device);
    }
    // Ends the quiz while the fixture is still whole, so its world is gone before the render
    // device is. Resetting the pointers a test left null does nothing.
    void TearDown() override
    {
        bushu.reset();
        crest.reset();
        stroke.reset();
        antonym.reset();
    }

    // Runs two frames first so that the latest change is on the picture. The returned Frame owns
    // its surface, and a caller that ignores it frees it at once.
    Frame Draw(SubGameMenus& game, const std::string& name)
    {
        game.world.Frames(2);
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
            device->SavePng(std::string(folder) + "/" + name + ".png");
        return Frame(device->ReadPixels(), SDL_FreeSurface);
    }

    // Declared ahead of the quizzes: members are destroyed in reverse order, so the device
    // outlasts them.
    enginetest::ScopedRenderDevice device {{640, 1136}};
    std::unique_ptr<ChoiceQuizPlay<BushuChoiceQuestionUIController, BushuChoiceQuestionCondition>> bushu;
    std::unique_ptr<ChoiceQuizPlay<FamilyCrestQuestionUIController, FamilyCrestQuestionCondition>> crest;
    std::unique_ptr<ChoiceQuizPlay<MaxStrokeNumQuestionUIController, MaxStrokeNumQuestionCondition>> stroke;
    std::unique_ptr<AntonymPlay> antonym;
};

TEST_F(ChoiceQuizLookTest, RadicalQuizQuestionAndRightAnswer)
{
    bushu = std::make_unique<ChoiceQuizPlay<BushuChoiceQuestionUIController, BushuChoiceQuestionCondition>>(
        Enums::KanjiGameType::BushuChoice, Scene::BushuChoiceQuestion, "BushuChoiceQuestionUI",
        Keys::BushuChoice::QUESTION_CONDITION);
    ASSERT_TRUE(bushu->Start());
    const Frame question = Draw(bushu->game, "bushu_choice_question");
    ASSERT_NE(question, nullptr);
    // The place is taken from the laid-out button instead of fixed numbers. The sample lies 200
    // pixels left of the centre, away from the middle of the button.
    const engine::Vector2 choice = engine::HeadlessEngine::ScreenCentre(bushu->Choice(0).gameObject());
    EXPECT_TRUE(Near(PixelAtPoint(question.get(), {choice.x - 200, choice.y}), Theme::Paper, 16)) << "a choice's face";

    bushu->TapRight(false);
    const Frame right = Draw(bushu->game, "bushu_choice_right_answer");
    ASSERT_NE(right, nullptr);
    // A right first tap brings the circle; the crest test below gets the triangle after a wrong
    // one.
    EXPECT_TRUE(bushu->Quiz().maruImageObject->activeInHierarchy());
}

TEST_F(ChoiceQuizLookTest, CrestQuizQuestionAndRightAnswer)
{
    crest = std::make_unique<ChoiceQuizPlay<FamilyCrestQuestionUIController, FamilyCrestQuestionCondition>>(
        Enums::KanjiGameType::FamilyCrest, Scene::FamilyCrestQuestion, "FamilyCrestQuestionUI",
        Keys::FamilyCrest::QUESTION_CONDITION);
    ASSERT_TRUE(crest->Start());
    const Frame question = Draw(crest->game, "family_crest_question");
    ASSERT_NE(question, nullptr);
    const engine::Vector2 centre =
        engine::HeadlessEngine::ScreenCentre(crest->Quiz().crestImageController->gameObject());
    // Samples a square around the crest every 4 pixels from -100 to 100, which is 51 by 51 or 2601
    // points. A point counts as ink when its channels add up to less than 360, an average below
    // 120.
    int inked = 0;
    for (int dy = -100; dy <= 100; dy += 4)
        for (int dx = -100; dx <= 100; dx += 4) {
            const SDL_Color pixel = PixelAtPoint(question.get(), {centre.x + dx, centre.y + dy});
            inked += pixel.r + pixel.g + pixel.b < 3 * 120 ? 1 : 0;
        }
    // More than a tenth of the samples, at least 261, must be dark; an empty square or a few stray
    // lines would not reach that.
    EXPECT_GT(inked, 51 * 51 / 10) << "the crest is drawn in ink over its square";

    // The wrong tap comes first on purpose, so that the right one after it leads to the triangle
    // and not the circle.
    crest->TapWrong();
    Draw(crest->game, "family_crest_wrong_answer");
    crest->TapRight(false);
    const Frame right = Draw(crest->game, "family_crest_right_answer");
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(crest->Quiz().sankakuImageObject->activeInHierarchy());
}

TEST_F(ChoiceQuizLookTest, StrokeQuizQuestionHalvedAnswerShownAndRightAnswer)
{
    stroke = std::make_unique<ChoiceQuizPlay<MaxStrokeNumQuestionUIController, MaxStrokeNumQuestionCondition>>(
        Enums::KanjiGameType::MaxStrokeNum, Scene::MaxStrokeNumQuestion, "MaxStrokeNumQuestionUI",
        Keys::MaxStrokeNum::QUESTION_CONDITION);
    ASSERT_TRUE(stroke->Start());
    const Frame question = Draw(stroke->game, "max_stroke_num_question");
    ASSERT_NE(question, nullptr);
    const engine::Vector2 choice = engine::HeadlessEngine::ScreenCentre(stroke->Choice(0).gameObject());
    EXPECT_TRUE(Near(PixelAtPoint(question.get(), {choice.x - 100, choice.y}), Theme::Paper, 16)) << "a choice's face";

    // Each press of this button goes one step further, so a frame is drawn between presses: first
    // the halved choices, then the shown answer.
    stroke->Quiz().watchAnswerButton->Press();
    Draw(stroke->game, "max_stroke_num_halved");
    stroke->Quiz().watchAnswerButton->Press();
    Draw(stroke->game, "max_stroke_num_answer_shown");
    stroke->Quiz().watchAnswerButton->Press();
    // Using the answer button does not cost the circle: the right tap after three presses still
    // brings it, whereas a wrong tap would not.
    stroke->TapRight(false);
    const Frame right = Draw(stroke->game, "max_stroke_num_right_answer");
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(stroke->Quiz().maruImageObject->activeInHierarchy());
}

TEST_F(ChoiceQuizLookTest, AntonymQuizQuestionCrossesAnswerLinesAndRightAnswer)
{
    antonym = std::make_unique<AntonymPlay>();
    ASSERT_TRUE(antonym->Start());
    const Frame question = Draw(antonym->game, "antonym_question");
    ASSERT_NE(question, nullptr);
    const engine::Vector2 cell = engine::HeadlessEngine::ScreenCentre(antonym->Left(0).gameObject());
    // Sampled 80 pixels from the centre, closer in than on the other quizzes' choice buttons.
    EXPECT_TRUE(Near(PixelAtPoint(question.get(), {cell.x - 80, cell.y}), Theme::Paper, 16)) << "a cell's face";

    // One right and one wrong connection put both kinds of line on the same picture.
    antonym->ConnectRight(0);
    antonym->ConnectWrong(1);
    Draw(antonym->game, "antonym_wrong_connection");
    // The answer lines appear only some time after the wrong connection, so the next frame is
    // drawn after this wait.
    antonym->Wait();
    Draw(antonym->game, "antonym_answer_lines");
    antonym->PressWatchAnswer();
    antonym->AnswerRight(false);
    const Frame right = Draw(antonym->game, "antonym_right_answer");
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(antonym->Quiz().maruImageObject->activeInHierarchy());
}

} // namespace
} // namespace game::test
