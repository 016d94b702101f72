// A screen with the game and banner areas drawn headless: the game area ends where the banner strip
// begins. With QUORRIN_LOOK_DIR set, the frame is also written there as a PNG file.
#include "Views/Layout/CustomAreaLayout.h"
#include "Ads/AdTypes.h"
#include "Core/GameObject.h"
#include "Render/RenderDevice.h"
#include "UI/Screen.h"
#include "UI/UISystem.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"
#include "game/Support/FramePixels.h"
#include "game/Support/GameWorld.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace game::test {
namespace {

bool IsVermilion(SDL_Color pixel) { return Near(pixel, Theme::Vermilion); }

TEST(CustomAreaLayoutLookTest, TheGameAreaEndsWhereTheBannerBegins)
{
    // The screen has the size of the render device and of the 640 by 1136 canvas, so canvas units
    // and pixels match one to one and the banner height needs no scaling.
    engine::Screen::SetSize(640, 1136);
    GameWorld world({SceneTransitionManager::Scenes::Type::Title});
    enginetest::ScopedRenderDevice device(engine::PixelSize {640, 1136});
    ASSERT_TRUE(device);
    world.BootToTitle();
    engine::GameObject& canvas = *engine::GameObject::Create("LayoutCanvas");
    UiLayout::ScreenCanvas(canvas, 10);
    CustomAreaLayout& layout = CustomAreaLayout::AddTo<CustomAreaLayout>(canvas);
    // The game area is filled with one strong colour, so its extent can be read from the pixels of
    // the frame.
    UiLayout::Backdrop(layout.gameArea->gameObject(), "Content", Theme::Vermilion);
    world.Frames(4);

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> frame(device->ReadPixels(), SDL_FreeSurface);
    ASSERT_NE(frame, nullptr);
    if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
        device->SavePng(std::string(folder) + "/banner_area.png");
    const int banner = platform::AdSize::AnchoredAdaptive(640).height;
    EXPECT_TRUE(IsVermilion(PixelAt(frame.get(), 320, 4)));
    // Rows count from the top, so the border lies on row 1136 - banner. The samples are taken 3
    // rows to either side of it, which keeps a blended edge row from deciding the result.
    EXPECT_TRUE(IsVermilion(PixelAt(frame.get(), 320, 1136 - banner - 3))) << "the game area reaches the banner";
    EXPECT_FALSE(IsVermilion(PixelAt(frame.get(), 320, 1136 - banner + 3))) << "and leaves the banner free";
    // A second sample near the bottom of the screen shows that the colour does not come back
    // further down in the strip.
    EXPECT_FALSE(IsVermilion(PixelAt(frame.get(), 320, 1130)));
}

} // namespace
} // namespace game::test
