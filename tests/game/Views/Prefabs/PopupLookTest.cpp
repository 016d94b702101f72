// Each popup kind drawn headless over a screen: a centred paper window, the dimming around it and a
// vermilion OK button. With QUORRIN_LOOK_DIR set, the frames are also written there as PNG files.
#include "Controllers/Commons/UI/Popup/ActionMenuPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Core/GameObject.h"
#include "Entities/User/Achievement.h"
#include "UI/Button.h"
#include "UI/Graphic.h"
#include "UI/UISystem.h"
#include "Views/Prefabs/ActionMenuPopupWindowPrefab.h"
#include "Views/Theme/Theme.h"
#include "engine/ScopedRenderDevice.h"
#include "game/Support/FramePixels.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace game::test {
namespace {

using Open = std::function<OverlayPopupWindow*(OverlayPopupContainer&)>;

// The name is used twice, as the ending of the test's name and in the name of the picture file, so
// it must be unique and made of letters, digits or underscores.
struct LookCase {
    const char* name;
    Open open;
};

class PopupLookTest : public testing::TestWithParam<LookCase> {};

// Runs once for each popup kind. The title scene is booted first, so the popup has a screen
// beneath it to dim, and the window is then judged both by its layout and by the drawn pixels.
TEST_P(PopupLookTest, WindowIsCentredOnPaperWithAVermilionOk)
{
    GameWorld world({SceneTransitionManager::Scenes::Type::Title});
    const enginetest::ScopedRenderDevice device({640, 1136});
    ASSERT_TRUE(device);
    world.BootToTitle();
    OverlayPopupWindow* window = GetParam().open(GameWorld::Popups());
    // The popup gets a few frames to be laid out and drawn before the picture is read.
    world.Frames(3);

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> frame(device->ReadPixels(), SDL_FreeSurface);
    ASSERT_NE(frame, nullptr);
    if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
        device->SavePng(std::string(folder) + "/popup_" + GetParam().name + ".png");

    // The centre is measured with y growing upwards, while pixel rows are counted from the top, so
    // the row is 1136 - y. The sample is taken 60 pixels left of the centre to hit the button's
    // face and not its label.
    const engine::Vector2 ok =
        engine::HeadlessEngine::ScreenCentre(window->transform().Find("Buttons/OkButton")->gameObject());
    EXPECT_TRUE(
        Near(PixelAt(frame.get(), static_cast<int>(ok.x) - 60, 1136 - static_cast<int>(ok.y)), Theme::Vermilion));
    const engine::Vector2 centre = engine::HeadlessEngine::ScreenCentre(window->gameObject());
    EXPECT_NEAR(centre.x, 320, 1) << "centred across";
    EXPECT_NEAR(centre.y, 568, 1) << "centred down";
    const auto outer = window->transform().GetWorldCorners();
    const auto button = window->transform().Find("Buttons/OkButton")->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right. Taking the larger of the lower
    // limits and the smaller of the upper ones tests against the part of the window that is on the
    // screen, so a window larger than the screen cannot hide its button.
    EXPECT_GE(button[0].x, std::max(outer[0].x, 0.0f)) << "OK inside the window and the screen";
    EXPECT_GE(button[0].y, std::max(outer[0].y, 0.0f));
    EXPECT_LE(button[2].x, std::min(outer[2].x, 640.0f));
    EXPECT_LE(button[2].y, std::min(outer[2].y, 1136.0f));
    // The pixel lies close to the screen's corner, outside the centred window, so it shows the
    // screen behind as darkened by the popup.
    const SDL_Color corner = PixelAt(frame.get(), 4, 4);
    EXPECT_LT(corner.r, 160) << "dimmed around the window";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PopupLookTest,
    testing::Values(LookCase {"Simple",
                        [](OverlayPopupContainer& popups) -> OverlayPopupWindow* {
                            return popups.OpenSimple(
                                u"お知らせ", u"ネットワークに接続できませんでした。\n通信環境をご確認ください。");
                        }},
        LookCase {"Error",
            [](OverlayPopupContainer& popups) -> OverlayPopupWindow* {
                return popups.OpenSimpleError(u"エラー", u"予期せぬエラーが発生しました。");
            }},
        LookCase {"Confirm",
            [](OverlayPopupContainer& popups) -> OverlayPopupWindow* {
                return popups.OpenConfirm(u"確認", u"問題を終了してメニューへ\n戻ります。よろしいですか？");
            }},
        LookCase {"GetCoin",
            [](OverlayPopupContainer& popups) -> OverlayPopupWindow* { return popups.OpenGetCoin(20, 1240); }},
        LookCase {"GetCoinAchievement",
            [](OverlayPopupContainer& popups) -> OverlayPopupWindow* {
                // The achievement serves only as sample content; the entries used here and below
                // mean the list must hold at least eight.
                return popups.OpenGetCoinAchievement(Achievement::AchievementList()[0], 50, 1290);
            }},
        LookCase {"ReleaseKanjiGame",
            [](OverlayPopupContainer& popups) -> OverlayPopupWindow* {
                return popups.OpenReleaseKanjiGame(Achievement::AchievementList()[7]);
            }},
        LookCase {"WebView",
            [](OverlayPopupContainer& popups) -> OverlayPopupWindow* {
                // The page is a local file, so this kind is drawn without a network connection.
                return popups.OpenLocalWebView(u"ヘルプ", "sample.html");
            }}),
    [](const testing::TestParamInfo<LookCase>& tested) { return std::string(tested.param.name); });

// The action menu is created from its own template and not through the popup container, and it
// belongs at the bottom edge, so it has a test apart from the popup kinds.
TEST(ActionMenuLookTest, OpenMenuSitsOnTheBottomEdgeWithVermilionItems)
{
    GameWorld world({SceneTransitionManager::Scenes::Type::Title});
    const enginetest::ScopedRenderDevice device({640, 1136});
    ASSERT_TRUE(device);
    world.BootToTitle();
    // The template is copied under the object named Canvas, which is why the title scene has to be
    // up before this point.
    engine::GameObject* root = engine::Object::Instantiate(
        ActionMenuPopupWindowPrefab::Template({u"ヒントを見る", u"この問題をパスする"}, u"キャンセル"),
        engine::GameObject::Find("Canvas"));
    root->GetComponent<ActionMenuPopupWindow>()->OpenActionMenu();
    // The menu is given 0.4 seconds of game time to open, so that the pixels are read from its
    // resting place.
    world.Run(0.4f);

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> frame(device->ReadPixels(), SDL_FreeSurface);
    if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
        device->SavePng(std::string(folder) + "/action_menu.png");
    // The item is looked up by its place in the menu, the first of the two. Its colour is sampled
    // 200 pixels left of the centre, away from the text in the middle.
    const engine::Vector2 item = engine::HeadlessEngine::ScreenCentre(
        root->transform().Find("MenuButtonLayoutView/ActionMenuButton0")->gameObject());
    EXPECT_TRUE(
        Near(PixelAt(frame.get(), static_cast<int>(item.x) - 200, 1136 - static_cast<int>(item.y)), Theme::Vermilion));
    // Row 1130 is just above the last row of the 1136, so paper colour there means that no gap is
    // left below the panel.
    EXPECT_TRUE(Near(PixelAt(frame.get(), 320, 1130), Theme::Paper)) << "the panel reaches the bottom edge";
}

} // namespace
} // namespace game::test
