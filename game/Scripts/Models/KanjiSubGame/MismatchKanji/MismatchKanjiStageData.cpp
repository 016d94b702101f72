/*
 * Builds the stage table once from a compact list of spans and reads single cells from it. Spans
 * count stages from 1, while Value and the table count from 0, so the shift by one happens in
 * MakeTable alone.
 */
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiStageData.h"

#include "Framework/ArgumentOutOfRangeException.h"

namespace game {

namespace {

// First stage (1-based), last stage, answer level, time limit.
struct StageSpan {
    std::int32_t first, last, level, seconds;
};

// The spans must cover 1 to 30 without gaps, since an uncovered stage would keep a row of zeros.
// The span 17 to 20 fills rows 16 to 19 with level 4 and 25 seconds.
constexpr StageSpan Spans[] = {{1, 1, 3, 30}, {2, 2, 0, 30}, {3, 4, 1, 30}, {5, 6, 2, 30}, {7, 8, 0, 30},
    {9, 10, 3, 30}, {11, 12, 1, 25}, {13, 14, 2, 25}, {15, 16, 3, 25}, {17, 20, 4, 25}, {21, 22, 2, 20},
    {23, 24, 3, 20}, {25, 30, 4, 20}};

std::array<MismatchKanjiStageData::Row, MismatchKanjiStageData::StageCount> MakeTable()
{
    std::array<MismatchKanjiStageData::Row, MismatchKanjiStageData::StageCount> table {};
    for (const StageSpan& span : Spans)
        for (std::int32_t stage = span.first; stage <= span.last; ++stage)
            table[static_cast<std::size_t>(stage - 1)] = {span.level, 0, span.seconds};
    return table;
}

} // namespace

const std::array<MismatchKanjiStageData::Row, MismatchKanjiStageData::StageCount>& MismatchKanjiStageData::StageDataList()
{
    static const auto table = MakeTable();
    return table;
}

std::int32_t MismatchKanjiStageData::Value(std::int32_t stageNo, MismatchKanjiStageDataItem item)
{
    if (stageNo < 0 || stageNo >= StageCount)
        throw ArgumentOutOfRangeException("stageNo");
    // The enum value is the column, so its order must match the row written in MakeTable.
    return StageDataList()[static_cast<std::size_t>(stageNo)][static_cast<std::size_t>(item)];
}

} // namespace game
