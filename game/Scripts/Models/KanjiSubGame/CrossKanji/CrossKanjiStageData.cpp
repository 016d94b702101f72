/*
 * Reads one number of the stage table; only the stage is checked, with 29 the last accepted, so
 * item must be an enum value.
 */
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiStageData.h"

#include "Framework/ArgumentException.h"

#include <string>

namespace game {

std::int32_t CrossKanjiStageData::Item(std::int32_t stageNo, CrossKanjiStageDataItem item)
{
    if (stageNo < 0 || stageNo >= StageNum)
        throw ArgumentException("cross-kanji stage out of range: " + std::to_string(stageNo));
    return StageDataList[static_cast<std::size_t>(stageNo)][static_cast<std::size_t>(item)];
}

} // namespace game
