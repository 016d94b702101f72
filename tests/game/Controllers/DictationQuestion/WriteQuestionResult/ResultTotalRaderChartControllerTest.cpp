/*
 * Checks how a finished play state turns into the five axis values of the result's radar chart.
 * Each table row is copied into a play state by ConditionOf, passed to AxisValues and compared
 * axis by axis with the expected numbers. The rows cover ordinary scores, the exact limits of the
 * speed axis, and states where a division by zero would threaten.
 */
#include "Controllers/DictationQuestion/WriteQuestionResult/ResultTotalRaderChartController.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace game::test {
namespace {

using Chart = ResultTotalRaderChartController;

// The rows fill this by position, so the order of the fields matters: read right and maximum,
// write right and maximum, erases, memory points, then seconds.
struct Play {
    int readRight = 0, readMax = 8, writeRight = 0, writeMax = 8, erases = 0, rememberPoint = 0;
    float rightSeconds = 0;
};

DictationQuestionCondition ConditionOf(const Play& play)
{
    DictationQuestionCondition condition;
    condition.category = Enums::Category::TotalQuestion;
    condition.readQuestionRightedCount = play.readRight;
    condition.readQuestionMaxCount = play.readMax;
    condition.writeQuestionRightedCount = play.writeRight;
    condition.writeQuestionMaxCount = play.writeMax;
    condition.useEraseCount = play.erases;
    condition.rightedProgressTotalTime = play.rightSeconds;
    condition.rememberPoint = play.rememberPoint;
    return condition;
}

TEST(ResultTotalRaderChartControllerTest, AxesFromThePlayState)
{
    struct Case {
        std::string what;
        Play play;
        std::array<float, Chart::AxisCount> axes; // read, write, speed, erasing, memory
    };
    constexpr float floor = Chart::AxisFloor;
    // First row: 6 of 8 gives 0.75 for both parts; 180 s over 12 right answers is 15 s, and (30 -
    // 15) / 20 gives 0.75; 5 erases over 12 give about 0.861; 56 of 80 memory points give 0.7.
    const std::vector<Case> cases {
        {"12 of 16 right, 5 erases, 15 s a right answer, memory 56", {6, 8, 6, 8, 5, 56, 180},
            {0.75f, 0.75f, 0.75f, (3 - 5 / 12.0f) / 3, 0.7f}},
        {"no right answer: no average time, the speed and erasing floors", {0, 8, 0, 8, 4, 0, 0},
            {floor, floor, floor, floor, floor}},
        {"no right answer with time on the clock", {0, 8, 0, 8, 0, 40, 55}, {floor, floor, floor, floor, 0.5f}},
        {"all right, quick and clean", {8, 8, 8, 8, 0, 80, 80}, {1, 1, 1, 1, 1}},
        {"right answers in no time", {3, 8, 1, 8, 0, 8, 0}, {0.375f, 0.125f, 1, 1, 0.1f}},
        {"10 s exactly is full speed", {4, 8, 6, 8, 0, 20, 100}, {0.5f, 0.75f, 1, 1, 0.25f}},
        {"30 s exactly is the floor", {4, 8, 6, 8, 0, 20, 300}, {0.5f, 0.75f, floor, 1, 0.25f}},
        {"three or more erases per right answer is the floor", {1, 8, 1, 8, 7, 0, 40},
            {0.125f, 0.125f, 0.5f, floor, floor}},
        {"a part with no questions reads as none right", {0, 0, 2, 8, 0, 0, 20}, {floor, 0.25f, 1, 1, floor}},
    };
    for (const Case& c : cases) {
        const auto axes = Chart::AxisValues(ConditionOf(c.play));
        for (int axis = 0; axis < Chart::AxisCount; ++axis) {
            const float value = axes[static_cast<std::size_t>(axis)];
            // Rows without right answers or without questions have a zero divisor, so a NaN or
            // infinity is reported here under its own check.
            EXPECT_TRUE(std::isfinite(value)) << c.what << ", axis " << axis;
            EXPECT_NEAR(value, c.axes[static_cast<std::size_t>(axis)], 1e-5f) << c.what << ", axis " << axis;
        }
    }
}

} // namespace
} // namespace game::test
