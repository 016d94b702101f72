/*
 * Finds a stage's row by clamping the number to 1..30, so 0 gives the first row and 31 the last.
 */
#include "Models/KanjiSubGame/Antonym/AntonymQuestionData.h"

#include <algorithm>
#include <array>

namespace game {

const AntonymQuestionStageData& AntonymQuestionStageDataList::Stage(std::int32_t stageNo)
{
    static const std::array<AntonymQuestionStageData, RowCount> StageDataList {};
    return StageDataList[static_cast<std::size_t>(std::clamp(stageNo, 1, RowCount) - 1)];
}

} // namespace game
