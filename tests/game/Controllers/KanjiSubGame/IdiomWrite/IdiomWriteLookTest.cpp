// The idiom writing screens drawn off screen: the menu with a played block, a question with its pad,
// the shown answer and the result. With QUORRIN_LOOK_DIR set the frames are written there as PNGs.
#include "Managers/Component/ApplicationComponentManager.h"
#include "Render/RenderDevice.h"
#include "UI/UISystem.h"
#include "game/Controllers/KanjiSubGame/IdiomWrite/IdiomWriteGames.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace game::test {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;

// Fixture whose games member is declared after the device, so the game is built on a live device
// and destroyed before it.
class IdiomWriteLookTest : public testing::Test {
protected:
    enginetest::ScopedRenderDevice device {{640, 1136}};
    std::unique_ptr<IdiomWriteGames<FourCharacterIdiomWriteCondition>> games;

    void SetUp() override
    {
        ASSERT_TRUE(device);
        games = std::make_unique<IdiomWriteGames<FourCharacterIdiomWriteCondition>>();
    }
    void TearDown() override
    {
        games.reset();
    }
    void Draw(const std::string& name)
    {
        games->world.Frames(3);
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
            device->SavePng(std::string(folder) + "/idiom_write_" + name + ".png");
    }
};

TEST_F(IdiomWriteLookTest, MenuQuestionAnswerAndResult)
{
    auto grid = ApplicationComponentManager::Instance().Get<KanjiGamePlayRecordService>()->LoadFourIdiomWriteScoreRecord();
    // Level 0, block 1 gets a high score of 80 and one play, saved before the menu opens so that
    // its list can show a played block.
    grid->GetRecordDataAtLevelIndexAndBlockIndex(0, 1)->UpdateHighScoreValue(80);
    grid->GetRecordDataAtLevelIndexAndBlockIndex(0, 1)->AddPlayCount();
    ApplicationComponentManager::Instance().Get<KanjiGamePlayRecordService>()->SaveFourIdiomWriteScoreRecord(grid);
    ASSERT_TRUE(games->OpenMenu());
    Draw("menu");
    ASSERT_TRUE(games->StartPractice(0));
    Draw("question");
    // Nothing has been written, so the first press shows the answer and the second leaves the
    // question. The 0.6 seconds let the screen move on before the remaining questions are written.
    games->Screen().OnClickAnswerButton();
    Draw("answer");
    games->Screen().OnClickAnswerButton();
    games->Run(0.6f);
    ASSERT_TRUE(games->FinishStageRight());
    // Gives the result screen time to finish its animated display before the picture is taken.
    games->Run(3);
    Draw("result");
    EXPECT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameResult));
}

} // namespace
} // namespace game::test
