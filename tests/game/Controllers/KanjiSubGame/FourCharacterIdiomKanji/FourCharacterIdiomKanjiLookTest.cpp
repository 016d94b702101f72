// The idiom fill-in screen drawn off screen: a question with one of its four blanks filled, narrowed
// choices after a miss, the shown answer, and a stage's result. With QUORRIN_LOOK_DIR set, each frame
// is written there as a PNG file.
#include "Render/RenderDevice.h"
#include "UI/UISystem.h"
#include "game/Controllers/KanjiSubGame/FourCharacterIdiomKanji/IdiomFillPlay.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace game::test {
namespace {

class FourCharacterIdiomKanjiLookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device);
    }

    void Draw(IdiomFillPlay& play, const std::string& name)
    {
        play.game.world.Frames(3);
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
            device->SavePng(std::string(folder) + "/" + name + ".png");
    }

    enginetest::ScopedRenderDevice device {{640, 1136}};
};

TEST_F(FourCharacterIdiomKanjiLookTest, QuestionWithBlanksNarrowedChoicesAndTheShownAnswer)
{
    IdiomFillPlay play;
    ASSERT_TRUE(play.StartAtStage(29));
    play.Tap(play.Right());
    Draw(play, "idiom_fill_question");
    EXPECT_FALSE(play.Question().MaskText(0).empty());

    ASSERT_TRUE(play.game.OpenMenu());
    ASSERT_TRUE(play.StartAtStage(15));
    play.Miss();
    Draw(play, "idiom_fill_narrowed");
    EXPECT_EQ(play.EnabledCount(), 2);

    play.PressTopBarButton();
    play.game.world.Run(0.4f);
    Draw(play, "idiom_fill_answer_shown");
    EXPECT_TRUE(play.Question().IsReadTextShown());
}

TEST_F(FourCharacterIdiomKanjiLookTest, StageResult)
{
    IdiomFillPlay play;
    ASSERT_TRUE(play.Start());
    for (int mark : {0, 1, 0, 2, 0})
        play.Answer(mark);
    ASSERT_TRUE(play.game.world.Settle());
    play.game.world.Run(1.5f);
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(SceneTransitionManager::Scenes::Type::KanjiGameResult));
    Draw(play, "idiom_fill_result");
}

} // namespace
} // namespace game::test
