/*
 * Checks which trigger events an object hears as its rect is moved over others. Each cell carries
 * a RectTrigger, and the spy on the button writes what it hears to the shared journal. Overlaps
 * are reported by the frame that follows a move, so the test runs one after each change.
 */
#include "engine/UiFixture.h"

#include "UI/ITriggerHandler.h"
#include "UI/RectTrigger.h"

#include <string>
#include <vector>

using namespace engine;
using enginetest::Journal;

namespace {

class TriggerSpy : public Behaviour, public ITriggerHandler {
public:
    void OnTriggerEnter2D(RectTrigger& other) override { Journal().push_back(name() + " enter " + other.name()); }
    void OnTriggerExit2D(RectTrigger& other) override { Journal().push_back(name() + " exit " + other.name()); }
};

class TriggerTest : public uitest::UiFixture {
protected:
    GameObject* Cell(const std::string& name, Vector2 position)
    {
        GameObject* cell = MakeRect(name, canvasObject, position, {100, 100});
        cell->AddComponent<RectTrigger>();
        return cell;
    }
};

TEST_F(TriggerTest, DraggedObjectHearsEnterBeforeExitWhenMovingAcrossCells)
{
    Cell("QuestionMask_2", {0, 0});
    Cell("QuestionMask_3", {100, 0});
    GameObject* button = Cell("Button", {-200, 0});
    // Only the button has a spy, so the journal holds its side of each meeting and nothing from
    // the cells.
    button->AddComponent<TriggerSpy>();
    Frame();
    EXPECT_TRUE(Journal().empty());

    // Cells are 100 wide, so two overlap when their centres are less than 100 apart. At 20 the
    // button is within 80 of the second cell and still on the first; at 120 it has left the first.
    const float path[] = {-60, 20, 60, 120, 250};
    for (float x : path) {
        button->transform().SetAnchoredPosition({x, 0});
        Frame();
    }
    EXPECT_EQ(Journal(),
        (std::vector<std::string> {"Button enter QuestionMask_2", "Button enter QuestionMask_3",
            "Button exit QuestionMask_2", "Button exit QuestionMask_3"}));

    Journal().clear();
    // Here the button covers the second cell exactly and only touches the edge of the first, which
    // does not count as entering.
    button->transform().SetAnchoredPosition({100, 0});
    Frame();
    // Switching the trigger off while it overlaps must still give the exit, so that enters and
    // exits stay paired.
    button->GetComponent<RectTrigger>()->SetEnabled(false);
    Frame();
    EXPECT_EQ(Journal(), (std::vector<std::string> {"Button enter QuestionMask_3", "Button exit QuestionMask_3"}));
}

} // namespace
