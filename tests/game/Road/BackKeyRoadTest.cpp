// The back key on the screens whose finish button asks first, on the headless program driven by taps:
// the memory and question screens of the total test and the question screen of every sub-game. The key
// acts as the finish button, and a cancelled confirmation gives it back.
#include "Core/Object.h"
#include "UI/Button.h"
#include "game/Controllers/KanjiSubGame/SubGameMenus.h"
#include "game/Road/Road.h"
#include "game/Support/BackKey.h"

#include <gtest/gtest.h>

#include <string>

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using Type = Enums::KanjiGameType;

class BackKeyRoadTest : public ::testing::Test {
protected:
    void StartAtTitle()
    {
        road.StartProgram();
        road.ClosePopups(60); // the login bonus and what follows it
    }
    // OK on the open confirmation: the screen's finish goes ahead.
    void ConfirmAndArrive(Scenes::Type scene)
    {
        ASSERT_TRUE(road.Tap("OkButton"));
        ASSERT_TRUE(road.Arrive(scene));
        road.ClosePopups();
    }
    void PressCell(Type type) { ASSERT_TRUE(road.PressGameCell(static_cast<int>(type))) << static_cast<int>(type); }

    Road road;
};

TEST_F(BackKeyRoadTest, TheTotalTestsMemoryAndQuestionScreens)
{
    StartAtTitle();
    ASSERT_TRUE(road.Tap("DictationQuestionButton"));
    ASSERT_TRUE(road.Arrive(Scenes::Type::DictationQuestionMenu));
    road.ClosePopups();
    ASSERT_TRUE(road.Tap("TotalQuestionButton"));
    ASSERT_TRUE(road.Arrive(Scenes::Type::RememberQuestion));
    road.ClosePopups();
    ExpectBackKeyAsksAgainAfterACancel(road.world(), "memory");
    PressBackKey(road.world());
    ASSERT_TRUE(road.Tap("BottomButton")); // 次へ: to the questions
    ASSERT_TRUE(road.Arrive(Scenes::Type::WriteQuestion));
    road.ClosePopups();
    road.world().Run(1);
    ExpectBackKeyAsksAgainAfterACancel(road.world(), "question");
    ConfirmAndArrive(Scenes::Type::DictationQuestionMenu);
}

TEST_F(BackKeyRoadTest, EverySubGamesQuestionScreen)
{
    StartAtTitle();
    SubGameMenus::AttainEveryRelease();
    ASSERT_TRUE(road.Tap("KanjiGameButton"));
    ASSERT_TRUE(road.Arrive(Scenes::Type::KanjiGameTopMenu));
    road.ClosePopups();
    for (int game = 0; game < 22; ++game) {
        const auto type = static_cast<Type>(game);
        const Scenes::Type scene = SubGameMenus::GameScene(type);
        if (scene == Scenes::Type::AroundJapanMenu || scene == Scenes::Type::FourCharacterIdiomWriteMenu ||
            scene == Scenes::Type::ThreeCharacterIdiomWriteMenu)
            continue; // practice menus: their question screens have a test of their own
        SCOPED_TRACE(game);
        PressCell(type);
        ASSERT_TRUE(road.Arrive(scene));
        road.ClosePopups();
        road.world().Run(1);
        ExpectBackKeyAsksAgainAfterACancel(road.world(), Scenes::Name(scene));
        ConfirmAndArrive(Scenes::Type::KanjiGameTopMenu);
    }
}

} // namespace
} // namespace game::test
