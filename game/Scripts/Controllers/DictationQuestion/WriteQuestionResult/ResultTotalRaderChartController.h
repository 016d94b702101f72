#pragma once
// Fills the total test's radar chart from its play state: read, write, speed, erasing and memory,
// each 0.01 to 1, so that the polygon always has area.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"

#include <array>

namespace game {

class DictationQuestionCondition;
class RadarChart;

class ResultTotalRaderChartController : public CustomBehaviour {
public:
    enum Axis { Read = 0, Write = 1, Speed = 2, Erasing = 3, Memory = 4, AxisCount = 5 };
    static constexpr float AxisFloor = 0.01f;
    // Average right-answer seconds at which the speed axis is full and at which it is empty.
    static constexpr float FullSpeedSeconds = 10;
    static constexpr float NoSpeedSeconds = 30;
    static constexpr float EraseLimitPerRightAnswer = 3;
    static constexpr float RememberPointMax = 80;

    engine::Ref<RadarChart> raderChart;

    void SetCondition(const DictationQuestionCondition& condition);
    static std::array<float, AxisCount> AxisValues(const DictationQuestionCondition& condition);
};

} // namespace game
