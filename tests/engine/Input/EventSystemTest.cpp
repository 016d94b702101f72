/*
 * Sends pointer input through headless frames and checks which UI objects are hit and which
 * handlers run, in what order. The spies write to one static Log and differ in the handler
 * interfaces they implement, which decides who receives an event as the search goes up from the
 * object that was hit. Names checks raycasting alone, while Tap, InjectPointer and DragAlong cover
 * the whole path from input to handler.
 */
#include "engine/UiFixture.h"

#include "Input/EventHandlers.h"
#include "Input/EventTrigger.h"
#include "Input/PointerEventData.h"
#include "UI/Button.h"
#include "UI/CanvasGroup.h"
#include "UI/RectMask2D.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// A function-local static, so spies can reach it without a link to the fixture. It outlives each
// test and has to be cleared in SetUp.
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

// Writes "object.Event" for every pointer event it receives.
class PointerSpy : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IDropHandler {
public:
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("InitDrag"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    void OnDrop(PointerEventData&) override { Note("Drop"); }

private:
    void Note(const char* what) { Log().push_back(name() + "." + what); }
};

// Has no drag handler, so a drag that starts on it is left to an ancestor.
class ClickOnly : public Behaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { Log().push_back(name() + ".Click"); }
};

class DragOnly : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { Log().push_back(name() + ".BeginDrag"); }
    void OnDrag(PointerEventData&) override { Log().push_back(name() + ".Drag"); }
    void OnEndDrag(PointerEventData&) override { Log().push_back(name() + ".EndDrag"); }
};

class DropOnly : public Behaviour, public IDropHandler {
public:
    void OnDrop(PointerEventData& data) override
    {
        // The name in the log shows that pointerDrag is still set when the drop arrives.
        Log().push_back(name() + ".Drop from " + (data.pointerDrag ? data.pointerDrag->name() : "none"));
    }
};

class EventSystemTest : public uitest::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Log().clear();
    }

    std::vector<std::string> Names(Vector2 point)
    {
        // Rects must be laid out first, because a test may ask right after building or changing
        // the tree, with no frame in between.
        UISystem::LayoutAll();
        std::vector<std::string> names;
        for (const RaycastResult& hit : EventSystem::current().RaycastAll(point))
            names.push_back(hit.gameObject->name());
        return names;
    }
};

// The canvas centre (320, 568) is the origin of anchored positions below.
constexpr Vector2 Centre {320, 568};

TEST_F(EventSystemTest, RaycastReturnsHitsNearestFirstAndHonoursBlocking)
{
    // Two objects with the same name and rect must be reported as two hits.
    MakeImage("Panel", canvasObject, {0, 0}, {400, 400});
    MakeImage("Panel", canvasObject, {0, 0}, {400, 400});
    MakeImage("Below", canvasObject, {0, 0}, {300, 300});
    GameObject* group = MakeRect("Group", canvasObject, {0, 0}, {640, 1136});
    MakeImage("InGroup", group, {0, 0}, {100, 100});
    Image* decoration = MakeImage("Decoration", canvasObject, {0, 0}, {50, 50});
    // Decoration is the last image on its canvas and covers the centre, but without being a
    // raycast target it appears in no list.
    decoration->SetRaycastTarget(false);
    GameObject* top = MakeCanvas("Overlay", 10);
    MakeImage("OnTop", top, {0, 0}, {20, 20});

    // The canvas with the higher sorting order comes first; within a canvas, later siblings come
    // before earlier ones.
    EXPECT_EQ(Names(Centre), (std::vector<std::string> {"OnTop", "InGroup", "Below", "Panel", "Panel"}));
    // Below is 300 wide, so 150 to the right is exactly on its edge and still counts as a hit,
    // while InGroup ends at 50.
    EXPECT_EQ(Names(Centre + Vector2(150, 0)), (std::vector<std::string> {"Below", "Panel", "Panel"}));
    // 250 is beyond the panels, which end at 200. Group does reach this far, but it is a bare rect
    // with nothing to hit.
    EXPECT_TRUE(Names(Centre + Vector2(250, 0)).empty());

    auto* canvasGroup = group->AddComponent<CanvasGroup>();
    canvasGroup->SetBlocksRaycasts(false);
    // An offset of 30 is outside OnTop, which ends at 10, but inside InGroup, so only the group's
    // setting can keep InGroup out.
    EXPECT_EQ(Names(Centre + Vector2(30, 30)), (std::vector<std::string> {"Below", "Panel", "Panel"}));
    canvasGroup->SetBlocksRaycasts(true);
    group->SetActive(false);
    EXPECT_EQ(Names(Centre + Vector2(30, 30)).front(), "Below");
    // A sorting order of -1 moves the whole overlay behind the main canvas.
    top->GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(Names(Centre).back(), "OnTop");

    PointerEventData data;
    data.position = Centre;
    std::vector<RaycastResult> own;
    canvasObject->GetComponent<GraphicRaycaster>()->Raycast(data, own);
    // Below and the two panels remain: Group is inactive and OnTop belongs to another canvas.
    ASSERT_EQ(own.size(), 3u); // one canvas's raycaster alone, nearest first
    EXPECT_EQ(own.front().gameObject->name(), "Below");
}

TEST_F(EventSystemTest, MaskedChildrenAreHitOnlyInsideTheMask)
{
    Image* viewport = MakeImage("Viewport", canvasObject, {0, 0}, {200, 200});
    viewport->gameObject().AddComponent<RectMask2D>();
    // Row spans 50 to 250 above the centre and the mask ends at 100. At 90 both are hit; at 150
    // Row is cut off and Viewport does not reach.
    MakeImage("Row", &viewport->gameObject(), {0, 150}, {200, 200});
    EXPECT_EQ(Names(Centre + Vector2(0, 90)), (std::vector<std::string> {"Row", "Viewport"}));
    EXPECT_TRUE(Names(Centre + Vector2(0, 150)).empty());
}

TEST_F(EventSystemTest, ClickReachesTheNearestHandlerUpTheTree)
{
    GameObject* outer = &MakeImage("Outer", canvasObject, {0, 0}, {300, 300})->gameObject();
    outer->AddComponent<ClickOnly>();
    GameObject* middle = MakeRect("Middle", outer, {0, 0}, {200, 200});
    middle->AddComponent<ClickOnly>();
    MakeImage("Leaf", middle, {0, 0}, {100, 100});

    Tap(Centre);
    // Leaf is hit but handles no clicks, so the click goes to Middle and stops there, without
    // reaching Outer.
    EXPECT_EQ(Log(), (std::vector<std::string> {"Middle.Click"}));

    Log().clear();
    // A disabled handler is passed over and the search goes on up the tree.
    middle->GetComponent<ClickOnly>()->SetEnabled(false);
    Tap(Centre);
    EXPECT_EQ(Log(), (std::vector<std::string> {"Outer.Click"}));
}

TEST_F(EventSystemTest, PressSequenceAndClickOnlyWhenReleasedOverThePressedObject)
{
    MakeImage("A", canvasObject, {-100, 0}, {100, 100})->gameObject().AddComponent<PointerSpy>();
    MakeImage("B", canvasObject, {100, 0}, {100, 100})->gameObject().AddComponent<PointerSpy>();

    Tap(Centre + Vector2(-100, 0));
    EXPECT_EQ(Log(), (std::vector<std::string> {"A.Enter", "A.Down", "A.InitDrag", "A.Up", "A.Click"}));

    Log().clear();
    // The pointer still rests on A after the tap, so no second Enter is expected. Down and Up are
    // both injected before one Frame, which must handle them in order.
    Input::InjectPointer(PointerAction::Down, Centre + Vector2(-100, 0));
    Input::InjectPointer(PointerAction::Up, Centre + Vector2(100, 0));
    Frame();
    // Up goes to A, the pressed object, although the release is over B, and no Click follows.
    EXPECT_EQ(Log(), (std::vector<std::string> {"A.Down", "A.InitDrag", "A.Up", "A.Exit", "B.Enter"}));
}

TEST_F(EventSystemTest, FullDragSequenceEndsWithDropOnTheTargetUnderThePointer)
{
    GameObject* list = &MakeImage("List", canvasObject, {-150, 0}, {200, 400})->gameObject();
    list->AddComponent<DragOnly>();
    // Item covers the point of the press but has no drag handler, so List is the one dragged; the
    // drag also costs Item its click.
    GameObject* item = &MakeImage("Item", list, {0, 0}, {200, 100})->gameObject();
    item->AddComponent<ClickOnly>();
    MakeImage("Bin", canvasObject, {150, 0}, {200, 200})->gameObject().AddComponent<DropOnly>();

    // Three moves of 100 each give three Drag calls, the first of them right after BeginDrag.
    HeadlessEngine::DragAlong(Centre + Vector2(-150, 0), Centre + Vector2(150, 0), 3);
    Frame();
    // Drop comes before EndDrag, so the target is told while the drag is still open.
    EXPECT_EQ(Log(),
        (std::vector<std::string> {
            "List.BeginDrag", "List.Drag", "List.Drag", "List.Drag", "Bin.Drop from List", "List.EndDrag"}));
}

TEST_F(EventSystemTest, SmallMovesBelowTheThresholdStillClick)
{
    GameObject* list = &MakeImage("List", canvasObject, {0, 0}, {300, 300})->gameObject();
    list->AddComponent<DragOnly>();
    list->AddComponent<ClickOnly>();
    // The moves add up to (4, 3), a distance of 5, which is too short to start a drag and so
    // leaves the click intact.
    HeadlessEngine::DragAlong(Centre, Centre + Vector2(4, 3), 2);
    Frame();
    EXPECT_EQ(Log(), (std::vector<std::string> {"List.Click"}));
}

TEST_F(EventSystemTest, EventTriggerBindsPointerEventsToListeners)
{
    auto* trigger = MakeImage("Pad", canvasObject, {0, 0}, {300, 300})->gameObject().AddComponent<EventTrigger>();
    std::vector<Vector2> points;
    for (EventTrigger::Type type :
        {EventTrigger::Type::PointerDown, EventTrigger::Type::Drag, EventTrigger::Type::PointerUp})
        trigger->On(type).Add([&points](PointerEventData& data) { points.push_back(data.position); });
    HeadlessEngine::DragAlong(Centre, Centre + Vector2(0, 40), 2);
    Frame();
    // Down at the centre, drags at 20 and 40, since 40 is covered in 2 moves, and Up at 40 make
    // four points.
    EXPECT_EQ(points,
        (std::vector<Vector2> {Centre, Centre + Vector2(0, 20), Centre + Vector2(0, 40), Centre + Vector2(0, 40)}));
}

TEST_F(EventSystemTest, ButtonCallsListenersInOrderOnlyWhileInteractable)
{
    auto* button = MakeImage("OK", canvasObject, {0, 0}, {200, 80})->gameObject().AddComponent<Button>();
    for (const char* listener : {"first", "second", "third"})
        button->onClick.Add([listener] { Log().push_back(listener); });

    Tap(Centre);
    EXPECT_EQ(Log(), (std::vector<std::string> {"first", "second", "third"}));

    Log().clear();
    button->SetInteractable(false);
    Tap(Centre);
    button->SetInteractable(true);
    // The button's own flag is on again, so this tap tests the group alone: a CanvasGroup on an
    // ancestor is enough to block clicks.
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap(Centre);
    EXPECT_TRUE(Log().empty());

    group->SetInteractable(true);
    Tap(Centre);
    EXPECT_EQ(Log().size(), 3u);
}

TEST_F(EventSystemTest, ButtonTintsTheTargetGraphicByState)
{
    Image* body = MakeImage("OK", canvasObject, {0, 0}, {200, 80});
    auto* button = body->gameObject().AddComponent<Button>();
    ColorBlock colors;
    colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
    colors.disabledColor = Color(1, 1, 1, 0.25f);
    // Without a fade the tint changes at once; otherwise the checks could read a colour on its
    // way.
    colors.fadeDuration = 0;
    button->SetColors(colors);

    Input::InjectPointer(PointerAction::Down, Centre);
    Frame();
    EXPECT_EQ(body->tint(), colors.pressedColor);
    Input::InjectPointer(PointerAction::Up, Centre);
    Frame();
    // The pointer still rests on the button after the release, so it returns to highlighted, not
    // to normal.
    EXPECT_EQ(body->tint(), colors.highlightedColor);
    button->SetInteractable(false);
    // Checked without a frame in between, so SetInteractable itself must apply the tint.
    EXPECT_EQ(body->tint(), colors.disabledColor);

    button->SetInteractable(true);
    button->SetTransition(Selectable::Transition::SpriteSwap);
    SpriteState sprites;
    sprites.pressedSprite = std::make_shared<Sprite>("pressed", nullptr);
    button->SetSpriteState(sprites);
    Input::InjectPointer(PointerAction::Down, Centre);
    Frame();
    EXPECT_EQ(body->overrideSprite(), sprites.pressedSprite);
    Input::InjectPointer(PointerAction::Up, Centre);
    Frame();
    // No sprite was set for the state after the release, so the image's own sprite shows again.
    EXPECT_EQ(body->overrideSprite(), body->sprite());
}

} // namespace
