/*
 * Turns a compile-time table of level, choices and seconds into stage objects and hands them out
 * by reference. Build derives the stage number from the row position, StageList owns the one built
 * array, and Stage reads it through a clamped index.
 */
#include "Models/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanStageData.h"

#include <algorithm>

namespace game {

namespace {

// Level, choices and seconds of stages 1 to 30.
constexpr std::array<std::array<std::int32_t, 3>, FourCharacterIdiomMeanStageData::StageMax> Rows {{
    {0, 6, 30}, {0, 6, 30}, {1, 6, 30}, {1, 6, 30}, {2, 6, 30}, {2, 6, 30}, {0, 6, 30}, {0, 6, 30},
    {3, 6, 30}, {3, 6, 30}, {1, 6, 30}, {1, 6, 30}, {2, 6, 30}, {2, 6, 30}, {3, 6, 30}, {3, 6, 20},
    {4, 6, 30}, {4, 6, 30}, {4, 6, 30}, {4, 6, 30}, {2, 8, 30}, {2, 8, 30}, {3, 8, 30}, {3, 8, 30},
    {4, 8, 30}, {4, 8, 30}, {4, 8, 30}, {4, 8, 30}, {4, 8, 30}, {4, 8, 30},
}};

constexpr std::array<FourCharacterIdiomMeanStage, FourCharacterIdiomMeanStageData::StageMax> Build()
{
    std::array<FourCharacterIdiomMeanStage, FourCharacterIdiomMeanStageData::StageMax> stages {};
    // Row index 15 becomes stage 16 with level 3, 6 choices and 20 seconds, so moving a row
    // renumbers its stage.
    for (std::size_t i = 0; i < stages.size(); ++i)
        stages[i] = {static_cast<std::int32_t>(i) + 1, Rows[i][0], Rows[i][1], static_cast<float>(Rows[i][2])};
    return stages;
}

} // namespace

const std::array<FourCharacterIdiomMeanStage, FourCharacterIdiomMeanStageData::StageMax>&
FourCharacterIdiomMeanStageData::StageList()
{
    // Static storage keeps the references returned here and by Stage valid after the call.
    static constexpr auto stages = Build();
    return stages;
}

const FourCharacterIdiomMeanStage& FourCharacterIdiomMeanStageData::Stage(std::int32_t stageNo)
{
    // Stage 0 gives index 0 and stage 31 gives index 29.
    const std::int32_t index = std::clamp(stageNo, 1, StageMax) - 1;
    return StageList()[static_cast<std::size_t>(index)];
}

} // namespace game
