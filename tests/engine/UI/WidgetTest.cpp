/*
 * Drives toggles, scroll views, a slider, a dropdown and a layout group, mostly through simulated
 * taps and drags, and checks their state, callbacks and geometry. Pointer positions are screen
 * points given relative to the centre of a 640 x 1136 screen. Drags run in four steps, and a view
 * starts to follow only from the first step past the threshold, so it moves by three quarters of
 * the way the pointer goes. The last part nests one scroll view in another and checks that each
 * swipe moves only the view that can use it.
 */
#include "engine/UiFixture.h"

#include "Input/PointerEventData.h"
#include "UI/ContentSizeFitter.h"
#include "UI/Dropdown.h"
#include "UI/LayoutElement.h"
#include "UI/RectMask2D.h"
#include "UI/ScrollRect.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "UI/ToggleGroup.h"
#include "UI/VerticalLayoutGroup.h"

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr Vector2 Centre {320, 568};

class WidgetTest : public uitest::UiFixture {};

TEST_F(WidgetTest, ToggleGroupKeepsOneOnAndSwitchesTheOthersOffFirst)
{
    auto* group = canvasObject->AddComponent<ToggleGroup>();
    std::vector<std::string> log;
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* toggle = MakeImage("T" + std::to_string(i), canvasObject, {-200.0f + 200.0f * i, 0}, {100, 100})
                           ->gameObject()
                           .AddComponent<Toggle>();
        toggle->SetGroup(group);
        // The index is captured by value because the callback outlives the loop variable; the log
        // is captured by reference and has to outlive the taps.
        toggle->onValueChanged.Add([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? " on" : " off")); });
        toggles.push_back(toggle);
    }
    toggles[0]->SetIsOn(true);
    // Switching the first toggle on reported itself; clearing leaves only what the taps cause.
    log.clear();

    Tap(Centre + Vector2(200, 0));
    EXPECT_EQ(log, (std::vector<std::string> {"0 off", "2 on"}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*> {toggles[2]});

    log.clear();
    Tap(Centre + Vector2(200, 0)); // the only one on cannot be switched off; it reports itself on again
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(log, (std::vector<std::string> {"2 on"}));

    log.clear();
    group->SetAllowSwitchOff(true);
    Tap(Centre + Vector2(200, 0));
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, (std::vector<std::string> {"2 off"}));

    log.clear();
    // Setting without notice silences the callbacks but not the group's rule: the second call
    // switches toggle 2 off again, and only toggle 1 stays on.
    toggles[2]->SetIsOnWithoutNotify(true);
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*> {toggles[1]});
}

class ScrollRectTest : public uitest::UiFixture {
protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override
    {
        UiFixture::SetUp();
        Image* view = MakeImage("View", canvasObject, {0, 0}, {300, 400});
        view->gameObject().AddComponent<RectMask2D>();
        scroll = view->gameObject().AddComponent<ScrollRect>();
        GameObject* list = MakeRect("Content", &view->gameObject(), {0, 0}, {300, 1000});
        content = &list->transform();
        // Anchored and pivoted at the top, the content has y = 0 at the start of the list and y =
        // 1000 - 400 = 600 at its end.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        // The anchors now stretch across the view, so the width delta has to be 0 for the content
        // to be as wide as the view.
        content->SetSizeDelta({0, 1000});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        // Without inertia the content stays where a drag leaves it, so positions can be worked out
        // exactly.
        scroll->SetInertia(false);
        Frame();
    }

    void Drag(float dy)
    {
        HeadlessEngine::DragAlong(Centre, Centre + Vector2(0, dy), 4);
        Frame();
    }
};

TEST_F(ScrollRectTest, DragMovesTheContentAlongEnabledDirectionsOnly)
{
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    std::vector<Vector2> reported;
    scroll->onValueChanged.Add([&](Vector2 p) { reported.push_back(p); });
    HeadlessEngine::DragAlong(Centre, Centre + Vector2(80, 150), 4);
    Frame();
    // The drag begins at the first step past the threshold (37.5 up) and follows the pointer from there.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
    EXPECT_NEAR(content->anchoredPosition().y, 150 - 37.5f, 0.01f);
    ASSERT_FALSE(reported.empty());
    // The normalized position is 1 at the top and 0 at the bottom, so moving 112.5 of the 600
    // units gives 0.8125.
    EXPECT_NEAR(reported.back().y, 1 - 112.5f / 600.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtBothEnds)
{
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag(-200);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
    // Even without the first step of 225 the pointer pulls the content by 675, which is past the
    // end at 600.
    Drag(900);
    EXPECT_NEAR(content->anchoredPosition().y, 600, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(ScrollRectTest, ElasticContentOvershootsThenSpringsBack)
{
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    Drag(-200);
    const float overshoot = content->anchoredPosition().y;
    EXPECT_LT(overshoot, 0);
    EXPECT_GT(overshoot, -200); // rubber-banded, not followed one to one
    // Inertia is off in this fixture, so the way back comes from the elastic movement and not from
    // a glide.
    headless.RunForRealtime(1.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
    // It comes to rest: no frame moves it by a fraction of a pixel for ever.
    headless.RunForRealtime(1.0f);
    const float rest = content->anchoredPosition().y;
    Frame(10);
    EXPECT_EQ(content->anchoredPosition().y, rest);
}

TEST_F(ScrollRectTest, InertiaGlidesAfterReleaseAndSlowsDown)
{
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(true);
    // The pointer is driven by hand with one move of 30 units a frame, which gives the content a
    // steady speed at the moment of release.
    Input::InjectPointer(PointerAction::Down, Centre);
    Frame();
    for (int i = 1; i <= 4; ++i) {
        Input::InjectPointer(PointerAction::Move, Centre + Vector2(0, 30.0f * i));
        Frame();
    }
    Input::InjectPointer(PointerAction::Up, Centre + Vector2(0, 120));
    Frame();
    const float atRelease = content->anchoredPosition().y;
    Frame(5);
    const float later = content->anchoredPosition().y;
    EXPECT_GT(later, atRelease);
    Frame(5);
    // Equal spans of five frames are compared, so a shorter second distance means that the glide
    // is slowing down.
    EXPECT_LT(content->anchoredPosition().y - later, later - atRelease);
}

TEST_F(WidgetTest, SliderFollowsThePointerAndDrivesItsFill)
{
    GameObject* area = MakeRect("Slider", canvasObject, {0, 0}, {400, 40});
    auto* slider = area->AddComponent<Slider>();
    GameObject* fill = MakeRect("Fill", area, {0, 0}, {0, 0});
    // This image covers the same area as the slider and is what the tap lands on; the slider
    // itself sits on the parent.
    MakeImage("Hit", area, {0, 0}, {400, 40});
    slider->SetFillRect(&fill->transform());
    float reported = -1;
    slider->onValueChanged.Add([&](float v) { reported = v; });

    Tap(Centre + Vector2(100, 0));
    // The area reaches from -200 to 200 around the centre, so a tap at 100 lies 300 / 400 = 0.75
    // along it.
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    EXPECT_NEAR(reported, 0.75f, 1e-4f);
    // The fill grows by its right anchor, so it needs no size of its own.
    EXPECT_NEAR(fill->transform().anchorMax().x, 0.75f, 1e-4f);

    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    // Whole numbers round 3.4 to 3, and the next value, 42, is held at the maximum of 10.
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value(), 3);
    slider->SetValue(42);
    EXPECT_EQ(slider->value(), 10);
}

TEST_F(WidgetTest, DropdownListsItsOptionsAndReportsTheChoice)
{
    GameObject* box = &MakeImage("Dropdown", canvasObject, {0, 200}, {400, 60})->gameObject();
    auto* dropdown = box->AddComponent<Dropdown>();
    auto* caption = MakeRect("Caption", box, {0, 0}, {400, 60})->AddComponent<Text>();
    caption->SetColor(Color(0.1f, 0.2f, 0.3f, 1));
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions({u"四字熟語", u"難読漢字", u"家紋"});
    std::vector<int> chosen;
    dropdown->onValueChanged.Add([&](int value) { chosen.push_back(value); });
    EXPECT_EQ(caption->text(), u"四字熟語");

    Tap(Centre + Vector2(0, 200));
    ASSERT_TRUE(dropdown->IsExpanded());
    // Items are numbered from 0, so this is the third option and the callback has to report 2.
    GameObject* item = GameObject::Find("Item 2");
    ASSERT_NE(item, nullptr);
    const Text* label = item->transform().GetChild(0)->gameObject().GetComponent<Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->color(), caption->color()); // rows are written like the caption
    // The box is centred at 768 and 60 high, so its lower edge is at 738. The centre of the third
    // row lies two and a half rows below that, at 588.
    EXPECT_NEAR(HeadlessEngine::ScreenCentre(*item).y, 568 + 200 - 30 - 2.5f * 60, 0.01f); // third row under the box
    Tap(HeadlessEngine::ScreenCentre(*item));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(chosen, std::vector<int> {2});
    EXPECT_EQ(caption->text(), u"家紋");

    Tap(Centre + Vector2(0, 200));
    Tap(Centre + Vector2(0, -400)); // outside the list: closes, nothing chosen
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(chosen, std::vector<int> {2});
    // Destroyed objects go at the end of a frame, so one is run before the search for the list.
    Frame();
    EXPECT_EQ(GameObject::Find("Dropdown List"), nullptr);
}

TEST_F(WidgetTest, VerticalLayoutStacksChildrenAndTheFitterSizesTheList)
{
    GameObject* list = MakeRect("List", canvasObject, {0, 0}, {300, 0});
    list->transform().SetPivot({0.5f, 1});
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom: the sides take 20 off the width of 300, which leaves 280 for each
    // row.
    layout->SetPadding(RectOffset {10, 10, 20, 5});
    layout->SetSpacing(8);
    layout->SetChildControlHeight(true);
    layout->SetChildControlWidth(true);
    layout->SetChildForceExpandHeight(false);
    list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (float height : {40.0f, 60.0f, 30.0f}) {
        GameObject* row = MakeRect("Row", list, {0, 0}, {0, 0});
        row->AddComponent<LayoutElement>()->SetPreferredHeight(height);
    }
    // An inactive child must take neither height nor spacing; counted in, its 500 units would
    // change the total below.
    MakeRect("Hidden", list, {0, 0}, {0, 500})->SetActive(false);
    UISystem::LayoutAll();

    EXPECT_FLOAT_EQ(list->transform().rect().height, 20 + 40 + 8 + 60 + 8 + 30 + 5);
    // Each top is the one before it less the row's height and the spacing: -20 - 40 - 8 = -68,
    // then -68 - 60 - 8 = -136.
    const float tops[] = {-20, -68, -136};
    for (int i = 0; i < 3; ++i) {
        const RectTransform& row = *list->transform().GetChild(i);
        // The position is that of the pivot; adding yMax gives the top edge wherever the pivot
        // lies.
        EXPECT_FLOAT_EQ(row.anchoredPosition().y + row.rect().yMax(), tops[i]) << i;
        EXPECT_FLOAT_EQ(row.rect().width, 280) << i; // force-expanded across the padded width
    }
}

} // namespace

namespace {

// A scroll view that hands drags it cannot use to the scroll views around it, as nested lists do.
class NestedScroll : public ScrollRect {
public:
    void OnBeginDrag(PointerEventData& data) override
    {
        const bool sideways = std::abs(data.delta.x) > std::abs(data.delta.y);
        // The choice is made once, at the start of the drag, and kept until its end, so a swipe
        // that bends on the way does not change views. Equal movement on both axes counts as
        // vertical.
        routeToParent = (!horizontal() && sideways) || (!vertical() && !sideways);
        if (routeToParent)
            ForParents([&](ScrollRect& parent) { parent.OnBeginDrag(data); });
        else
            ScrollRect::OnBeginDrag(data);
    }
    void OnDrag(PointerEventData& data) override
    {
        if (routeToParent)
            ForParents([&](ScrollRect& parent) { parent.OnDrag(data); });
        else
            ScrollRect::OnDrag(data);
    }
    void OnEndDrag(PointerEventData& data) override
    {
        if (routeToParent)
            ForParents([&](ScrollRect& parent) { parent.OnEndDrag(data); });
        else
            ScrollRect::OnEndDrag(data);
        // Cleared only after the end has been passed on, as the branch above still depends on it.
        routeToParent = false;
    }

private:
    template <class Action>
    void ForParents(Action action)
    {
        // The climb starts at the parent, so this view is never handed its own drag. It goes on to
        // the root and calls the scroll views on each ancestor, not just the nearest.
        for (RectTransform* node = transform().parent(); node != nullptr; node = node->parent())
            for (ScrollRect* parent : node->gameObject().GetComponents<ScrollRect>())
                action(*parent);
    }
    bool routeToParent = false;
};

class NestedScrollTest : public uitest::UiFixture {
protected:
    RectTransform* pages = nullptr;
    RectTransform* rows = nullptr;

    void SetUp() override
    {
        UiFixture::SetUp();
        Image* outerView = MakeImage("Pager", canvasObject, {0, 0}, {400, 400});
        auto* outer = outerView->gameObject().AddComponent<ScrollRect>();
        // The pages are 800 wide in a view of 400, so x = 200 lines up their left edges and leaves
        // room to move left.
        pages = &MakeRect("Pages", &outerView->gameObject(), {200, 0}, {800, 400})->transform();
        outer->SetContent(pages);
        outer->SetVertical(false);
        outer->SetInertia(false);
        outer->SetMovementType(ScrollRect::MovementType::Clamped);

        // The list covers the whole pager and is its child, so every swipe in the test reaches the
        // list first.
        Image* innerView = MakeImage("List", &outerView->gameObject(), {0, 0}, {400, 400});
        auto* inner = innerView->gameObject().AddComponent<NestedScroll>();
        // With 1200 units of rows in a view of 400, y = -400 lines up the top edges.
        rows = &MakeRect("Rows", &innerView->gameObject(), {0, -400}, {400, 1200})->transform();
        inner->SetContent(rows);
        inner->SetHorizontal(false);
        inner->SetInertia(false);
        inner->SetMovementType(ScrollRect::MovementType::Clamped);
        Frame();
    }
};

TEST_F(NestedScrollTest, SidewaysSwipesMoveTheOuterViewAndUpwardSwipesTheList)
{
    HeadlessEngine::DragAlong(Centre, Centre + Vector2(-120, 0), 4);
    Frame();
    // Four steps of 30 with the first spent on the threshold leave 90, so the pages go from 200 to
    // 110.
    EXPECT_NEAR(pages->anchoredPosition().x, 200 - 90, 0.01f); // followed from the first step past the threshold
    EXPECT_NEAR(rows->anchoredPosition().y, -400, 0.01f);

    HeadlessEngine::DragAlong(Centre, Centre + Vector2(0, 120), 4);
    Frame();
    // The second swipe suits the list, which keeps it, so the pages stay at the 110 reached
    // before.
    EXPECT_NEAR(rows->anchoredPosition().y, -400 + 90, 0.01f);
    EXPECT_NEAR(pages->anchoredPosition().x, 110, 0.01f);
}

} // namespace
