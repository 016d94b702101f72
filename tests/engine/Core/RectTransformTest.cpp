/*
 * Checks RectTransform's layout arithmetic against hand-worked numbers, along with reparenting and
 * sibling order. Each test starts from a 640 x 1136 canvas with one child. A rect is measured from
 * its own pivot, a local position from the parent's pivot and an anchored position from the
 * anchors, and the expected values convert between the three.
 */
#include "engine/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class RectTransformTest : public enginetest::EngineFixture {
protected:
    // The order of these members matters: child's initialiser uses canvas, and both objects need
    // the engine held by the base class.
    RectTransform& canvas = GameObject::Create("Canvas")->transform();
    RectTransform& child = GameObject::Create("Child", &canvas.gameObject())->transform();

    // With its pivot in the middle, the canvas spans -320 to 320 across and -568 to 568 up.
    void SetUp() override { canvas.SetSizeDelta({640, 1136}); }
};

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(RectTransformTest, RectFollowsAnchorsPivotAndSizeDelta)
{
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect rect;
        Vector3 localPosition;
    };
    // In the third case the width is 640 - 40 = 600 and the height 1136 - 100 = 1036, so the
    // centred rect starts at (-300, -518). In the fourth the anchor is the top left corner (-320,
    // 568), and adding (16, -16) gives (-304, 552).
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {-50, -25, 100, 50}, {10, 20}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-320, -568, 640, 1136}, {0, 0}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -100}, {0, 10}, {-300, -518, 600, 1036}, {0, 10}},
        {{0, 1}, {0, 1}, {0, 1}, {200, 80}, {16, -16}, {0, -80, 200, 80}, {-304, 552}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 96}, {0, 0}, {-320, 0, 640, 96}, {0, -568}},
    };
    // The child is reused, so each case sets all five inputs and nothing carries over.
    for (const Case& c : cases) {
        child.SetAnchorMin(c.anchorMin);
        child.SetAnchorMax(c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(child.rect(), c.rect);
        ExpectNear(child.localPosition(), c.localPosition);
    }
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionAreTwoViewsOfOnePlace)
{
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({0, 0});
    child.SetLocalPosition({0, 0, 5});
    // The anchor is the lower left corner (-320, -568), so local (0, 0) lies (320, 568) away from
    // it.
    EXPECT_EQ(child.anchoredPosition(), Vector2(320, 568));
    EXPECT_EQ(child.localPosition().z, 5);
}

TEST_F(RectTransformTest, WorldCornersApplyParentPositionAndScale)
{
    canvas.SetLocalPosition({320, 568, 0});
    canvas.SetLocalScale({2, 2, 1});
    child.SetSizeDelta({100, 50});
    child.SetAnchoredPosition({10, 0});
    // The scale of 2 puts the pivot at x = 320 + 2 * 10 = 340 and makes the half size 100 by 50.
    // Corners run from lower left through upper left and upper right to lower right.
    const auto corners = child.GetWorldCorners();
    ExpectNear(corners[0], {240, 518, 0});
    ExpectNear(corners[1], {240, 618, 0});
    ExpectNear(corners[2], {440, 618, 0});
    ExpectNear(corners[3], {440, 518, 0});
}

TEST_F(RectTransformTest, OffsetsMoveEdgesOfAStretchedRect)
{
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({1, 1});
    child.SetSizeDelta({0, 0});
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    // The edges are -310, 290, -548 and 528, which gives 600 by 1076 around a centre at (-10,
    // -10); seen from there the rect starts at (-300, -538).
    EXPECT_EQ(child.rect(), Rect(-300, -538, 600, 1076));
    EXPECT_EQ(child.offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child.offsetMax(), Vector2(-30, -40));
}

TEST_F(RectTransformTest, SetParentKeepsWorldPositionAndScaleOrLocalValues)
{
    RectTransform& other = GameObject::Create("Other")->transform();
    other.SetLocalPosition({100, 0, 0});
    other.SetLocalScale({2, 2, 1});
    child.SetLocalPosition({30, 40, 0});
    child.SetParent(&other);
    ExpectNear(child.position(), {30, 40, 0});
    ExpectNear(child.lossyScale(), {1, 1, 1});
    // World (30, 40) seen from Other is ((30 - 100) / 2, 40 / 2) = (-35, 20).
    ExpectNear(child.localPosition(), {-35, 20, 0});
    child.SetParent(&canvas, false);
    ExpectNear(child.localPosition(), {-35, 20, 0});
    ExpectNear(child.localScale(), {0.5f, 0.5f, 1});
}

TEST_F(RectTransformTest, ChildrenKeepTheirOrderAndSiblingIndexMovesThem)
{
    RectTransform& second = GameObject::Create("Second", &canvas.gameObject())->transform();
    RectTransform& third = GameObject::Create("Third", &canvas.gameObject())->transform();
    // Turns Child, Second, Third into Third, Child, Second.
    third.SetAsFirstSibling();
    EXPECT_EQ(canvas.GetChild(0), &third);
    EXPECT_EQ(canvas.GetChild(1), &child);
    EXPECT_EQ(second.GetSiblingIndex(), 2);
    child.SetAsLastSibling();
    EXPECT_EQ(canvas.GetChild(2), &child);
    EXPECT_EQ(canvas.Find("Second"), &second);
    // An index past the end gives null.
    EXPECT_EQ(canvas.GetChild(5), nullptr);
}

TEST_F(RectTransformTest, RefusesToBecomeAChildOfItsOwnDescendant)
{
    // Would close a loop in the tree, so the call must leave both parent links as they were.
    canvas.SetParent(&child);
    EXPECT_EQ(canvas.parent(), nullptr);
    EXPECT_EQ(child.parent(), &canvas);
}

} // namespace
