// The two difficult-reading screens drawn headless at 640 x 1136 (written to QUORRIN_LOOK_DIR as PNG
// files when it is set), and one reading drawn on the pad and read by the platform's recogniser.
#include "Framework/GameRandom.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Core/RectTransform.h"
#include "Render/RenderDevice.h"
#include "Scenes/DifficultReadQuestionScene.h"
#include "Scenes/WriteQuestionScene.h"
#include "Text/Utf.h"
#include "UI/Button.h"
#include "UI/UISystem.h"
#include "Views/FreeHand/FreeHand.h"
#include "game/Controllers/DictationQuestion/QuestionScreen.h"
#include "game/Controllers/KanjiSubGame/DifficultRead/DifficultReadGames.h"
#include "game/Support/FramePixels.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace game::test {
namespace {
using Type = Enums::KanjiGameType;
using State = WriteQuestionUIController::State;

class DifficultReadLookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Checked before the games are made, so that no test runs without something to draw on.
        ASSERT_TRUE(device);
        games = std::make_unique<DifficultReadGames>();
    }
    void TearDown() override
    {
        // The games end here, while the device they draw with still exists.
        games.reset();
    }
    void Draw(const std::string& name)
    {
        // Two frames let the screen take up the latest change before the picture; they run even
        // when no file is written.
        games->menus.world.Frames(2);
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
            device->SavePng(std::string(folder) + "/" + name + ".png");
    }

    enginetest::ScopedRenderDevice device {{640, 1136}};
    std::unique_ptr<DifficultReadGames> games;
};

TEST_F(DifficultReadLookTest, TheWritingQuestionWithItsDescriptionAndTheChoiceQuestionWithItsChips)
{
    ASSERT_TRUE(games->Start(Type::DifficultReadStation));
    EXPECT_FALSE(games->Writing().questionDescriptionText->text().empty());
    Draw("difficult_read_writing");
    // Start opens the menu itself, so the second game can follow without leaving the first by
    // hand.
    ASSERT_TRUE(games->Start(Type::VarietyKanjiChoice));
    DifficultReadChoiceQuestionUIController& screen = games->Choice();
    for (std::size_t i = 0; i < screen.choiceButtonTexts.size(); ++i)
        EXPECT_EQ(screen.choiceButtonTexts[i]->text().size(), 1u) << "chip " << i;
    Draw("difficult_read_choice");
    // A chip that is not part of the reading, so that the last picture shows the screen after a
    // wrong tap.
    screen.choiceButtons[static_cast<std::size_t>(games->DummyChip())]->Press();
    Draw("difficult_read_choice_miss");
}

// Stations keep their description band under the question; words show the question alone, lower in
// the panel; varied kanji keep the scene's layout.
TEST_F(DifficultReadLookTest, TheQuestionAreaIsLaidOutByGameType)
{
    // One row for each game type: whether the description is shown, where the question stands, and
    // a name that serves both as the picture's file name and as the label of a failed check.
    struct Case {
        Type type;
        bool description;
        float questionY;
        const char* look;
    };
    // The scene's constants measure down from the top, while the anchored position counts upwards,
    // hence the minus sign.
    const float lower = -DifficultReadQuestionScene::QuestionOnlyTextTop;
    const Case cases[] = {{Type::DifficultReadStation, true, -WriteQuestionScene::SentenceTextTop, "difficult_read_station_area"},
        {Type::DifficultReadKanji, false, lower, "difficult_read_kanji_area"},
        {Type::VarietyKanji, true, -WriteQuestionScene::SentenceTextTop, "variety_kanji_area"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(games->Start(c.type));
        const QuestionAreaResizeController& area = *games->Writing().questionAreaResizeController;
        EXPECT_EQ(area.descriptionObject->activeSelf(), c.description) << c.look;
        EXPECT_FLOAT_EQ(area.questionRectTransform->anchoredPosition().y, c.questionY) << c.look;
        // The same height for all three types: only the question moves and the description goes,
        // the panel itself does not shrink.
        EXPECT_FLOAT_EQ(area.areaRectTransform->sizeDelta().y, WriteQuestionScene::SentenceHeight) << c.look;
        Draw(c.look);
    }
}

// Stands outside the fixture above because DifficultReadGames would put its fake recogniser in,
// and here real strokes are to be read.
TEST(DifficultReadHandwritingTest, AReadingDrawnOnThePadIsJudgedRight)
{
    QuestionScreen screen {false};
    SubGameMenus::MarkQuestionScreenHowToPagesSeen();
    // The scene is loaded directly and not through the menu, so the chosen game has to be stored
    // first for the screen to find.
    ApplicationMemoryStorageManager::Instance().Save(
        Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, Type::DifficultReadKanji);
    GameWorld::Transitions().LoadAsyncAdditive(SceneTransitionManager::Scenes::Type::DifficultReadQuestion,
        SceneTransitionManager::TransitionType::Type::Right);
    ASSERT_TRUE(screen.world.Settle());
    auto& game = *screen.world.headless.FindComponent<DifficultReadQuestionUIController>("DifficultReadQuestionUI");
    // Stops here without a recogniser, since the strokes below could not be read at all.
    ASSERT_TRUE(game.freeHand->IsRecognizerAvailable()) << "the handwriting model is installed";
    auto comb = std::make_shared<ReadQuestion>();
    // The word stands in round brackets and its reading in braces; the reading has two characters,
    // so two have to be written.
    comb->SetQuestion(u"髪を[(櫛):{くし}]でとかす");
    // The qualified name calls the base class's version directly, so the test's own question is
    // set without going through an override.
    game.WriteQuestionUIController::SettingQuestion(comb);
    screen.Write(QuestionScreen::Handwritten(u"く"));
    screen.Write(QuestionScreen::Handwritten(u"し"));
    // The second character completes the reading, and the judgement starts without any further
    // input. On a failure the message shows what was read.
    EXPECT_EQ(game.currenState(), State::JudgeView) << engine::ToUtf8(game.currentAnswer());
    // Lets the judgement run its course, after which the 20 points and the one answer are on
    // record.
    screen.world.Run(1.2f);
    EXPECT_EQ(game.PlayState()->resultRecordData().ScoreValue(), 20);
    EXPECT_EQ(game.PlayState()->readQuestionAnswers.Count(), 1);
}

} // namespace
} // namespace game::test
