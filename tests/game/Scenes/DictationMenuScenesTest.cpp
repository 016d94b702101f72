// The dictation menus, the memory question's two phases and the how-to pages drawn off screen at
// 640 x 1136. The pictures go to QUORRIN_SCREENSHOT_DIR when it is set.
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Popup/WebViewPopupWindow.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "DataFolder.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Entities/User/UserData2.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Models/DictationQuestion/UserDictationQuestionStatus.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Render/RenderDevice.h"
#include "UI/UISystem.h"
#include "game/Controllers/DictationQuestion/DictationMenus.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using Pages = SceneOperatingInstructionController::Pages;

// Each test gets its own render device and its own game. The device is a direct member that exists
// before SetUp, and the game is built only once the device is known to be valid.
class DictationMenuScenesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device);
        game = std::make_unique<DictationMenus>(false);
    }

    void TearDown() override
    {
        // The game goes while the render device is still there; member destruction comes only
        // after TearDown.
        game.reset();
    }

    void Shot(const std::string& name)
    {
        // Two frames let the latest change reach the picture before it is saved.
        game->world.Frames(2);
        const char* folder = std::getenv("QUORRIN_SCREENSHOT_DIR");
        // Without the variable the pictures land in the data folder, so the saving itself is
        // tested on every run.
        const std::filesystem::path base = folder ? std::filesystem::path(folder) : platform::DataFolder::Path();
        std::filesystem::create_directories(base);
        EXPECT_TRUE(device->SavePng((base / (name + ".png")).string())) << name;
    }

    enginetest::ScopedRenderDevice device {{640, 1136}};
    std::unique_ptr<DictationMenus> game;
};

TEST_F(DictationMenuScenesTest, MenusAndMemoryQuestion)
{
    // Coins and counts are put in place before the menu opens, so the scene starts with them: 3
    // diagnoses and 35 right answers out of 48.
    UserDataManager::Instance().UserData()->coin = 1250;
    auto records = ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>();
    auto status = records->LoadUserDictationQuestionStatus();
    status->SetDiagnoseCount(3);
    status->SetTotalizerQuestionCount(48);
    status->SetTotalizerRightAnswerCount(35);
    records->SaveUserStatus(status);
    ASSERT_TRUE(game->Open(Scenes::Type::DictationQuestionMenu));
    Shot("dictation_menu");
    ASSERT_TRUE(game->Open(Scenes::Type::DictationReviewQuestionMenu));
    Shot("review_menu");

    const auto condition = game->OpenRecall();
    ASSERT_NE(condition, nullptr);
    // Entries 0 and 2 are chosen first, which leaves a gap at 1. The second choice gives entry 1
    // and then 3 to 7, so all eight kanji are given, though not in list order.
    game->Choose(condition->rememberKanjiList[0] + condition->rememberKanjiList[2]);
    Shot("memory_recall");
    std::u16string rest;
    for (int i = 3; i < 8; ++i)
        rest += condition->rememberKanjiList[i];
    game->Choose(condition->rememberKanjiList[1] + rest);
    Shot("memory_recall_scored");
    game->world.Run(1.2f);
    Shot("memory_recall_watched");
}

TEST_F(DictationMenuScenesTest, MemoryDisplay)
{
    // The scene is opened directly, not through a menu, so the category has to be in memory
    // storage beforehand.
    ApplicationMemoryStorageManager::Instance().Save(Keys::Question::CATEGORY, Enums::Category::TotalQuestion);
    ASSERT_TRUE(game->Open(Scenes::Type::RememberQuestion));
    // Steps of 0.5 make 40 seconds about 80 frames, against 2400 at 1/60.
    game->world.headless.SetFixedDelta(0.5f); // 40 seconds in few frames
    game->world.Run(40);
    // Back to the normal step before the frames that Shot runs.
    game->world.headless.SetFixedDelta(1.0f / 60);
    Shot("memory_display");
}

TEST_F(DictationMenuScenesTest, HowToPagesOpenInThePopup)
{
    for (const std::string* page : {&Pages::DictationMenu, &Pages::ReviewMenu, &Pages::QuestionTotal,
             &Pages::QuestionRead, &Pages::QuestionWrite, &Pages::MemoryQuestion, &Pages::ScoreRanking}) {
        EXPECT_EQ(SceneOperatingInstructionController::ShownPage(*page), *page) << "packaged";
        WebViewPopupWindow* window = GameWorld::Popups().OpenLocalWebView(u"操作説明", *page);
        ASSERT_NE(window, nullptr);
        // Cuts the last five characters, the length of ".html", from the page name to get the
        // picture name.
        Shot(page->substr(0, page->size() - 5));
        // Closed before the next page opens, so that the popups do not pile up in the pictures.
        window->Close();
        game->world.Frames(2);
    }
}

} // namespace
} // namespace game::test
