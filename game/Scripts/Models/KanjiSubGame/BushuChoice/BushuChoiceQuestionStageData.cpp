/*
 * Builds the stage table once at compile time and hands out references to its rows. The level
 * follows from the stage number, while the time limit is the same for every row.
 */
#include "Models/KanjiSubGame/BushuChoice/BushuChoiceQuestionStageData.h"

#include <algorithm>

namespace game {

namespace {

constexpr float TimeLimit = 20.0f;

// Levels 1 to 8 three stages each, level 9 the last six.
constexpr std::int32_t LevelOf(std::int32_t stageNo) { return std::min((stageNo - 1) / 3 + 1, 9); }

constexpr std::array<BushuChoiceQuestionStage, BushuChoiceQuestionStageData::StageMax> Build()
{
    std::array<BushuChoiceQuestionStage, BushuChoiceQuestionStageData::StageMax> rows {};
    // The array counts from 0 and stages from 1: i = 23 is stage 24, level 23 / 3 + 1 = 8. Stage
    // 30 would reach 10 and is capped at 9.
    for (std::int32_t i = 0; i < BushuChoiceQuestionStageData::StageMax; ++i)
        rows[static_cast<std::size_t>(i)] = {i + 1, LevelOf(i + 1), TimeLimit};
    return rows;
}

} // namespace

const std::array<BushuChoiceQuestionStage, BushuChoiceQuestionStageData::StageMax>& BushuChoiceQuestionStageData::StageList()
{
    // Static storage keeps the returned references valid after the call.
    static constexpr auto rows = Build();
    return rows;
}

const BushuChoiceQuestionStage& BushuChoiceQuestionStageData::Stage(std::int32_t stageNo)
{
    const std::int32_t index = std::clamp(stageNo, 1, StageMax) - 1;
    return StageList()[static_cast<std::size_t>(index)];
}

} // namespace game
