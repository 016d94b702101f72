/*
 * Checks a scrolling list that reuses its row objects, the passing of drags from a nested scroll
 * view to its parent, and a paged view that snaps to pages. For the list, a fixture builds the
 * view, the row prototype and a setup that records each update; one engine step then starts it,
 * and tests move the content and recycle by hand. Row indexes, row positions and object counts are
 * compared with the scroll distance. The drag and paging tests call the handlers with made-up
 * pointer events and let headless time run, so waits and snaps are observed at chosen moments.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Input/EventHandlers.h"
#include "Input/PointerEventData.h"
#include "UI/ScrollRect.h"
#include "Views/Scroll/IInfiniteScrollSetup.h"
#include "Views/Scroll/InfiniteScroll.h"
#include "Views/Scroll/NestedScrollRect.h"
#include "Views/Scroll/PositionAdjustNestedScrollRect.h"
#include "game/Data/File/SaveFolderFixture.h"

namespace game::test {
namespace {

// Records every row index it is asked to fill and hides rows outside its data, as a list's setup does.
class RecordingSetup : public engine::Behaviour, public IInfiniteScrollSetup {
public:
    int rowCount = 0;
    // Must be set before the first engine step, because OnPostSetupItems uses it.
    engine::Ref<InfiniteScroll> list;
    // Each entry pairs the row index with the name of the row object that received it, which shows
    // which object was reused.
    std::vector<std::pair<int, std::string>> updates;
    int postSetups = 0;

    void OnPostSetupItems() override
    {
        ++postSetups;
        // The handler is registered with this component as its owner and passes each update on to
        // the recording method.
        list->onUpdateItem.Add(*this, [this](int index, engine::GameObject& item) { OnUpdateItem(index, item); });
    }
    void OnUpdateItem(int itemCount, engine::GameObject& item) override
    {
        // The index is recorded before the range check, so rows outside the data appear in the
        // record too. With one row of data, index 0 shows while -1 and 1 hide.
        updates.emplace_back(itemCount, item.name());
        item.SetActive(itemCount >= 0 && itemCount < rowCount);
    }
};

// Builds a list that has not started yet, so a test can choose its row count before the first
// step.
class InfiniteScrollTest : public SaveFolderFixture {
protected:
    void SetUp() override
    {
        SaveFolderFixture::SetUp();
        view = engine::GameObject::Create("View");
        view->AddComponent<engine::ScrollRect>();
        engine::GameObject* content = engine::GameObject::Create("List", view);
        list = content->AddComponent<InfiniteScroll>();
        setup = content->AddComponent<RecordingSetup>();
        setup->list = list;
        engine::GameObject* prototype = engine::GameObject::Create("Row", content);
        // The prototype and the template below use the same size; its height of 100 becomes the
        // row spacing that all expected positions rest on.
        prototype->transform().SetSizeDelta({600, 100});
        list->itemPrototype = &prototype->transform();
        list->itemTemplate = engine::Template("Row", [](engine::GameObject& row) { row.transform().SetSizeDelta({600, 100}); });
    }

    void Start(int rows)
    {
        // The count comes first, since the step fills the first rows and hides those beyond it.
        setup->rowCount = rows;
        headless.Step(1);
    }
    // Scrolls forward by distance (the content moves up) and runs the recycling.
    void ScrollTo(float distance)
    {
        list->transform().SetAnchoredPosition({0, distance});
        // Recycling is called directly, so the result can be checked without a further step.
        list->Recycle();
    }
    std::vector<float> RowTops() const
    {
        // Rows hang downwards at negative y; the sign is turned so that tops grow with the index.
        // The order is that of the list, first row to last.
        std::vector<float> tops;
        for (const auto& item : list->ItemList())
            tops.push_back(-item->transform().anchoredPosition().y);
        return tops;
    }

    engine::GameObject* view = nullptr;
    InfiniteScroll* list = nullptr;
    RecordingSetup* setup = nullptr;
};

TEST_F(InfiniteScrollTest, StartMakesNineRowsAndReusesTheFirstPastTwoRows)
{
    Start(100);
    ASSERT_EQ(list->ItemList().size(), 9u);
    EXPECT_EQ(setup->updates.size(), 9u);
    EXPECT_EQ(setup->postSetups, 1);
    EXPECT_FALSE(list->itemPrototype->gameObject().activeSelf());
    EXPECT_EQ(RowTops(), (std::vector<float> {0, 100, 200, 300, 400, 500, 600, 700, 800}));
    EXPECT_FLOAT_EQ(list->itemScale(), 100);
    EXPECT_TRUE(view->GetComponent<engine::ScrollRect>()->vertical());
    EXPECT_FALSE(view->GetComponent<engine::ScrollRect>()->horizontal());
    setup->updates.clear();

    ScrollTo(150);
    EXPECT_TRUE(setup->updates.empty()) << "within two rows nothing moves";
    // At 250 the first row lies more than two rows (200) behind, so object "0" moves from top 0 to
    // top 900 and becomes row 9. One row is reused, so the current item is 1.
    ScrollTo(250);
    ASSERT_EQ(setup->updates.size(), 1u);
    EXPECT_EQ(setup->updates[0], (std::pair<int, std::string> {9, "0"}));
    EXPECT_EQ(RowTops().back(), 900);
    EXPECT_EQ(list->CurrentItemNo(), 1);

    setup->updates.clear();
    // Scrolling back undoes this: the last object in order, "0" again, returns to the front as row
    // 0.
    ScrollTo(0);
    ASSERT_EQ(setup->updates.size(), 1u);
    EXPECT_EQ(setup->updates[0], (std::pair<int, std::string> {0, "0"}));
    EXPECT_EQ(RowTops().front(), 0);
}

TEST_F(InfiniteScrollTest, AFastScrollRecyclesSeveralRowsInOrder)
{
    Start(100);
    setup->updates.clear();
    // Rows are reused until the first is at most 200 behind: 650 - 500 = 150, so five move,
    // receiving 9 to 13, and the first top is 500.
    ScrollTo(650);
    std::vector<int> indexes;
    for (const auto& update : setup->updates)
        indexes.push_back(update.first);
    EXPECT_EQ(indexes, (std::vector<int> {9, 10, 11, 12, 13}));
    EXPECT_EQ(RowTops(), (std::vector<float> {500, 600, 700, 800, 900, 1000, 1100, 1200, 1300}));
}

TEST_F(InfiniteScrollTest, ListsOfOneAndOfThousandsKeepTheirRowObjects)
{
    Start(1);
    int shown = 0;
    for (const auto& item : list->ItemList())
        shown += item->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "one row shows, the other eight hide";
    setup->updates.clear();
    // Three rows are moved to the front as -1, -2 and -3. Only the object at top 0 still has data,
    // so it alone may stay visible.
    ScrollTo(-300); // an overscroll above the first row
    ASSERT_FALSE(setup->updates.empty());
    for (const auto& update : setup->updates)
        EXPECT_LT(update.first, 0);
    EXPECT_EQ(list->CurrentItemNo(), -3);
    for (const auto& item : list->ItemList())
        EXPECT_EQ(item->activeSelf(), -item->transform().anchoredPosition().y == 0) << item->name();
}

TEST_F(InfiniteScrollTest, ThousandsOfRowsScrollToTheLastAndBack)
{
    constexpr int rows = 5000;
    Start(rows);
    // This is 499300. Reuse stops at item 4991, where 499300 - 499100 = 200 is no longer more than
    // two rows; its ninth row is 4999, the last.
    const float last = 100.0f * (rows - 7); // a view of seven rows at the end of the list
    // Steps of 37 are smaller than a row, so rows are reused one after another over thousands of
    // calls. All values are whole and small enough for a float to hold exactly, which allows the
    // exact comparisons below.
    for (float y = 0; y <= last; y += 37)
        ScrollTo(y);
    ScrollTo(last);
    EXPECT_EQ(list->ItemList().size(), 9u);
    EXPECT_EQ(list->transform().childCount(), 10) << "nine rows and the template, none made while scrolling";
    EXPECT_EQ(RowTops().back(), 100.0f * (rows - 1)) << "the last row object holds the last row";
    EXPECT_EQ(list->CurrentItemNo(), rows - 9);
    bool lastRowShown = false;
    for (const auto& item : list->ItemList())
        lastRowShown = lastRowShown || (item->activeSelf() && -item->transform().anchoredPosition().y == 100.0f * (rows - 1));
    EXPECT_TRUE(lastRowShown);
    ScrollTo(0);
    EXPECT_EQ(list->CurrentItemNo(), 0);
    EXPECT_EQ(RowTops().front(), 0);
    for (const auto& item : list->ItemList())
        EXPECT_TRUE(item->activeSelf());
}

TEST_F(InfiniteScrollTest, RestartRebuildsTheRowsAndCallsTheSetupAgain)
{
    Start(20);
    // This takes the current item to 5, so the 0 expected after the restart shows a real reset.
    ScrollTo(700);
    list->Restart();
    EXPECT_EQ(list->CurrentItemNo(), 0);
    EXPECT_EQ(setup->postSetups, 2);
    EXPECT_EQ(RowTops().front(), 0);
    EXPECT_EQ(list->ItemList().size(), 9u);
    ScrollTo(0);
    // Destroyed objects leave at the end of a frame, so the children can be counted only after a
    // step.
    headless.Step(1);
    EXPECT_EQ(list->transform().childCount(), 10) << "the old rows are gone";
}

TEST(PositionAdjustNestedScrollRectTest, PageSearchTable)
{
    const std::vector<float> pages {0, -640, -1280};
    struct Case {
        float x;
        int page;
    };
    // Borders lie halfway between pages, 320 from each: -320 still belongs to page 0 and -321 to
    // page 1. Past the last page the same reach holds, so -1600 is page 2, while -1700 matches no
    // page and gives 0.
    for (const Case c : {Case {0, 0}, Case {-320, 0}, Case {-321, 1}, Case {-960, 1}, Case {-961, 2},
             Case {-1600, 2}, Case {-1700, 0}, Case {200, 0}})
        EXPECT_EQ(PositionAdjustNestedScrollRect::PageAt(pages, c.x), c.page) << c.x;
    EXPECT_EQ(PositionAdjustNestedScrollRect::PageAt({-50}, -400), 0) << "a single page has no neighbour to look for";
    EXPECT_EQ(PositionAdjustNestedScrollRect::PageAt({}, 10), 0);
}

// Counts the drags that reach it from a nested scroll view below.
class DragRecorder : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    int begins = 0, drags = 0, ends = 0;
    void OnBeginDrag(engine::PointerEventData&) override { ++begins; }
    void OnDrag(engine::PointerEventData&) override { ++drags; }
    void OnEndDrag(engine::PointerEventData&) override { ++ends; }
};

class NestedScrollRectTest : public SaveFolderFixture {};

TEST_F(NestedScrollRectTest, ADragAcrossTheListGoesToTheViewsAround)
{
    engine::GameObject* outer = engine::GameObject::Create("Pager");
    auto* recorder = outer->AddComponent<DragRecorder>();
    engine::GameObject* inner = engine::GameObject::Create("List", outer);
    auto* nested = inner->AddComponent<NestedScrollRect>();
    nested->SetHorizontal(false);
    engine::PointerEventData swipe;
    // Wider than high, so the drag counts as across the list, which does not scroll sideways. The
    // choice made at the beginning holds until the end of the drag, and the parent gets all three
    // events.
    swipe.delta = {12, 3};
    nested->OnBeginDrag(swipe);
    nested->OnDrag(swipe);
    EXPECT_TRUE(nested->RouteToParent());
    nested->OnEndDrag(swipe);
    EXPECT_FALSE(nested->RouteToParent());
    EXPECT_EQ((std::vector<int> {recorder->begins, recorder->drags, recorder->ends}), (std::vector<int> {1, 1, 1}));

    swipe.delta = {2, -14};
    nested->OnBeginDrag(swipe);
    nested->OnDrag(swipe);
    nested->OnEndDrag(swipe);
    EXPECT_EQ(recorder->begins, 1) << "a drag along the list scrolls the list";
}

class PagedScrollTest : public SaveFolderFixture {
protected:
    void SetUp() override
    {
        SaveFolderFixture::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Pager");
        pager = object->AddComponent<PositionAdjustNestedScrollRect>();
        content = &engine::GameObject::Create("Pages", object)->transform();
        pager->SetContent(content);
        pager->SetVertical(false);
        // Unrestricted movement keeps the scroll view from pulling the content back, so its
        // position comes from the test and the snap alone.
        pager->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        // Each entry is the content's x when that page is in view; x falls by 640 from page to
        // page.
        pager->posXList = {0, -640, -1280};
    }
    PositionAdjustNestedScrollRect* pager = nullptr;
    engine::RectTransform* content = nullptr;
};

TEST_F(PagedScrollTest, SnapsAfterADragAndWrapsOnlyForward)
{
    engine::PointerEventData drag;
    drag.delta = {-10, 0};
    pager->OnBeginDrag(drag);
    EXPECT_TRUE(pager->Dragging());
    // -900 is 260 from page 1 and 380 from page 2, so page 1 is the target.
    content->SetAnchoredPosition({-900, 0});
    pager->OnEndDrag(drag);
    headless.RunFor(0.15f);
    EXPECT_FALSE(pager->Snapping()) << "it waits 0.2 s first";
    // 0.25 s have now passed since the release, more than the wait.
    headless.RunFor(0.1f);
    EXPECT_TRUE(pager->Snapping());
    EXPECT_EQ(pager->CurrentPageIndex(), 1);
    pager->SnapTo(2);
    EXPECT_EQ(pager->CurrentPageIndex(), 1) << "a snap during a snap is ignored";
    headless.RunFor(0.4f);
    EXPECT_FALSE(pager->Snapping());
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -640);

    pager->SetPageIndex(2);
    pager->SnapToNextPage();
    EXPECT_EQ(pager->CurrentPageIndex(), 0);
    // The snap has to finish first: a request during a snap is ignored, and the check below would
    // then pass without testing the step back from page 0.
    headless.RunFor(0.4f);
    pager->SnapToPrevPage();
    EXPECT_EQ(pager->CurrentPageIndex(), 0);
}

TEST_F(PagedScrollTest, ASnapEndsWithTheComponentThatStartedIt)
{
    pager->SnapTo(2);
    // Two frames leave the snap under way, well short of its target.
    headless.Step(2);
    engine::Object::Destroy(pager); // the component alone, at the frame's end; its object and the content stay
    headless.Step(1);
    const float reached = content->anchoredPosition().x;
    // Shows that the snap had begun to move the content; otherwise standing still afterwards would
    // prove nothing.
    ASSERT_LT(reached, 0.0f);
    headless.RunFor(0.4f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, reached);
}

TEST_F(PagedScrollTest, ASinglePageViewSnapsBackToItsPage)
{
    pager->posXList = {-100};
    engine::PointerEventData drag;
    pager->OnBeginDrag(drag);
    content->SetAnchoredPosition({-700, 0});
    pager->OnEndDrag(drag);
    // Long enough for the wait after the release and the snap itself.
    headless.RunFor(0.8f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -100);
}

} // namespace
} // namespace game::test
