// The pad drawn headless: strokes in the pen colour over the dark board, its clear button shown after
// a stroke. With QUORRIN_LOOK_DIR set, the frame is also written there as a PNG file.
#include "Render/RenderDevice.h"
#include "UI/Button.h"
#include "Views/Placeholders/PlaceholderSprites.h"
#include "Views/Theme/Theme.h"
#include "game/Support/FramePixels.h"
#include "game/Views/FreeHand/PadFixture.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace game::test {
namespace {

// The pixel at a screen point (origin at the bottom left).
SDL_Color ScreenPixel(SDL_Surface* surface, engine::Vector2 screen)
{
    return PixelAt(surface, static_cast<int>(screen.x), surface->h - 1 - static_cast<int>(screen.y));
}

class FreeHandLookTest : public PadFixture {
protected:
    enginetest::ScopedRenderDevice device {{640, 1136}};

    void SetUp() override
    {
        ASSERT_TRUE(device);
        PadFixture::SetUp();
        PlaceholderSprites::Install(); // the buttons' pictures
    }
    void TearDown() override
    {
        PadFixture::TearDown();
    }
};

TEST_F(FreeHandLookTest, StrokesShowInThePenColourOverTheBoard)
{
    MakePad();
    Stroke({{-150, 20}, {0, 22}, {150, 25}});
    Stroke({{0, 160}, {2, 0}, {4, -160}});
    Frame();
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> frame(device->ReadPixels(), SDL_FreeSurface);
    ASSERT_NE(frame, nullptr);
    if (const char* lookDir = std::getenv("QUORRIN_LOOK_DIR"))
        device->SavePng(std::string(lookDir) + "/freehand_pad.png");

    const engine::Color pen = PreferenceData::LineColor();
    EXPECT_TRUE(Near(ScreenPixel(frame.get(), Screen({-100, 21})), pen)) << "on the first stroke";
    EXPECT_TRUE(Near(ScreenPixel(frame.get(), Screen({3, -100})), pen)) << "on the second stroke";
    EXPECT_TRUE(Near(ScreenPixel(frame.get(), Screen({-100, 120})), Theme::Ink)) << "the board beside them";
    const engine::Vector2 clear = engine::HeadlessEngine::ScreenCentre(pad->clearButton->gameObject());
    EXPECT_TRUE(Near(ScreenPixel(frame.get(), clear + engine::Vector2(-50, 0)), Theme::PaperShade)) << "clear button";
    EXPECT_TRUE(Near(ScreenPixel(frame.get(), Screen({0, 260})), Theme::Paper)) << "outside the pad";
}

} // namespace
} // namespace game::test
