// The list test (901) on the drag-and-drop list: 100 numbers, a cell dragged down or up into a new place
// with the cells between sliding aside, the list scrolling by itself at its edges, recycled cell objects,
// and deleting one cell, then every cell; drawn mid-drag when QUORRIN_LOOK_DIR is set.
#include "game/Controllers/Develop/DevelopWorld.h"

#include "Controllers/Develop/ListTest/ListTestItemCellController.h"
#include "Controllers/Develop/ListTest/ListTestItemListController.h"
#include "Controllers/Develop/ListTest/ListTestSceneStateController.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Headless/HeadlessEngine.h"
#include "UI/Button.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "Views/DragDrop/InfiniteScrollDragDrop.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game::test {
namespace {
using Cell = ListTestItemCellController;

// Opens the list test for each case and reads it in two ways: the data list, which holds all the
// numbers, and the cell objects, which exist only for rows near the view. The tests compare the
// two, since a drag has to change both alike.
class ListTestScreenTest : public DevelopWorld {
protected:
    void SetUp() override
    {
        DevelopWorld::SetUp();
        Open(Scenes::Type::ListTest);
        // The controller can be found only once Open has loaded its scene. list is a plain pointer
        // into that scene and is not to be used after TearDown.
        list = engine::GameObject::Find("ListTestSceneStateController")
                   ->GetComponent<ListTestSceneStateController>()
                   ->itemListController.get();
        ASSERT_NE(list, nullptr);
    }

    InfiniteScrollDragDrop& Scroll() { return *list->infiniteScroll; }
    float Pitch() { return Scroll().itemScale(); }
    float VisibleHeight() { return list->mask->transform().rect().height; }
    float ScrollY() { return Scroll().rectTransform().anchoredPosition().y; }
    // Screen y grows upwards, so the bottom edge is the centre of the mask less half its height.
    float AreaBottom()
    {
        return engine::HeadlessEngine::ScreenCentre(list->mask->gameObject()).y - VisibleHeight() / 2;
    }
    // Sorted, the data must read 1 to 100, so index i holds i + 1; a number lost or doubled shifts
    // the values and shows up as a mismatch. The second loop then checks that each shown cell
    // carries the number stored at its index.
    void ExpectEveryNumberOnce()
    {
        std::vector<int> data = Data(100);
        std::sort(data.begin(), data.end());
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(data[static_cast<std::size_t>(i)], i + 1) << "no number lost or doubled";
        for (Cell* cell : Cells())
            EXPECT_EQ(list->DataList()[cell->Index()], cell->Data());
    }
    // The shown cells from the top of the list down.
    std::vector<Cell*> Cells()
    {
        // The pool keeps its objects in an order that need not match the screen, and hidden ones
        // stay in it. So inactive objects are skipped and the rest sorted by y, which is largest
        // at the top of the list.
        std::vector<Cell*> cells;
        for (const auto& item : Scroll().ItemList())
            if (item && item->activeSelf())
                cells.push_back(item->GetComponent<Cell>());
        std::sort(cells.begin(), cells.end(), [](Cell* a, Cell* b) {
            return a->transform().anchoredPosition().y > b->transform().anchoredPosition().y;
        });
        return cells;
    }
    // The number must be on one of the active cells at the moment of the call. One scrolled too
    // far away has no cell, and the throw ends the test with its number instead of handing back a
    // null.
    Cell& CellOf(int number)
    {
        for (Cell* cell : Cells())
            if (cell->Data() == number)
                return *cell;
        throw std::runtime_error("no cell shows " + std::to_string(number));
    }
    engine::Vector2 Centre(int number) { return engine::HeadlessEngine::ScreenCentre(CellOf(number).gameObject()); }
    // Gives fewer than count numbers when the list is shorter.
    std::vector<int> Data(int count)
    {
        const List<int>& data = list->DataList();
        std::vector<int> head;
        for (int i = 0; i < count && i < data.Count(); ++i)
            head.push_back(data[i]);
        return head;
    }
    std::vector<int> Shown(int count)
    {
        std::vector<int> shown;
        for (Cell* cell : Cells())
            if (static_cast<int>(shown.size()) < count)
                shown.push_back(cell->Data());
        return shown;
    }
    // Both centres are taken before the press, because the cells between slide aside during the
    // drag and the target would no longer be where it was. The 0.8 seconds after the lift let the
    // cells come to rest before anything is compared.
    void DragNumberOnto(int number, int target)
    {
        const engine::Vector2 from = Centre(number);
        const engine::Vector2 to = Centre(target);
        Press(from);
        MoveTo(from, to, 12);
        Lift(to);
        world->Run(0.8f);
    }

    ListTestItemListController* list = nullptr;
};

TEST_F(ListTestScreenTest, LoadsTheNumbersOneToAHundredOnRecycledCellObjects)
{
    EXPECT_EQ(list->Max(), 100);
    // The content is as tall as 100 rows although only 14 objects exist, which is what gives the
    // full scroll range.
    EXPECT_FLOAT_EQ(Scroll().rectTransform().sizeDelta().y, Pitch() * 100);
    const int objects = static_cast<int>(Scroll().ItemList().size());
    ASSERT_EQ(objects, 14);
    ASSERT_FALSE(Cells().empty());
    EXPECT_EQ(Cells().front()->noText->text(), u"1.");
    EXPECT_EQ(Shown(3), (std::vector<int> {1, 2, 3}));
    EXPECT_EQ(Shown(objects).back(), objects);
    Draw("list_test");

    // Only one object has gone from the top to the bottom after three pitches: the 14 objects now
    // show 2 to 15, with 2 and 3 still standing above the top edge.
    Scroll().SetShowPositionIndex(-3); // three pitches down
    world->Frames(2);
    EXPECT_EQ(Scroll().CurrentItemNo(), 1);
    EXPECT_EQ(Shown(objects).back(), objects + 1) << "the first object came back after the last";
}

TEST_F(ListTestScreenTest, DraggingACellDownOrUpMovesItsNumberThere)
{
    // 2 leaves index 1 and goes in at index 4, so 3, 4 and 5 each move up one place.
    DragNumberOnto(2, 5);
    EXPECT_EQ(Data(6), (std::vector<int> {1, 3, 4, 5, 2, 6}));
    EXPECT_EQ(Shown(6), (std::vector<int> {1, 3, 4, 5, 2, 6})) << "the cells stand in that order";
    // At rest a cell's y follows from its index alone: index 0 at 0, index 4 at four pitches down.
    // An offset left over from sliding aside would show here.
    for (Cell* cell : Cells()) {
        SCOPED_TRACE(cell->Data());
        EXPECT_NEAR(cell->transform().anchoredPosition().y, -Pitch() * static_cast<float>(cell->Index()), 0.5f)
            << "every cell back in its slot";
        EXPECT_EQ(list->DataList()[cell->Index()], cell->Data());
    }

    // Starts from the order the first drag left, 1 3 4 5 2 6. 5 goes from index 3 to index 0, and
    // 1, 3 and 4 move down one place.
    DragNumberOnto(5, 1);
    EXPECT_EQ(Data(6), (std::vector<int> {5, 1, 3, 4, 2, 6}));
    EXPECT_EQ(Shown(6), (std::vector<int> {5, 1, 3, 4, 2, 6}));
}

TEST_F(ListTestScreenTest, DraggingTheFifthOntoTheSecondShiftsTheOthersDown)
{
    const engine::Vector2 from = Centre(5);
    const engine::Vector2 to = Centre(2);
    Press(from);
    MoveTo(from, to, 12);
    world->Run(0.2f);
    Draw("list_test_mid_drag");
    // The finger is still down here: the data list takes the new order during the drag, not at the
    // lift. The same order is expected again after Lift, which must not move the number a second
    // time.
    EXPECT_EQ(Data(6), (std::vector<int> {1, 5, 2, 3, 4, 6}));
    Lift(to);
    world->Run(0.8f);
    EXPECT_EQ(Shown(6), (std::vector<int> {1, 5, 2, 3, 4, 6}));
}

TEST_F(ListTestScreenTest, HeldPastAnEdgeTheListScrollsToItsEnd)
{
    const engine::Vector2 from = Centre(3);
    const engine::RectTransform& area = list->mask->transform();
    const float bottom = engine::HeadlessEngine::ScreenCentre(area.gameObject()).y - VisibleHeight() / 2;
    // 40 below the edge puts the finger outside the list area, where the scrolling has to go on
    // all the same.
    const engine::Vector2 below {from.x, bottom - 40};
    Press(from);
    MoveTo(from, below, 10);
    // The furthest scroll is the content height less the visible height, which brings the last row
    // to the bottom edge.
    const float end = Pitch() * 100 - VisibleHeight();
    // The result is not checked here: if the list never arrives, the limit ends the wait and the
    // next line fails with the position it reached.
    world->RunUntil([&] { return ScrollY() >= end - 0.01f; }, 3000);
    EXPECT_NEAR(ScrollY(), end, 0.01f) << "it stops at the end";
    world->Frames(10);
    EXPECT_NEAR(ScrollY(), end, 0.01f);

    const float top = bottom + VisibleHeight();
    const engine::Vector2 above {from.x, top + 40};
    // The finger has not been lifted since the press, so one and the same drag now crosses the
    // list and scrolls it back.
    MoveTo(below, above, 10);
    world->RunUntil([&] { return ScrollY() <= 0.01f; }, 3000);
    EXPECT_NEAR(ScrollY(), 0, 0.01f) << "and back at the start";
    Lift(above);
    world->Run(0.8f);
    // The dragged number has passed over the rows in both directions, which is where a faulty move
    // would drop or repeat one.
    ExpectEveryNumberOnce();
}

TEST_F(ListTestScreenTest, EveryRowInSightHasItsCellUnscrolledAndFarDown)
{
    // Rounded up, so that a row cut off by the bottom edge counts as in sight.
    const int rows = static_cast<int>(std::ceil(VisibleHeight() / Pitch()));
    for (int first : {0, 50, 90}) {
        SCOPED_TRACE(first);
        Scroll().SetShowPositionIndex(-first);
        world->Frames(2);
        std::vector<int> shown;
        for (Cell* cell : Cells())
            shown.push_back(cell->Index());
        // Stops at row 99, the last one, when the rows counted from first would run past the end.
        for (int row = first; row < first + rows && row < 100; ++row)
            EXPECT_NE(std::find(shown.begin(), shown.end(), row), shown.end()) << "row " << row;
    }
}

TEST_F(ListTestScreenTest, HeldInTheBottomBandTheCellFollowsAndLandsInTheSlotUnderIt)
{
    const engine::Vector2 from = Centre(2);
    // A fifth of a pitch above the bottom edge is still inside the list, so this covers scrolling
    // from the band along the edge and not only from beyond it.
    const engine::Vector2 held {from.x, AreaBottom() + 0.2f * Pitch()};
    // The object is kept by reference through the scroll, so the checks below also need it to go
    // on showing 2 and not be recycled for another row while it is held.
    Cell& dragged = CellOf(2);
    Press(from);
    MoveTo(from, held, 10);
    world->Run(2.0f);
    // 2 began at index 1, in the second pitch from the top. Past two pitches of scroll that slot
    // is out of sight, so a cell that merely stayed in it would fail the next check.
    ASSERT_GT(ScrollY(), 2 * Pitch()) << "the list scrolled by itself";
    EXPECT_NEAR(engine::HeadlessEngine::ScreenCentre(dragged.gameObject()).y, held.y, Pitch() / 2)
        << "the cell stays under the finger";
    Lift(held);
    world->Run(0.8f);
    const float landed = engine::HeadlessEngine::ScreenCentre(dragged.gameObject()).y;
    // Dropping into the nearest slot moves the cell by half a pitch at most; the extra 1 is
    // tolerance.
    EXPECT_NEAR(landed, held.y, Pitch() / 2 + 1) << "in the slot under the finger, in sight";
    EXPECT_EQ(list->DataList()[dragged.Index()], 2);
    ExpectEveryNumberOnce();
}

TEST_F(ListTestScreenTest, DeletingTheFirstCellAndThenEveryCell)
{
    CellOf(1).OnClickDeleteButton();
    world->Run(0.4f);
    EXPECT_EQ(list->Max(), 99);
    EXPECT_FLOAT_EQ(Scroll().rectTransform().sizeDelta().y, Pitch() * 99);
    EXPECT_EQ(Shown(9), (std::vector<int> {2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Cells().front()->noText->text(), u"2.");

    // The first cell is looked up afresh on each pass, since a deletion changes which object
    // stands at the top. The passes are only two frames apart, against the 0.4 seconds given to
    // the first deletion, so the list must also take deletions in quick succession.
    for (int left = 99; left > 0; --left) {
        engine::RectTransform* remove = Cells().front()->transform().Find("Face/DeleteButton");
        ASSERT_NE(remove, nullptr);
        remove->gameObject().GetComponent<engine::Button>()->Press();
        world->Frames(2);
    }
    world->Run(0.4f);
    EXPECT_EQ(list->Max(), 0);
    EXPECT_TRUE(Cells().empty()) << "every cell object hidden";
    EXPECT_FLOAT_EQ(Scroll().rectTransform().sizeDelta().y, 0);
}

} // namespace
} // namespace game::test
