/*
 * Renders small scenes without a window, saves them as PNG screenshots and compares single pixels
 * with the expected colours. The fixture sets up a 160 by 284 device and a temporary folder; a
 * test builds its scene, calls Capture() to run a frame and load the picture, then reads pixels
 * with At(). A canvas point (x, y) lands at image pixel (80 + x / 4, 142 - y / 4), as the canvas
 * origin is the screen centre and image rows count downwards. Each test frees the surfaces it
 * captures.
 */
#include "engine/UiFixture.h"

#include "Font/FontLibrary.h"
#include "Render/Camera.h"
#include "Render/RenderDevice.h"
#include "Render/ScreenCapture.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/CanvasGroup.h"
#include "UI/FilledPolygon.h"
#include "UI/LineRenderer.h"
#include "UI/RectMask2D.h"
#include "UI/Shape.h"
#include "UI/Text.h"
#include "engine/ScopedRenderDevice.h"

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <memory>

using namespace engine;

namespace {

struct Rgb {
    int r, g, b;
};

class RenderTest : public uitest::UiFixture {
protected:
    enginetest::ScopedRenderDevice device {{160, 284}}; // a quarter of the reference size
    std::filesystem::path folder;

    void SetUp() override
    {
        ASSERT_TRUE(device);
        UiFixture::SetUp();
        Screen::SetSize(160, 284);
        // The process id keeps test runs that go on at the same time from sharing a folder.
        folder = std::filesystem::temp_directory_path() / ("quorrin-render-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        ScreenCapture::SetBaseFolder(folder.string());
    }

    void TearDown() override
    {
        // The clear colour is static and one test changes it, so it is put back for the tests that
        // expect white.
        UISystem::SetClearColor(Color::white());
        ScreenCapture::SetBaseFolder("");
        std::filesystem::remove_all(folder);
        UiFixture::TearDown();
    }

    // Returns a surface the caller must free with SDL_FreeSurface, or null if the file could not
    // be loaded or converted. gtest's ASSERT macros need a void function, so the checks here only
    // report and callers test for null themselves.
    SDL_Surface* Capture()
    {
        ScreenCapture::CaptureScreenshot("shot.png");
        // The screenshot is only requested above; this frame draws the scene, and the file must
        // exist once it is done.
        Frame();
        const std::filesystem::path file = folder / "shot.png";
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_FALSE(std::filesystem::exists(folder / "shot.png.tmp"));
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        // RGBA32 puts the bytes in the order R, G, B, A on any machine, which At() relies on.
        SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (loaded)
            SDL_FreeSurface(loaded);
        return rgba;
    }

    // The surface must be non-null and in the format Capture() returns, and x and y must lie
    // inside it, as nothing is checked here. Rows are stepped by pitch because it may be larger
    // than width * 4.
    static Rgb At(SDL_Surface* s, int x, int y)
    {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return Rgb {p[0], p[1], p[2]};
    }
};

void ExpectColour(Rgb actual, Rgb expected, const char* where)
{
    // A tolerance of 3 per channel absorbs rounding, for instance when half of 255 is blended.
    EXPECT_NEAR(actual.r, expected.r, 3) << where;
    EXPECT_NEAR(actual.g, expected.g, 3) << where;
    EXPECT_NEAR(actual.b, expected.b, 3) << where;
}

TEST_F(RenderTest, HeadlessScreenshotShowsTheSceneAtKnownPixels)
{
    // A zero size with anchors from (0, 0) to (1, 1) stretches the image over the whole canvas.
    Image* background = MakeImage("Background", canvasObject, {0, 0}, {0, 0});
    background->transform().SetAnchorMin({0, 0});
    background->transform().SetAnchorMax({1, 1});
    MakeImage("Red", canvasObject, {0, 0}, {200, 200}, Color(1, 0, 0, 1));
    // The viewport is fully transparent, so only the masked child shows. It covers columns 55 to
    // 105 and rows 204.5 to 229.5 of the image.
    Image* viewport = MakeImage("Viewport", canvasObject, {0, -300}, {200, 100}, Color(1, 1, 1, 0));
    viewport->gameObject().AddComponent<RectMask2D>();
    MakeImage("Blue", &viewport->gameObject(), {0, 0}, {400, 400}, Color(0, 0, 1, 1));
    GameObject* faded = MakeRect("Faded", canvasObject, {-200, 300}, {100, 100});
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeImage("Black", faded, {0, 0}, {100, 100}, Color::black());
    GameObject* overlay = MakeCanvas("Overlay", 5);
    MakeImage("Green", overlay, {100, 0}, {100, 100}, Color(0, 1, 0, 1));

    SDL_Surface* shot = Capture();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 160);
    EXPECT_EQ(shot->h, 284);
    ExpectColour(At(shot, 5, 5), {255, 255, 255}, "background");
    ExpectColour(At(shot, 70, 142), {255, 0, 0}, "red square");
    // The red square ends at column 105 and the green one starts at 92.5, so both cover this pixel
    // and the canvas order decides.
    ExpectColour(At(shot, 100, 142), {0, 255, 0}, "overlay canvas drawn on top");
    ExpectColour(At(shot, 80, 217), {0, 0, 255}, "blue inside the mask");
    ExpectColour(At(shot, 20, 217), {255, 255, 255}, "blue clipped outside the mask");
    // Without the mask, blue would reach from row 167 to 267 and cover this pixel.
    ExpectColour(At(shot, 80, 190), {255, 255, 255}, "blue clipped above the mask");
    // Black at alpha 0.5 over white gives 255 * 0.5 = 127.5.
    ExpectColour(At(shot, 30, 67), {128, 128, 128}, "black at group alpha one half");
    SDL_FreeSurface(shot);
}

TEST_F(RenderTest, ShapesPolygonsAndStrokesFillWhatTheyCover)
{
    // Screen pixels are a quarter of canvas units; the canvas centre is at screen (80, 142).
    auto* ellipse = MakeRect("Ellipse", canvasObject, {0, 300}, {400, 200})->AddComponent<Shape>();
    ellipse->SetShapeType(Shape::ShapeType::Ellipse);
    ellipse->SetFillColor(Color(1, 0, 0, 1));
    ellipse->SetOutlineColor(Color(0, 0, 1, 1));
    ellipse->SetOutlineWidth(16);
    // The rect has no size, so what is drawn must come from the points alone.
    auto* radar = MakeRect("Radar", canvasObject, {0, 0}, {0, 0})->AddComponent<FilledPolygon>();
    radar->SetPoints({{0, 100}, {100, 0}, {0, -100}, {-100, 0}});
    radar->SetFillColor(Color(0, 1, 0, 1));
    radar->SetOutlineWidth(0);
    auto* stroke = MakeRect("Stroke", canvasObject, {0, -300}, {0, 0})->AddComponent<LineRenderer>();
    stroke->SetPositions({{-200, 0, 0}, {200, 0, 0}});
    stroke->SetStartWidth(24);
    stroke->SetEndWidth(24);
    stroke->SetStartColor(Color::black());
    stroke->SetNumCapVertices(10);

    const Rgb Paper {255, 255, 255}; // the cleared screen
    SDL_Surface* shot = Capture();
    ASSERT_NE(shot, nullptr);
    ExpectColour(At(shot, 80, 67), {255, 0, 0}, "ellipse fill");
    // The ellipse's top is at row 67 - 25 = 42, and an outline of 16 units is 4 pixels thick.
    ExpectColour(At(shot, 80, 43), {0, 0, 255}, "ellipse outline at its top");
    ExpectColour(At(shot, 33, 44), Paper, "outside the ellipse at its box's corner");
    ExpectColour(At(shot, 80, 142), {0, 255, 0}, "polygon centre");
    // The diamond reaches 25 pixels from its centre along each axis. This pixel is 20 across and
    // 20 up, a sum of 40, so it is outside the diamond but inside its bounding box.
    ExpectColour(At(shot, 100, 122), Paper, "outside the diamond");
    ExpectColour(At(shot, 80, 217), {0, 0, 0}, "stroke middle");
    // 24 units make a stroke 6 pixels wide, covering rows 214 to 220.
    ExpectColour(At(shot, 80, 222), Paper, "beside the stroke");
    // The line ends at column 130 and the cap adds half the width, 3 pixels.
    ExpectColour(At(shot, 133, 217), Paper, "past the stroke's round cap");
    SDL_FreeSurface(shot);
}

TEST_F(RenderTest, TheEngineDrawsInNeutralColoursUntilToldOtherwise)
{
    auto* radar = MakeRect("Radar", canvasObject, {0, 0}, {0, 0})->AddComponent<FilledPolygon>();
    radar->SetPoints({{0, 100}, {100, 0}, {0, -100}, {-100, 0}});
    radar->SetOutlineWidth(16);
    SDL_Surface* shot = Capture();
    ASSERT_NE(shot, nullptr);
    ExpectColour(At(shot, 80, 30), {255, 255, 255}, "cleared to white");
    const Rgb fill = At(shot, 80, 142);
    EXPECT_LT(fill.r, 250) << "the default fill shows";
    // Equal channels mean grey, so the test holds for whichever grey is the default.
    ExpectColour(fill, {fill.r, fill.r, fill.r}, "the default fill is grey");
    // This is the diamond's top corner, 142 - 25 = 117.
    ExpectColour(At(shot, 80, 117), {0, 0, 0}, "the default outline is black");
    SDL_FreeSurface(shot);

    UISystem::SetClearColor(Color(0.2f, 0.4f, 0.6f, 1));
    shot = Capture();
    ASSERT_NE(shot, nullptr);
    // Each channel is the set value times 255: 0.2 gives 51, 0.4 gives 102 and 0.6 gives 153.
    ExpectColour(At(shot, 80, 30), {51, 102, 153}, "the colour that was set");
    SDL_FreeSurface(shot);
}

TEST_F(RenderTest, TextAndMissingSpritesDrawSomethingVisible)
{
    testing::internal::CaptureStderr();
    Image* missing = MakeImage("Missing", canvasObject, {0, 300}, {200, 200});
    missing->SetSprite(SpriteLibrary::Shared().Load("Textures/NoSuchPicture"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("no sprite at Resources/Textures/NoSuchPicture"), std::string::npos) << log;

    auto* text = MakeRect("Label", canvasObject, {0, -200}, {400, 200})->AddComponent<Text>();
    text->SetFontSize(160);
    text->SetColor(Color::black());
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText(u"■");

    SDL_Surface* shot = Capture();
    ASSERT_NE(shot, nullptr);
    const Rgb inMissing = At(shot, 80, 67);
    // White sums to 765, so a total below 750 shows that something was drawn, whatever the
    // placeholder looks like.
    EXPECT_LT(inMissing.r + inMissing.g + inMissing.b, 3 * 250) << "placeholder drawn";
    ExpectColour(At(shot, 80, 192), {0, 0, 0}, "the middle of a big black square glyph");
    SDL_FreeSurface(shot);
}

} // namespace

namespace {

TEST_F(RenderTest, WithoutTheFontTextIsDrawnAsBoxes)
{
    testing::internal::CaptureStderr();
    FontLibrary::Shared().SetFontPath("/nonexistent/font.ttf");
    auto* text = MakeRect("Label", canvasObject, {0, 0}, {640, 400})->AddComponent<Text>();
    text->SetFontSize(400);
    text->SetColor(Color::black());
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText(u"■");
    // Counts dark pixels in the image's middle row, between columns 20 and 139. A failed capture
    // counts as 0, which the lower bounds below turn into a test failure.
    const auto darkInMiddleRow = [&] {
        SDL_Surface* shot = Capture();
        int dark = 0;
        for (int x = 20; x < 140 && shot != nullptr; ++x)
            dark += At(shot, x, 142).r < 100 ? 1 : 0;
        if (shot != nullptr)
            SDL_FreeSurface(shot);
        return dark;
    };
    const int boxed = darkInMiddleRow();
    // The font library is shared, so the default path is restored for the second capture and for
    // later tests.
    FontLibrary::Shared().SetFontPath(FontLibrary::DefaultFontPath);
    // Ends the capture begun above; the text itself is not needed.
    testing::internal::GetCapturedStderr();
    EXPECT_GE(boxed, 2) << "the box's two sides cross the middle row";
    EXPECT_LE(boxed, 20) << "a box outline, not the filled square glyph";
    // The label's own properties have not changed, so it is told to rebuild its geometry with the
    // restored font.
    text->SetVerticesDirty();
    EXPECT_GT(darkInMiddleRow(), 50) << "with the font back, the real glyph replaces the box";
}

} // namespace

namespace {

TEST_F(RenderTest, StrokesOutsideCanvasesAreSeenThroughTheCameraInSortingOrder)
{
    Image* below = MakeImage("Below", canvasObject, {0, 0}, {0, 0}, Color(1, 0, 0, 1));
    below->transform().SetAnchorMin({0, 0});
    below->transform().SetAnchorMax({1, 1});
    GameObject* popup = MakeCanvas("Popup", 20);
    MakeImage("Above", popup, {-160, 0}, {320, 1136}, Color(0, 1, 0, 1)); // covers the left half

    // This object has no canvas above it, so its positions and widths are in world units and it is
    // drawn through the camera.
    auto* pen = GameObject::Create("Stroke")->AddComponent<LineRenderer>();
    // Places the stroke between the fixture's canvas and the popup, whose order is 20.
    pen->SetSortingOrder(10);
    pen->SetPositions({{-4, 1, 0}, {4, 1, 0}}); // world units: the screen is 10 units tall
    pen->SetStartWidth(0.5f);
    pen->SetEndWidth(0.5f);
    pen->SetStartColor(Color::black());

    const Camera& camera = Camera::main();
    // 284 pixels for 10 world units.
    EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 28.4f);
    // The offset from the centre is (28.4, 56.8) pixels, which is (1, 2) units. Here y counts
    // upwards, unlike image rows, and z is passed through.
    const Vector3 world = camera.ScreenToWorldPoint({80 + 28.4f, 142 + 56.8f, 1.3f});
    EXPECT_NEAR(world.x, 1, 1e-4f);
    EXPECT_NEAR(world.y, 2, 1e-4f);
    EXPECT_FLOAT_EQ(world.z, 1.3f);
    EXPECT_NEAR(camera.WorldToScreenPoint(world).x, 108.4f, 1e-3f);

    SDL_Surface* shot = Capture();
    ASSERT_NE(shot, nullptr);
    const int y = 142 - 28; // one unit above the centre, in screen rows from the top
    ExpectColour(At(shot, 120, y), {0, 0, 0}, "the stroke over the canvas below it");
    ExpectColour(At(shot, 40, y), {0, 255, 0}, "the popup canvas over the stroke");
    // Half the width is about 7 pixels, so 12 rows lower is clear of the stroke, and column 120 is
    // right of the popup.
    ExpectColour(At(shot, 120, y + 12), {255, 0, 0}, "beside the 14 px wide stroke");
    SDL_FreeSurface(shot);
}

} // namespace
