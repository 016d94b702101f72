// The question screen drawn off screen at 640 x 1136: a write question with furigana, placeholders and
// underline and strokes on the pad, then the judged state. The pictures go to QUORRIN_SCREENSHOT_DIR
// when it is set.
#include "DataFolder.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Render/RenderDevice.h"
#include "UI/UISystem.h"
#include "Views/UnderLineController.h"
#include "Views/ruby_text.h"
#include "game/Controllers/DictationQuestion/QuestionScreen.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace game::test {
namespace {

// Every test builds its own question screen on a fresh device, opens one question in the wanted
// category and mode, and takes pictures as the question moves on.
class WriteQuestionSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device);
        screen = std::make_unique<QuestionScreen>();
    }

    void TearDown() override
    {
        // Dropped while the device still exists.
        screen.reset();
    }

    // Runs no frames itself, unlike a helper that waits first: the caller has to advance the world
    // before the call, or the picture shows the state before its last change.
    std::filesystem::path Shot(const std::string& name) const
    {
        const char* folder = std::getenv("QUORRIN_SCREENSHOT_DIR");
        const std::filesystem::path base = folder ? std::filesystem::path(folder) : platform::DataFolder::Path();
        std::filesystem::create_directories(base);
        const std::filesystem::path path = base / (name + ".png");
        EXPECT_TRUE(device->SavePng(path.string()));
        return path;
    }

    enginetest::ScopedRenderDevice device {{640, 1136}};
    std::unique_ptr<QuestionScreen> screen;
};

TEST_F(WriteQuestionSceneTest, WriteQuestionWithFuriganaAndThenJudged)
{
    screen->OpenTest(Enums::Category::WriteQuestion, QuestionScreen::Mode::KanjiWriteQuestion);
    WriteQuestionUIController& ui = screen->ui();
    // A nearly level stroke and a nearly upright one that cross close to (2, 43), so the pad shows
    // ink in both directions.
    screen->Stroke({{-150, 40}, {-60, 42}, {60, 44}, {150, 46}});
    screen->Stroke({{0, 180}, {2, 60}, {4, -60}, {6, -180}});
    screen->world.Frames(3);
    EXPECT_GT(ui.ruby->RubyCount(), 0) << "the answer's reading at least";
    EXPECT_TRUE(ui.questionUnderLine->IsSet());
    Shot("write_question");

    screen->AnswerRight();
    // Gives the judged state time to appear; the mark for a right answer must then be active.
    screen->world.Run(0.2f);
    EXPECT_TRUE(ui.maruImageObject->activeSelf());
    Shot("write_question_judged");
}

TEST_F(WriteQuestionSceneTest, WatchedAnswerThenWrittenOut)
{
    screen->OpenTest(Enums::Category::TotalQuestion, QuestionScreen::Mode::KanjiReadQuestion);
    // The answer is watched before anything is answered, and the right answer is written only
    // after that, so the two pictures show the same question before and after the writing.
    screen->ui().OnCkickWatchAnswerButton();
    screen->world.Frames(3);
    Shot("read_question_watched");
    screen->AnswerRight();
    screen->world.Run(0.3f);
    Shot("read_question_written_out");
}

TEST_F(WriteQuestionSceneTest, ReadQuestionOfTheTotalTest)
{
    screen->OpenTest(Enums::Category::TotalQuestion, QuestionScreen::Mode::KanjiReadQuestion);
    screen->world.Frames(3);
    // A read question must have its underline set too, not only a write question.
    EXPECT_TRUE(screen->ui().questionUnderLine->IsSet());
    Shot("read_question");
}

} // namespace
} // namespace game::test
