/*
 * Turns the play state of a total test into five chart values. The helpers each derive one raw
 * value and answer 0 where there is nothing to divide by; AxisValues then clamps them all, and
 * SetCondition passes them to the chart by axis index.
 */
#include "Controllers/DictationQuestion/WriteQuestionResult/ResultTotalRaderChartController.h"

#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Views/RadarChart/RadarChart.h"

#include <algorithm>
#include <cstdint>

namespace game {
namespace {
using Self = ResultTotalRaderChartController;

// right / max; nothing asked reads as none right.
float Share(std::int32_t right, std::int32_t max) { return max > 0 ? static_cast<float>(right) / max : 0.0f; }

// Without a right answer there is no average time: the axis floor.
float SpeedOf(const Option<float>& averageSeconds)
{
    if (!averageSeconds.IsDefined())
        return 0;
    const float t = averageSeconds.Get();
    if (t <= Self::FullSpeedSeconds)
        return 1;
    if (t >= Self::NoSpeedSeconds)
        return 0;
    // Linear between the two limits: an average of 15 seconds gives (30 - 15) / (30 - 10) = 0.75.
    return (Self::NoSpeedSeconds - t) / (Self::NoSpeedSeconds - Self::FullSpeedSeconds);
}

float ErasingOf(const DictationQuestionCondition& condition)
{
    const std::int32_t rights = condition.TotalRightAnswerCount();
    if (rights <= 0)
        return 0;
    // Fewer erasures per right answer score higher: 6 erasures over 4 right answers are 1.5 each,
    // giving (3 - 1.5) / 3 = 0.5. From 3 each upwards the result is 0.
    const float perRight = static_cast<float>(condition.useEraseCount) / static_cast<float>(rights);
    return std::max(0.0f, (Self::EraseLimitPerRightAnswer - perRight) / Self::EraseLimitPerRightAnswer);
}
} // namespace

std::array<float, Self::AxisCount> Self::AxisValues(const DictationQuestionCondition& condition)
{
    std::array<float, AxisCount> values {};
    values[Read] = Share(condition.readQuestionRightedCount, condition.readQuestionMaxCount);
    values[Write] = Share(condition.writeQuestionRightedCount, condition.writeQuestionMaxCount);
    values[Speed] = SpeedOf(condition.GetAnswerAverageTime());
    values[Erasing] = ErasingOf(condition);
    // 40 points give 0.5; anything above 80 is cut to 1 by the clamp.
    values[Memory] = static_cast<float>(condition.rememberPoint) / RememberPointMax;
    for (float& value : values)
        value = std::clamp(value, AxisFloor, 1.0f);
    return values;
}

void Self::SetCondition(const DictationQuestionCondition& condition)
{
    if (!raderChart)
        return;
    const auto values = AxisValues(condition);
    for (int axis = 0; axis < AxisCount; ++axis)
        raderChart->SetValue(axis, values[static_cast<std::size_t>(axis)]);
}

} // namespace game
