// A frame that would draw the same picture is not drawn; every change to what a graphic shows is drawn,
// where it changed over the kept picture, exactly as a frame drawn in full.
#include "engine/UiFixture.h"

#include "Render/Camera.h"
#include "Render/RenderDevice.h"
#include "UI/CanvasGroup.h"
#include "UI/LineRenderer.h"
#include "UI/Outline.h"
#include "UI/RectMask2D.h"
#include "UI/Shape.h"
#include "UI/Text.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Every test starts from the same screen, drawn into a 160 by 284 headless device. A test changes
// something, runs a frame, and compares the bytes of the picture with those of a frame drawn in
// full. The pointers below belong to the engine's objects; only the device is owned here.
class StillFrameTest : public uitest::UiFixture {
protected:
    std::unique_ptr<RenderDevice> device;
    Image* background = nullptr;
    Image* badge = nullptr;
    Text* label = nullptr;
    Shape* button = nullptr;
    LineRenderer* stroke = nullptr;
    LineRenderer* worldStroke = nullptr;
    CanvasGroup* group = nullptr;
    GameObject* scrolled = nullptr;
    GameObject* overlay = nullptr;

    // The device comes first, so if none can be made the assertion leaves SetUp before anything is
    // built on it.
    void SetUp() override
    {
        device = RenderDevice::CreateHeadless({160, 284});
        ASSERT_NE(device, nullptr);
        UiFixture::SetUp();
        Screen::SetSize(160, 284);
        UISystem::SetDevice(device.get());
        BuildScreen();
    }

    void TearDown() override
    {
        // Redraw mode, device and clear colour are static state of UISystem and would carry over
        // into the next test. The mode matters when a test ends early, the clear colour because
        // one of the changes below sets it to black.
        UISystem::SetRedrawMode(UISystem::RedrawMode::WhenChanged);
        // UISystem was given a plain pointer, and the device is freed with the fixture, so it has
        // to be taken back here.
        UISystem::SetDevice(nullptr);
        UISystem::SetClearColor(Color::white());
        UiFixture::TearDown();
    }

    // Background, a badge and a label, a button shape, a pen stroke, a faded group, a clipped list and an
    // overlay canvas; a stroke outside every canvas.
    void BuildScreen()
    {
        background = MakeImage("Background", canvasObject, {0, 0}, {600, 1000}, Color(0.9f, 0.9f, 0.8f, 1));
        badge = MakeImage("Badge", canvasObject, {-150, 400}, {120, 120}, Color(1, 0, 0, 1));
        label = MakeRect("Label", canvasObject, {100, 400}, {300, 80})->AddComponent<Text>();
        label->SetText(u"かな");
        label->SetFontSize(48);
        label->SetColor(Color::black());
        button = MakeRect("Button", canvasObject, {0, 200}, {300, 100})->AddComponent<Shape>();
        button->SetFillColor(Color(0, 0, 1, 1));
        stroke = MakeRect("Stroke", canvasObject, {0, 0}, {0, 0})->AddComponent<LineRenderer>();
        // The rect has no size, so what the stroke covers follows from its points and width, not
        // from the rect.
        stroke->SetPositions({{-200, 0, 0}, {0, 50, 0}});
        stroke->SetStartWidth(20);
        stroke->SetEndWidth(20);
        stroke->SetStartColor(Color::black());
        GameObject* faded = MakeRect("Faded", canvasObject, {-150, -200}, {120, 120});
        group = faded->AddComponent<CanvasGroup>();
        // At half alpha the background shows through the square, so drawing this area again needs
        // what lies below it too.
        group->SetAlpha(0.5f);
        MakeImage("Square", faded, {0, 0}, {120, 120}, Color::black());
        // The viewport itself has alpha 0 and shows nothing; it is there to clip the taller
        // content, 400 high in a box of 200.
        Image* viewport = MakeImage("Viewport", canvasObject, {100, -300}, {200, 200}, Color(1, 1, 1, 0));
        viewport->gameObject().AddComponent<RectMask2D>();
        scrolled = MakeRect("Content", &viewport->gameObject(), {0, 0}, {200, 400});
        MakeImage("Row", scrolled, {0, 100}, {200, 100}, Color(0, 0.6f, 0, 1));
        overlay = MakeCanvas("Overlay", 5);
        MakeImage("Banner", overlay, {0, -500}, {640, 100}, Color(0.2f, 0.2f, 0.2f, 1));
        worldStroke = GameObject::Create("WorldStroke")->AddComponent<LineRenderer>();
        worldStroke->SetPositions({{-2, -3, 0}, {2, -3, 0}});
        worldStroke->SetStartWidth(0.3f);
        worldStroke->SetEndWidth(0.3f);
        worldStroke->SetStartColor(Color(1, 0, 1, 1));
        // Sorting order 10 lies above the 5 of the overlay canvas, though this stroke belongs to
        // no canvas.
        worldStroke->SetSortingOrder(10);
    }

    // Copies pitch times height bytes, so two pictures compare equal only when every byte does.
    // The copy is made before the surface is freed, which is the caller's job after ReadPixels.
    std::vector<Uint8> Pixels() const
    {
        SDL_Surface* surface = device->ReadPixels();
        std::vector<Uint8> pixels(static_cast<const Uint8*>(surface->pixels),
            static_cast<const Uint8*>(surface->pixels) + surface->pitch * surface->h);
        SDL_FreeSurface(surface);
        return pixels;
    }

    // The picture a frame drawn in full shows now (drawn with every graphic, then back to the normal mode).
    std::vector<Uint8> DrawnInFull()
    {
        // This runs a frame of its own and replaces the kept picture. Callers must therefore read
        // Pixels() and the flags of the frame under test first. It also means that the next change
        // is drawn over a picture that is known to be complete.
        UISystem::SetRedrawMode(UISystem::RedrawMode::EveryFrameInFull);
        Frame();
        UISystem::SetRedrawMode(UISystem::RedrawMode::WhenChanged);
        return Pixels();
    }

    // Runs out what earlier steps left to draw, so that a later draw can be put down to the change
    // under test. The assertion leaves only this helper when it fails; the test itself goes on.
    void Settle()
    {
        Frame(3);
        ASSERT_FALSE(UISystem::drewLastFrame());
    }
};

// The first frame has to draw, as there is no kept picture yet. The 30 after it must not, and they
// stay short of the regular full draw that the next test counts.
TEST_F(StillFrameTest, AStillScreenIsNotDrawnAgain)
{
    Frame();
    EXPECT_TRUE(UISystem::drewLastFrame());
    const std::vector<Uint8> first = Pixels();
    int drawn = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        drawn += UISystem::drewLastFrame() ? 1 : 0;
        EXPECT_TRUE(UISystem::lastFrameWasStill());
    }
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(Pixels(), first);
}

// Two draws in 125 frames fit a period between 42 and 62 frames: two periods have passed and a
// third has not. A change to the frame step of the fixture would change this count.
TEST_F(StillFrameTest, AStillScreenIsDrawnInFullOnceASecond)
{
    Frame();
    int drawn = 0;
    for (int frame = 0; frame < 125; ++frame) {
        Frame();
        drawn += UISystem::drewLastFrame() ? 1 : 0;
    }
    EXPECT_EQ(drawn, 2);
}

// The order of the cases matters. Once the badge is deactivated or the button disabled, a change
// to it would show nothing and fail the check that the picture differs, so new cases for them
// belong further up.
TEST_F(StillFrameTest, EveryChangeToWhatIsShownIsDrawnAsAFullFrameWouldDrawIt)
{
    auto sprite = std::make_shared<Sprite>("dot", SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(sprite->surface(), nullptr, SDL_MapRGBA(sprite->surface()->format, 0, 200, 200, 255));
    // One after another, each on the screen the ones before left.
    const std::vector<std::pair<std::string, std::function<void()>>> changes {
        {"image colour", [&] { badge->SetColor(Color(0, 1, 0, 1)); }},
        {"image sprite", [&] { badge->SetSprite(sprite); }},
        {"text", [&] { label->SetText(u"カナ"); }},
        {"text colour", [&] { label->SetColor(Color(1, 0, 0, 1)); }},
        {"text outline", [&] { label->gameObject().AddComponent<Outline>(); }},
        {"shape fill", [&] { button->SetFillColor(Color(1, 1, 0, 1)); }},
        {"shape type", [&] { button->SetShapeType(Shape::ShapeType::Ellipse); }},
        {"overlay order", [&] { overlay->GetComponent<Canvas>()->SetSortingOrder(-1); }},
        {"moved", [&] { badge->transform().SetAnchoredPosition({-100, 300}); }},
        {"scaled", [&] { stroke->transform().SetLocalScale({2, 2, 1}); }},
        {"resized", [&] { background->transform().SetSizeDelta({400, 800}); }},
        {"deactivated", [&] { badge->gameObject().SetActive(false); }},
        {"disabled", [&] { button->SetEnabled(false); }},
        {"group alpha", [&] { group->SetAlpha(0.1f); }},
        {"scrolled", [&] { scrolled->transform().SetAnchoredPosition({0, -60}); }},
        {"stroke point", [&] { stroke->SetPositions({{-200, 0, 0}, {0, 50, 0}, {150, -100, 0}}); }},
        {"stroke colour", [&] { stroke->SetStartColor(Color(0, 0, 1, 1)); }},
        {"world stroke", [&] { worldStroke->SetPosition(1, {3, -1, 0}); }},
        {"camera", [&] { GameObject::Create("Camera")->AddComponent<Camera>()->SetOrthographicSize(8); }},
        {"clear colour", [&] { UISystem::SetClearColor(Color(0, 0, 0, 1)); }},
        {"cross-fade", [&] { background->CrossFadeColor(Color(0.2f, 0.2f, 0.2f, 1), 0, true, true); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Without this, a draw still owed to the case before could pass for the draw this change
        // must cause.
        Settle();
        const std::vector<Uint8> before = Pixels();
        change();
        Frame();
        EXPECT_TRUE(UISystem::drewLastFrame());
        const std::vector<Uint8> drawn = Pixels();
        // Proves that the change can be seen at all; if both pictures were the same, the
        // comparison below would say nothing about redrawing.
        EXPECT_NE(drawn, before);
        // The left side was read before the call, which draws over it.
        EXPECT_EQ(drawn, DrawnInFull());
    }
}

TEST_F(StillFrameTest, AFrameDrawsAgainOnlyWhereSomethingChanged)
{
    Settle();
    // The banner is the only child of the overlay canvas.
    Image* banner = overlay->transform().GetChild(0)->gameObject().GetComponent<Image>();
    for (int frame = 0; frame < 4; ++frame) {
        // Two places far apart change together. In round 0 the banner turns from grey to black
        // while the stroke's point gets the x of 0 it already has; by round 3 the red is 0.6 and x
        // is 60.
        banner->SetColor(Color(0.2f * static_cast<float>(frame), 0, 0, 1));
        stroke->SetPosition(1, {static_cast<float>(frame) * 20, 50, 0});
        Frame();
        EXPECT_TRUE(UISystem::drewLastFrame());
        // Has to be read before DrawnInFull, whose own frame covers everything.
        EXPECT_LT(UISystem::lastFrameDrawnShare(), 0.5f);
        const std::vector<Uint8> drawn = Pixels();
        EXPECT_EQ(drawn, DrawnInFull());
    }
    // Graphics that go, come and draw in another order.
    badge->gameObject().SetActive(false);
    // The badge leaves a hole that must be filled with the background below it.
    Frame();
    EXPECT_EQ(Pixels(), DrawnInFull());
    MakeImage("New", canvasObject, {100, 0}, {100, 100}, Color(0, 0, 1, 1));
    Frame();
    EXPECT_EQ(Pixels(), DrawnInFull());
    // As first sibling the label is drawn before the opaque background, which then covers it, so
    // it vanishes without being changed itself.
    label->transform().SetAsFirstSibling();
    Frame();
    EXPECT_EQ(Pixels(), DrawnInFull());
    // The bottom changes: the whole picture is drawn again.
    background->SetColor(Color(0.5f, 0.5f, 1, 1));
    Frame();
    EXPECT_GT(UISystem::lastFrameDrawnShare(), 0.5f);
    EXPECT_EQ(Pixels(), DrawnInFull());
}

TEST_F(StillFrameTest, AStillFrameIsDrawnWhenAskedOrWhenTheScreenIsCaptured)
{
    Settle();
    // Nothing has changed, yet the frame draws: drawn and still are separate answers, and both are
    // true here.
    UISystem::RequestRedraw();
    Frame();
    EXPECT_TRUE(UISystem::drewLastFrame());
    EXPECT_TRUE(UISystem::lastFrameWasStill());
    // Also shows that the request is used up, since the last of these frames must not draw.
    Settle();
    HeadlessEngine::TapAt({5, 5});
    Frame();
    EXPECT_TRUE(UISystem::drewLastFrame());
}

} // namespace
