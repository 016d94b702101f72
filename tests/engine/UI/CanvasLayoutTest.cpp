/*
 * Checks where a rect ends up on screen and how the canvas scale is chosen. The layout test sets
 * anchors, pivot, size delta and position on one child, then changes the screen size and lays out
 * again, comparing world corners with hand-worked rects. The scaler test asks for the scale
 * directly, without any layout.
 */
#include "engine/UiFixture.h"

using namespace engine;

namespace {

class CanvasLayoutTest : public uitest::UiFixture {};

Rect WorldRect(const GameObject& object)
{
    // Corners 0 and 2 are opposite, the lower left and the upper right, so they are enough to span
    // the rect.
    const auto c = object.transform().GetWorldCorners();
    return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

void ExpectRect(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(CanvasLayoutTest, AnchorsPivotAndSizeDeltaGiveScreenRectsAtTwoScreenSizes)
{
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
        Rect at640x1136; // scale 1: canvas 640 x 1136
        Rect at320x480; // scale 0.5: canvas 640 x 960 (the wider phone shows less height)
    };
    // Third case at 640 x 1136: the width is 640 - 40 = 600, the top lies at 1136 - 20 = 1116 and
    // the bottom at 1116 - 96 = 1020. At 320 x 480 the canvas is 960 high, so the bottom is 844
    // units, or 422 pixels at scale 0.5.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {270, 543, 100, 50}, {135, 227.5f, 50, 25}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 640, 1136}, {0, 0, 320, 480}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {-40, 96}, {0, -20}, {20, 1020, 600, 96}, {10, 422, 300, 48}},
        {{0, 0}, {0, 0}, {0, 0}, {200, 80}, {16, 24}, {16, 24, 200, 80}, {8, 12, 100, 40}},
        {{1, 0}, {1, 0.5f}, {1, 0}, {120, -100}, {-10, 50}, {510, 50, 120, 468}, {255, 25, 60, 190}},
    };
    // The same child is used for all cases, so each case has to set all five properties.
    GameObject* child = MakeRect("Child", canvasObject, {0, 0}, {0, 0});
    for (const Case& c : cases) {
        RectTransform& rect = child->transform();
        rect.SetAnchorMin(c.anchorMin);
        rect.SetAnchorMax(c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.position);

        Screen::SetSize(640, 1136);
        UISystem::LayoutAll();
        ExpectRect(WorldRect(*child), c.at640x1136);

        Screen::SetSize(320, 480);
        UISystem::LayoutAll();
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
        ExpectRect(WorldRect(*child), c.at320x480);
    }
}

TEST_F(CanvasLayoutTest, ScalerMatchesWidthHeightOrABlendInLogSpace)
{
    auto* scaler = canvasObject->GetComponent<CanvasScaler>();
    struct Case {
        float match, width, height, scale;
    };
    // With match 0 only the width counts: 1280 / 640 = 2. With match 1 only the height: 568 / 1136
    // = 0.5. Halfway, the logarithms 1 and -1 average to 0, which gives scale 1, where a plain
    // average would give 1.25.
    const Case cases[] = {
        {0, 640, 1136, 1},
        {0, 1280, 1136, 2},
        {1, 1280, 568, 0.5f},
        {0.5f, 1280, 568, 1},
        {0, 480, 2000, 0.75f},
    };
    for (const Case& c : cases) {
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ScaleFor(c.width, c.height), c.scale, 1e-4f)
            << c.match << " " << c.width << "x" << c.height;
    }
}

} // namespace
