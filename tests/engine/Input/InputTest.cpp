/*
 * Feeds hand-made SDL events to the static Input state and checks keys, mouse buttons and touches
 * as they change from frame to frame, then checks pointer handlers, screen-to-local conversion and
 * grid layout on the fixture's canvas. An event takes effect as soon as Input::HandleSdlEvent gets
 * it, while Input::BeginFrame ends what lasts a single frame, such as a key's down edge or a
 * finished touch. The order of these two calls decides what the key and touch tests read. The
 * tests with rects must run a layout or a frame before they look at results.
 */
#include "engine/UiFixture.h"

#include "Input/EventTrigger.h"
#include "Input/PointerEventData.h"
#include "UI/GridLayoutGroup.h"
#include "UI/RectTransformUtility.h"

using namespace engine;

namespace {

class InputTest : public uitest::UiFixture {};

SDL_Event Key(Uint32 type, SDL_Keycode key)
{
    SDL_Event event {};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}

// Fills the button member of the event union, so it suits button events only; the touch test
// builds its motion event by hand.
SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y)
{
    SDL_Event event {};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

TEST_F(InputTest, EscapeAndTheMouseBackButtonAreTheBackKey)
{
    for (const SDL_Event& down : {Key(SDL_KEYDOWN, SDLK_ESCAPE), Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 5, 5)}) {
        Input::HandleSdlEvent(down, 1136, 1);
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
        Input::BeginFrame();
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
        EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
        // Both events press the same key, so it is released here to let the second pass start with
        // the key up.
        Input::InjectKey(KeyCode::Escape, false);
    }
}

TEST_F(InputTest, TheMouseIsTouchZeroThroughItsPhases)
{
    EXPECT_EQ(Input::touchCount(), 0);
    // Window points at twice the density of pixels, origin top left; screen pixels have it bottom left.
    Input::HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50), 1136, 2);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // x is 100 * 2 = 200, and y is flipped against the height of 1136 pixels: 1136 - 50 * 2 =
    // 1036.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(200, 1036));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    SDL_Event motion {};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 110;
    motion.motion.y = 50;
    Input::HandleSdlEvent(motion, 1136, 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Ten points to the right at density 2 make 20 pixels.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 0));

    Input::BeginFrame();
    Input::HandleSdlEvent(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 110, 50), 1136, 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays readable for the rest of its frame and is dropped when the next one
    // begins.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, HandlersSeeTouchZeroInThePhaseOfTheirEvent)
{
    auto* pad = MakeImage("Pad", canvasObject, {0, 0}, {400, 400})->gameObject().AddComponent<EventTrigger>();
    std::vector<TouchPhase> phases;
    for (EventTrigger::Type type :
        {EventTrigger::Type::PointerDown, EventTrigger::Type::Drag, EventTrigger::Type::PointerUp})
        pad->On(type).Add([&](PointerEventData&) { phases.push_back(Input::GetTouch(0).phase); });
    // Press, two moves and release all within one frame, as a fast stroke arrives.
    HeadlessEngine::DragAlong({320, 568}, {320, 668}, 2);
    Frame();
    // All four calls fall in one frame, yet each sees its own phase; a touch advanced once per
    // frame would show one phase four times.
    EXPECT_EQ(
        phases, (std::vector<TouchPhase> {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ScreenAndLocalPointsConvertBothWays)
{
    Screen::SetSize(320, 568); // canvas scale 0.5
    GameObject* pad = MakeRect("Pad", canvasObject, {100, -100}, {200, 100});
    pad->transform().SetPivot({0, 0});
    UISystem::LayoutAll();
    Vector2 local;
    // The point lies (10, 16) pixels from the pivot, and dividing by the canvas scale of 0.5 gives
    // (20, 32).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(pad->transform(), {220, 250}, local));
    EXPECT_NEAR(local.x, 20, 1e-3f); // the pad's pivot sits at screen (210, 234)
    EXPECT_NEAR(local.y, 32, 1e-3f);
    const Vector2 back = RectTransformUtility::LocalToScreenPoint(pad->transform(), local);
    EXPECT_NEAR(back.x, 220, 1e-3f);
    EXPECT_NEAR(back.y, 250, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(pad->transform(), {220, 250}));
    // The pad covers x from 210 to 310 on screen, so 200 falls just left of it.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(pad->transform(), {200, 250}));
}

TEST_F(InputTest, GridPlacesCellsRowByRow)
{
    GameObject* grid = MakeRect("Grid", canvasObject, {0, 0}, {330, 400});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({100, 50});
    layout->SetSpacing({10, 5});
    for (int i = 0; i < 5; ++i)
        MakeRect("Cell", grid, {0, 0}, {1, 1});
    UISystem::LayoutAll();
    // Three cells fit a row, as 3 * 100 + 2 * 10 = 320 is within 330. The grid's left edge is at
    // -165 and its top at 200, so the first centre is (-165 + 50, 200 - 25) = (-115, 175); columns
    // step by 110 and rows by 55.
    const Vector2 expected[] = {{-115, 175}, {-5, 175}, {105, 175}, {-115, 120}, {-5, 120}};
    for (int i = 0; i < 5; ++i) {
        const RectTransform& cell = *grid->transform().GetChild(i);
        EXPECT_EQ(cell.rect().size(), Vector2(100, 50));
        EXPECT_NEAR(cell.localPosition().x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(cell.localPosition().y, expected[i].y, 1e-3f) << i;
    }
}

} // namespace
