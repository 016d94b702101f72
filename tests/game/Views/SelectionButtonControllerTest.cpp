// The choice buttons under real pointer events: colours by state, the press and drag flags, the
// disabled button, the mark; the drag form's question-cell hits and its release callback.
#include "Views/SelectionButtonController.h"
#include "Core/Template.h"
#include "Input/Input.h"
#include "Input/PointerSample.h"
#include "UI/RectTrigger.h"
#include "Views/DragButtonController.h"
#include "engine/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

using engine::Color;

// The three tables are indexed by State. All nine colours differ, so a colour taken from the wrong
// state or the wrong part is noticed.
const Color Fill[3] = {{0.9f, 0.9f, 0.9f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.2f, 0.2f, 0.2f, 1}}; // normal press disable
const Color Edge[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
const Color Label[3] = {{0.1f, 0, 0, 1}, {0, 0.1f, 0, 1}, {0, 0, 0.1f, 1}};
// The order must match the entries of the tables above, as the values serve directly as indexes.
enum State { Normal, Press, Disable };

// One fixture serves both controllers: it builds the button, sends pointer events and compares
// colours and flags. Any type used here needs the same public fields and state methods.
template <class Controller>
class ButtonTest : public uitest::UiFixture {
protected:
    // A choice button built the way a scene builds it: shape, label and mark set before it wakes.
    Controller* MakeButton(const std::string& name, engine::Vector2 position, bool withShape = true)
    {
        const engine::Template prefab(name, [withShape](engine::GameObject& root) {
            root.transform().SetSizeDelta({200, 80});
            auto* button = root.AddComponent<Controller>();
            // The release callback reports this number, which the drag test expects.
            button->buttonIndex = 3;
            if (withShape)
                button->buttonShape = root.AddComponent<engine::Shape>();
            else
                root.AddComponent<engine::Image>();
            engine::GameObject* label = engine::GameObject::Create("Label", &root);
            button->buttonText = label->AddComponent<engine::Text>();
            // The label, like the mark below, takes no pointer hits, so events go to the root that
            // carries the controller.
            button->buttonText->SetRaycastTarget(false);
            engine::GameObject* mark = engine::GameObject::Create("Mark", &root);
            mark->AddComponent<engine::Image>()->SetRaycastTarget(false);
            button->overrideImageObject = mark;
            button->normalColor = Fill[Normal];
            button->pressColor = Fill[Press];
            button->disableColor = Fill[Disable];
            button->outlineNormalColor = Edge[Normal];
            button->outlinePressColor = Edge[Press];
            button->outlineDisableColor = Edge[Disable];
            button->textNormalColor = Label[Normal];
            button->textPressColor = Label[Press];
            button->textDisableColor = Label[Disable];
        });
        auto* button = engine::Object::Instantiate<Controller>(prefab, &canvasObject->transform());
        button->transform().SetAnchoredPosition(position);
        // A frame passes before the button is handed out, so its start-up work, such as hiding the
        // mark, is done when the test looks.
        Frame();
        return button;
    }

    void Pointer(engine::PointerAction action, engine::Vector2 point)
    {
        // The event is only queued here; the frame that follows delivers it, so flags and colours
        // can be checked as soon as this returns.
        engine::Input::InjectPointer(action, point);
        Frame();
    }
    static engine::Vector2 Centre(const Controller* button)
    {
        return engine::HeadlessEngine::ScreenCentre(button->gameObject());
    }
    // A point clear of the buttons, used to make the pointer leave them.
    static constexpr engine::Vector2 Away {600, 1100};

    static void ExpectColours(Controller* button, State state, const std::string& what)
    {
        // Needs a button built with a shape, since the shape is read without a check.
        EXPECT_EQ(button->buttonShape->fillColor(), Fill[state]) << what;
        EXPECT_EQ(button->buttonShape->outlineColor(), Edge[state]) << what;
        EXPECT_EQ(button->buttonText->color(), Label[state]) << what;
    }
    static void ExpectFlags(Controller* button, bool pressed, bool dragging, const std::string& what)
    {
        // The two flags are compared separately because they can end at different events.
        EXPECT_EQ(button->IsPressed(), pressed) << what;
        EXPECT_EQ(button->IsDragging(), dragging) << what;
    }
};

using SelectionButtonTest = ButtonTest<SelectionButtonController>;
using DragButtonTest = ButtonTest<DragButtonController>;

TEST_F(SelectionButtonTest, PressLastsUntilUpAndDraggingUntilThePointerLeaves)
{
    SelectionButtonController* button = MakeButton("Choice", {0, 0});
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_FALSE(button->overrideImageObject->activeSelf()) << "mark hidden at start";
    Pointer(engine::PointerAction::Down, Centre(button));
    ExpectFlags(button, true, true, "down");
    ExpectColours(button, Press, "down");
    // The release ends the press and restores the colours, but the pointer is still over the
    // button, so dragging stays set until the move away.
    Pointer(engine::PointerAction::Up, Centre(button));
    ExpectFlags(button, false, true, "up inside");
    ExpectColours(button, Normal, "up inside");
    Pointer(engine::PointerAction::Move, Away);
    ExpectFlags(button, false, false, "left");

    Pointer(engine::PointerAction::Down, Centre(button));
    // Leaving with the pointer held ends both at once, without waiting for the release.
    Pointer(engine::PointerAction::Move, Away);
    ExpectFlags(button, false, false, "left while held");
    ExpectColours(button, Normal, "left while held");
}

TEST_F(SelectionButtonTest, ADisabledButtonIgnoresPressesAndKeepsItsDisabledColours)
{
    SelectionButtonController* button = MakeButton("Choice", {0, 0});
    Pointer(engine::PointerAction::Down, Centre(button));
    // Disabling has to clear the flags at once; the release arrives only later, and must not bring
    // the normal colours back.
    button->changeButtonEnabled(false);
    ExpectFlags(button, false, false, "disabled while held");
    ExpectColours(button, Disable, "disabled");
    Pointer(engine::PointerAction::Up, Centre(button));
    Pointer(engine::PointerAction::Down, Centre(button));
    ExpectFlags(button, false, false, "pressed while disabled");
    ExpectColours(button, Disable, "pressed while disabled");
    // The pointer is let go before enabling, so the button comes back with no press in progress.
    Pointer(engine::PointerAction::Up, Centre(button));
    button->changeButtonEnabled(true);
    ExpectColours(button, Normal, "enabled again");
}

TEST_F(SelectionButtonTest, TheMarkShowsOnRequestAndAButtonWithoutShapeSetsNoColours)
{
    SelectionButtonController* button = MakeButton("Choice", {0, 0});
    auto sprite = std::make_shared<engine::Sprite>("batsu", nullptr);
    button->ChangeButtonOverrideImageVisible(true);
    button->SetButtonOverrideImageSprite(sprite);
    EXPECT_TRUE(button->overrideImageObject->activeSelf());
    // This compares shared pointers, so the image must hold the very sprite it was given.
    EXPECT_EQ(button->overrideImageObject->GetComponent<engine::Image>()->sprite(), sprite);

    // Placed 200 lower, so the two 80-high buttons do not overlap and the press reaches this one.
    SelectionButtonController* plain = MakeButton("Plain", {0, -200}, false);
    const Color before = plain->buttonText->color();
    Pointer(engine::PointerAction::Down, Centre(plain));
    EXPECT_TRUE(plain->IsPressed());
    plain->changeButtonEnabled(false);
    // Neither the press nor the disabling may recolour the label when there is no shape, though
    // the press flag still works.
    EXPECT_EQ(plain->buttonText->color(), before);
}

TEST_F(DragButtonTest, ReleaseReportsTheButtonToALiveOwnerOnly)
{
    DragButtonController* button = MakeButton("Drag", {0, 0});
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    // The image serves only as a component whose lifetime the callback is tied to; its look plays
    // no part.
    auto* owner = screen->AddComponent<engine::Image>();
    std::vector<int> released;
    button->SetSelectionButtonUpCallback(*owner, [&released](int index) { released.push_back(index); });

    Pointer(engine::PointerAction::Down, Centre(button));
    ExpectFlags(button, true, false, "down: pressed, the screen sets dragging");
    ExpectColours(button, Press, "down");
    Pointer(engine::PointerAction::Up, Centre(button));
    EXPECT_EQ(released, std::vector<int> {3});
    ExpectColours(button, Normal, "up");

    Pointer(engine::PointerAction::Down, Centre(button));
    // Leaving ends the press, and the release then arrives at a disabled button, so the count
    // stays at one.
    Pointer(engine::PointerAction::Move, Away);
    EXPECT_FALSE(button->IsPressed()) << "left while held";
    button->changeButtonEnabled(false);
    Pointer(engine::PointerAction::Up, Away);
    EXPECT_EQ(released.size(), 1u) << "disabled: no release";

    button->changeButtonEnabled(true);
    engine::Destroy(screen);
    // Destruction takes effect at the end of a frame; without this one the owner would still be
    // alive at the next release.
    Frame();
    Pointer(engine::PointerAction::Down, Centre(button));
    Pointer(engine::PointerAction::Up, Centre(button));
    EXPECT_EQ(released.size(), 1u) << "owner gone: no call";
}

TEST_F(DragButtonTest, TheHitCellFollowsTheDragAcrossQuestionCells)
{
    for (const char* name : {"QuestionMask_2", "QuestionMask_3", "Panel"}) {
        // The cells are 200 wide and centred at 0, 250 and 500, leaving gaps of 50. The third has
        // a trigger too, but its name is not that of a question cell.
        const float x = std::string(name) == "QuestionMask_2" ? 0 : std::string(name) == "QuestionMask_3" ? 250 : 500;
        MakeRect(name, canvasObject, {x, 300}, {200, 80})->AddComponent<engine::RectTrigger>();
    }
    DragButtonController* button = MakeButton("Drag", {-300, 300});
    button->gameObject().AddComponent<engine::RectTrigger>();
    Frame();
    // The button now overlaps a cell but is not being dragged, so no hit may be noted.
    button->transform().SetAnchoredPosition({0, 300});
    Frame();
    EXPECT_EQ(button->HitQuestionMojiNumber(), -1) << "not dragging";
    // Moved out again, so that the drag below starts without touching a cell.
    button->transform().SetAnchoredPosition({-300, 300});
    Frame();

    // This form does not set the flag on a press; the screen does, and here the test takes its
    // place.
    button->SetIsDragging(true);
    // At 125 the button covers 25 to 225 and touches both cells, and the newly entered one, index
    // 2, wins. At 500 it touches only the panel, giving -1. At 350 it overlaps the panel and the
    // cell again, and the panel does not hide the hit.
    const std::pair<float, int> path[] = {{0, 1}, {125, 2}, {250, 2}, {500, -1}, {350, 2}, {250, 2}, {-300, -1}};
    for (const auto& [x, hit] : path) {
        button->transform().SetAnchoredPosition({x, 300});
        Frame();
        EXPECT_EQ(button->HitQuestionMojiNumber(), hit) << "at x " << x;
    }
}

TEST(DragButtonControllerTest, QuestionCellNamesGiveTheirIndex)
{
    // Numbers 1 to 4 in the name give indexes 0 to 3. Numbers outside that range and a name in the
    // wrong case give -1, the same value as no hit.
    const std::pair<const char*, int> cases[] = {{"QuestionMask_1", 0}, {"QuestionMask_2", 1}, {"QuestionMask_3", 2},
        {"QuestionMask_4", 3}, {"QuestionMask_5", -1}, {"QuestionMask_0", -1}, {"questionmask_1", -1}, {"", -1}};
    for (const auto& [name, index] : cases)
        EXPECT_EQ(DragButtonController::GetQuestionMaskIndex(name), index) << name;
}

} // namespace
} // namespace game::test
