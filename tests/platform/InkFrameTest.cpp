#include <gtest/gtest.h>

#include "InkFrame.h"

namespace platform {
namespace {

using Stroke = InkFrame::Stroke;

TEST(InkFrameTest, FitsTheInkIntoTheBoxCentredWithItsAspectKept)
{
    // A stroke across the right half of a wide pad, and one down it.
    const InkFrame ink({{{300, 100}, {500, 100}}, {{400, 50}, {400, 150}}}, 600, 200);
    const auto fitted = ink.Fitted(300);
    const int margin = 15; // half of the box the fill leaves
    EXPECT_EQ(fitted[0].front().x, margin);
    EXPECT_EQ(fitted[0].back().x, 300 - margin);
    EXPECT_EQ(fitted[0].front().y, 150);
    EXPECT_EQ(fitted[1].front().y, 83) << "half as tall as wide: 150 - 67.5";
    EXPECT_EQ(fitted[1].back().y, 218);
}

TEST(InkFrameTest, SameInkOnAnyPadFitsTheSame)
{
    const std::vector<Stroke> strokes {{{10, 20}, {90, 25}, {60, 80}}, {{30, 40}, {35, 90}}};
    std::vector<Stroke> shifted = strokes;
    for (Stroke& stroke : shifted)
        for (InkFrame::Point& p : stroke)
            p = {p.x * 2 + 150, p.y * 2 + 7};
    EXPECT_EQ(InkFrame(strokes, 100, 100).Fitted(300)[0][2].x, InkFrame(shifted, 640, 300).Fitted(300)[0][2].x);
    EXPECT_EQ(InkFrame(strokes, 100, 100).Fitted(300)[1][1].y, InkFrame(shifted, 640, 300).Fitted(300)[1][1].y);
}

TEST(InkFrameTest, ADotDoesNotDivideByZero)
{
    const auto fitted = InkFrame({{{40, 40}}}, 100, 100).Fitted(300);
    EXPECT_EQ(fitted[0][0].x, 150);
    EXPECT_EQ(fitted[0][0].y, 150);
}

TEST(InkFrameTest, SmallKanaAreSmallAndLowInThePad)
{
    struct Case {
        int left, top, size, padWidth, padHeight;
        bool small;
    };
    const Case cases[] = {
        {100, 200, 160, 400, 400, true}, // lower half, 40 % of the pad
        {100, 40, 160, 400, 400, false}, // as small but high
        {60, 60, 300, 400, 400, false}, // large
        {40, 120, 260, 400, 400, false}, // large and low
        {300, 140, 110, 640, 240, true}, // a wide pad: measured against its height
        {300, 20, 110, 640, 240, false},
    };
    for (const Case& c : cases) {
        const InkFrame ink({{{c.left, c.top}, {c.left + c.size, c.top + c.size / 2}}, {{c.left, c.top + c.size}}},
            c.padWidth, c.padHeight);
        EXPECT_EQ(ink.LooksSmall(), c.small) << c.left << "," << c.top << " size " << c.size;
    }
}

} // namespace
} // namespace platform
