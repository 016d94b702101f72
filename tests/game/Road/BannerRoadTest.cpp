// The bottom banner on the headless program: the dictation menu, the score ranking, the radical-name
// quiz and the idiom-writing menu and question hold their content in the game area above a banner area
// as tall as the banner and keep the banner up (the dictation menu also once its how-to page has
// closed); the popups lie above the banner. With QUORRIN_LOOK_DIR set, the screens are drawn there.
#include "Ads/HeadlessAdPresenter.h"
#include "Ads/MobileAds.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupWindow.h"
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Controllers/KanjiSubGame/IdiomWrite/IdiomWriteMenuListController.h"
#include "Controllers/KanjiSubGame/IdiomWrite/IdiomWriteMenuStateController.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "UI/Button.h"
#include "Views/Scroll/InfiniteScroll.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "game/Controllers/KanjiSubGame/SubGameMenus.h"
#include "engine/ScopedRenderDevice.h"
#include "game/Road/Road.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using Type = Enums::KanjiGameType;

constexpr float CanvasHeight = 1136;
constexpr float BannerHeight = 100; // the adaptive banner across 640 pixels

class BannerRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        road.StartProgram();
        platform::MobileAds::SetPresenter(&presenter);
        road.ClosePopups(60);
    }
    void TearDown() override { platform::MobileAds::SetPresenter(nullptr); }

    void ExpectBannerScreen(const std::string& name)
    {
        SCOPED_TRACE(name);
        road.world().Frames(3);
        const CustomAreaLayout* layout = CustomAreaLayout::LastInstance();
        ASSERT_NE(layout, nullptr);
        EXPECT_TRUE(layout->IsShowBunner());
        EXPECT_NEAR(layout->adArea->rect().height, BannerHeight, 0.5f);
        EXPECT_NEAR(layout->gameArea->rect().height, CanvasHeight - BannerHeight, 0.5f);
        EXPECT_TRUE(presenter.BannerShown());
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
            device->SavePng(std::string(folder) + "/banner_" + name + ".png");
    }
    // The OK button of the popup on top lies wholly above the banner.
    void ExpectPopupAboveBanner()
    {
        ASSERT_TRUE(road.world().RunUntil([] { return !engine::Object::FindObjectsOfType<OverlayPopupWindow>().empty(); }));
        road.world().Frames(2);
        engine::GameObject* ok = road.Find("OkButton");
        ASSERT_NE(ok, nullptr);
        const engine::Rect rect = ok->transform().rect();
        const float bottom = engine::HeadlessEngine::ScreenCentre(*ok).y - rect.height / 2;
        EXPECT_GE(bottom, BannerHeight) << "the button's lower edge, in pixels from the screen's bottom";
    }
    void PressCell(Type type) { ASSERT_TRUE(road.PressGameCell(static_cast<int>(type))) << static_cast<int>(type); }

    enginetest::ScopedRenderDevice device {{640, 1136}};
    platform::HeadlessAdPresenter presenter;
    Road road;
};

TEST_F(BannerRoadTest, TheDictationMenuAndTheScoreRanking)
{
    ASSERT_TRUE(road.Tap("DictationQuestionButton"));
    ASSERT_TRUE(road.Arrive(Scenes::Type::DictationQuestionMenu));
    ExpectPopupAboveBanner(); // the menu's how-to page
    EXPECT_EQ(road.ClosePopups(), 1);
    road.world().Run(2);
    ExpectBannerScreen("dictation_menu");

    ASSERT_TRUE(road.Tap("ScoreButton"));
    ASSERT_TRUE(road.Arrive(Scenes::Type::ScoreRanking));
    road.ClosePopups();
    ExpectBannerScreen("score_ranking");
}

TEST_F(BannerRoadTest, TheRadicalNameQuizAndTheIdiomWritingScreens)
{
    SubGameMenus::AttainEveryRelease();
    ASSERT_TRUE(road.Tap("KanjiGameButton"));
    ASSERT_TRUE(road.Arrive(Scenes::Type::KanjiGameTopMenu));
    road.ClosePopups();
    PressCell(Type::BushuChoice);
    ASSERT_TRUE(road.Arrive(Scenes::Type::BushuChoiceQuestion));
    road.ClosePopups();
    ExpectBannerScreen("radical_quiz");
    ASSERT_TRUE(road.Tap("FinishButton"));
    ASSERT_TRUE(road.Tap("OkButton"));
    ASSERT_TRUE(road.Arrive(Scenes::Type::KanjiGameTopMenu));

    PressCell(Type::FourCharacterIdiomWrite);
    ASSERT_TRUE(road.Arrive(Scenes::Type::FourCharacterIdiomWriteMenu));
    road.ClosePopups();
    ExpectBannerScreen("idiom_menu");
    road.world().Frames(2);
    auto* menu = engine::Object::FindObjectOfType<FourCharacterIdiomWriteMenuStateController>();
    ASSERT_NE(menu, nullptr);
    for (const auto& item : menu->menuListController->infiniteScroll->ItemList()) {
        auto* cell = item ? item->GetComponent<IdiomWriteMenuCellController>() : nullptr;
        if (cell && item->activeSelf() && cell->SubMenuIndex() == 0) {
            cell->buttonController->button->Press();
            break;
        }
    }
    ASSERT_TRUE(road.Arrive(Scenes::Type::FourCharacterIdiomWriteQuestion));
    road.ClosePopups();
    ExpectBannerScreen("idiom_question");
}

} // namespace
} // namespace game::test
