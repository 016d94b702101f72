// The pointer relay hands a touch on its overlay to the nearest cell under the finger that handles it.
#include "Controllers/Commons/UI/EventTriggerRaycastController.h"
#include "Core/GameObject.h"
#include "Input/EventSystem.h"
#include "UI/Canvas.h"
#include "UI/CanvasScaler.h"
#include "UI/GraphicRaycaster.h"
#include "UI/Image.h"
#include "UI/UISystem.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

// Shared by the cells of every test, so SetUp empties it; a test that taps twice clears it in
// between.
std::vector<std::string> events;

// Each call is noted with the name of its object, so the list shows both who was reached and in
// which order. A tap without movement leaves no drag entry.
class Cell : public CustomBehaviour, public IEventTriggerRaycastHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override { events.push_back(gameObject().name() + " down"); }
    void OnPointerUp(engine::PointerEventData&) override { events.push_back(gameObject().name() + " up"); }
    void OnDrag() override { events.push_back(gameObject().name() + " drag"); }
};

class Plain : public CustomBehaviour {};

// At 200 by 200, images whose positions are 300 apart do not overlap, so a tap meets one group at
// a time.
engine::GameObject* MakeImage(const std::string& name, engine::GameObject* parent, engine::Vector2 position)
{
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().SetAnchoredPosition(position);
    object->transform().SetSizeDelta({200, 200});
    object->AddComponent<engine::Image>();
    return object;
}

class EventTriggerRaycastControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        events.clear();
        world.BootToTitle();
        engine::GameObject* canvas = engine::GameObject::Create("RelayCanvas");
        canvas->AddComponent<engine::Canvas>()->SetSortingOrder(50);
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        // Later siblings lie on top: Upper covers Lower at the same place, and Decor covers Under.
        MakeImage("Lower", canvas, {0, 0})->AddComponent<Cell>();
        MakeImage("Upper", canvas, {0, 0})->AddComponent<Cell>();
        MakeImage("Lone", canvas, {0, 300})->AddComponent<Cell>();
        MakeImage("Under", canvas, {0, -300})->AddComponent<Cell>();
        MakeImage("Decor", canvas, {0, -300})->AddComponent<Plain>(); // nearer than Under, no handler
        // The relay comes last and fills the 640 by 1136 screen, so it takes each touch before the
        // cells do. Its Image is what the raycast hits.
        engine::GameObject* relay = engine::GameObject::Create("Relay", canvas);
        relay->transform().SetSizeDelta({640, 1136});
        relay->AddComponent<engine::Image>();
        controller = relay->AddComponent<EventTriggerRaycastController>();
        world.Frames(1);
    }
    // The event system is shared between tests; the reset keeps pointer state from passing into
    // the next one.
    void TearDown() override { engine::EventSystem::current().Reset(); }

    void TapAt(engine::Vector2 offset)
    {
        // Offsets count from the screen's centre, (320, 568): {0, 300} taps at (320, 868).
        engine::HeadlessEngine::TapAt(engine::Vector2 {320, 568} + offset);
        world.Frames(1);
    }

    GameWorld world;
    EventTriggerRaycastController* controller = nullptr;
};

TEST_F(EventTriggerRaycastControllerTest, TouchReachesOnlyTheNearestHandler)
{
    ASSERT_NE(controller->graphicRaycaster, nullptr) << "found in the parents";
    TapAt({0, 0});
    // Lower handles touches too and lies under the same finger, but gets neither call.
    EXPECT_EQ(events, (std::vector<std::string> {"Upper down", "Upper up"}));

    events.clear();
    TapAt({0, 300});
    EXPECT_EQ(events, (std::vector<std::string> {"Lone down", "Lone up"}));
}

TEST_F(EventTriggerRaycastControllerTest, HitsWithoutAHandlerAreSkippedAndEmptySpaceIsIgnored)
{
    // Decor is hit first but has no handler, so the search goes on to Under behind it.
    TapAt({0, -300});
    EXPECT_EQ(events, (std::vector<std::string> {"Under down", "Under up"}));
    events.clear();
    // This is (570, 1018), inside the relay but beside the images, so the touch finds no cell to
    // go to.
    TapAt({250, 450});
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace game::test
