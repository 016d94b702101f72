// The question-screen games drawn headless at 640 x 1136 (written to QUORRIN_LOOK_DIR as PNG files when it
// is set): the tour's menu, a tour question and its result, a warlord question and its result, a
// person question with a miss and its result; and
// one answer of each game drawn on the pad and read by the platform's recogniser.
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Render/RenderDevice.h"
#include "Text/Utf.h"
#include "UI/Text.h"
#include "UI/UISystem.h"
#include "Views/FreeHand/FreeHand.h"
#include "game/Controllers/DictationQuestion/QuestionScreen.h"
#include "game/Controllers/KanjiSubGame/Writing/WritingGames.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace game::test {
namespace {
using Type = Enums::KanjiGameType;
using Scene = SceneTransitionManager::Scenes::Type;
using State = WriteQuestionUIController::State;

// The device is declared before the games and TearDown drops the games first, so the device exists
// for as long as the game that is drawn on it.
class WritingLookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes the test body be skipped, so the tests can use the games
        // pointer without checking it. TearDown still runs and then resets an empty pointer, which
        // does nothing.
        ASSERT_TRUE(device);
        games = std::make_unique<WritingGames>();
    }
    void TearDown() override
    {
        games.reset();
    }
    void Draw(const std::string& name)
    {
        // The frames run whether or not a folder is set, so a run without pictures still takes the
        // screens through the same steps.
        games->world.Frames(3);
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
            device->SavePng(std::string(folder) + "/" + name + ".png");
    }
    // Four right answers and a watched one, then the result with its stamp.
    void PlayToResult(WriteQuestionUIController& screen)
    {
        for (int i = 0; i < 4; ++i)
            games->AnswerRight(screen);
        // The first call shows the answer and the second leaves it for what comes next, so one
        // watched question takes two calls.
        screen.OnClickWatchAnswerButton();
        screen.OnClickWatchAnswerButton();
        ASSERT_TRUE(games->world.Settle());
        // Settling brings the result scene up; the further 1.5 seconds give the stamp time to
        // appear before the picture is taken.
        games->world.Run(1.5f);
    }

    enginetest::ScopedRenderDevice device {{640, 1136}};
    std::unique_ptr<WritingGames> games;
};

TEST_F(WritingLookTest, TheTourMenuATourQuestionAndItsResult)
{
    ASSERT_TRUE(games->StartFromMenu(Type::AroundJapan));
    Draw("around_japan_menu");
    ASSERT_TRUE(games->StartTour(9, Enums::Difficulty::Middle));
    EXPECT_FALSE(games->Tour().questionDescriptionText == nullptr);
    Draw("around_japan_question");
    // The picture is taken between the two calls, while the answer is on show. The second call
    // then moves on, so PlayToResult does not start on a watched question.
    games->Tour().OnClickWatchAnswerButton();
    Draw("around_japan_watched");
    games->Tour().OnClickWatchAnswerButton();
    PlayToResult(games->Tour());
    ASSERT_TRUE(games->IsActive(Scene::KanjiGameResult));
    Draw("around_japan_result");
}

TEST_F(WritingLookTest, AWarlordQuestionAndItsResult)
{
    ASSERT_TRUE(games->StartFromMenu(Type::GeneralWrite));
    Draw("general_write_question");
    PlayToResult(games->Warlord());
    ASSERT_TRUE(games->IsActive(Scene::KanjiGameResult));
    Draw("general_write_result");
}

TEST_F(WritingLookTest, APersonQuestionAMissAndItsResult)
{
    ASSERT_TRUE(games->StartFromMenu(Type::ShogunChoice));
    Draw("person_choice_question");
    games->ChooseName(false);
    Draw("person_choice_miss");
    // A miss leaves the question open. After this wait the right name is pressed on the same
    // question, so the miss and the right answer together use up one question.
    games->world.Run(1.1f);
    games->ChooseName(true);
    games->world.Run(1.2f);
    // Four more right answers follow the question that had the miss, which makes five answered
    // questions before the result is expected.
    for (int i = 0; i < 4; ++i) {
        games->ChooseName(true);
        games->world.Run(1.2f);
    }
    ASSERT_TRUE(games->world.Settle());
    games->world.Run(1.5f);
    ASSERT_TRUE(games->IsActive(Scene::KanjiGameResult));
    Draw("person_choice_result");
}

// The game's scene opened on the question screen's world with the platform's recogniser.
template <class Screen>
Screen& OpenWithRecognizer(QuestionScreen& screen, Scene scene, const char* name)
{
    // The scene is loaded directly, without the sub-game menu, so whatever the menu would have
    // stored for the game must be in place before this call. Screen cannot be deduced from the
    // arguments and has to be named by the caller.
    GameWorld::Transitions().LoadAsyncAdditive(scene, SceneTransitionManager::TransitionType::Type::Right);
    EXPECT_TRUE(screen.world.Settle());
    return *screen.world.headless.FindComponent<Screen>(name);
}

// Both games are given the same question and the same two drawn characters. Each runs in its own
// block, so the first game's world is destroyed before the second one is built.
TEST(WritingHandwritingTest, ANameDrawnOnThePadIsJudgedRightInBothGames)
{
    auto question = std::make_shared<WriteQuestion>();
    // The kanji in round brackets are the answer to write and the braces hold their reading, so
    // the test draws 人 and then 口.
    question->SetQuestion(u"[(人口):{じんこう}]の多い町");
    {
        QuestionScreen screen {false};
        auto& memory = ApplicationMemoryStorageManager::Instance();
        // The tour's menu is bypassed here, so the category and difficulty are put into the memory
        // storage by hand before the scene loads.
        memory.Save(Keys::AroundJapan::CATEGORY, Enums::AroundJapanCategory::Prefectures);
        memory.Save(Keys::AroundJapan::DIFFICULTY, Enums::Difficulty::Beginner);
        auto& tour = OpenWithRecognizer<AroundJapanQuestionUIController>(
            screen, Scene::AroundJapanQuestion, "AroundJapanQuestionUI");
        ASSERT_TRUE(tour.freeHand->IsRecognizerAvailable()) << "the handwriting model is installed";
        // The qualified name calls the base class's own version even if the tour's class has one
        // of its own. It replaces the question the scene chose with the known one.
        tour.WriteQuestionUIController::SettingQuestion(question);
        screen.Write(QuestionScreen::Handwritten(u"人"));
        screen.Write(QuestionScreen::Handwritten(u"口"));
        // No button is pressed: the second character completes the answer and the judgement
        // follows by itself. On a failure the message shows what the recogniser read.
        EXPECT_EQ(tour.currenState(), State::JudgeView) << engine::ToUtf8(tour.currentAnswer());
        // The score is read once the judgement has run, and one right answer must have brought it
        // to 20.
        screen.world.Run(1.2f);
        EXPECT_EQ(tour.PlayState()->resultRecordData().ScoreValue(), 20);
    }
    {
        QuestionScreen screen {false};
        // Unlike the tour, this scene is opened without storing anything first.
        auto& warlord = OpenWithRecognizer<GeneralWriteQuestionUIController>(
            screen, Scene::GeneralWriteQuestion, "GeneralWriteQuestionUI");
        ASSERT_TRUE(warlord.freeHand->IsRecognizerAvailable());
        // The known question goes in through the base class here too, so both games are judged on
        // the same answer.
        warlord.WriteQuestionUIController::SettingQuestion(question);
        screen.Write(QuestionScreen::Handwritten(u"人"));
        screen.Write(QuestionScreen::Handwritten(u"口"));
        EXPECT_EQ(warlord.currenState(), State::JudgeView) << engine::ToUtf8(warlord.currentAnswer());
        screen.world.Run(1.2f);
        EXPECT_EQ(warlord.PlayState()->resultRecordData().ScoreValue(), 20);
    }
}

} // namespace
} // namespace game::test
