#include "Models/KanjiSubGame/MaxStrokeNum/StrokeNumKanjiStageDataList.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::int32_t LimitSeconds = 30;

// Stage 1 asks 3 strokes, 2 asks 4, 3 asks 5; then two stages a count up to 13 (stages 4-19);
// 14 for stages 20-21, two stages each for 15 to 17, and one each for 18 to 20.
constexpr std::int32_t StrokesOf(std::int32_t stageNo)
{
    if (stageNo <= 3)
        return stageNo + 2;
    if (stageNo <= 19)
        return 6 + (stageNo - 4) / 2;
    if (stageNo <= 21)
        return 14;
    if (stageNo <= 27)
        return 15 + (stageNo - 22) / 2;
    return stageNo - 10;
}

constexpr std::array<StrokeNumKanjiQuestionStageData, StrokeNumKanjiStageDataList::StageMax> Build()
{
    std::array<StrokeNumKanjiQuestionStageData, StrokeNumKanjiStageDataList::StageMax> rows {};
    for (std::int32_t i = 0; i < StrokeNumKanjiStageDataList::StageMax; ++i)
        rows[static_cast<std::size_t>(i)] = {StrokesOf(i + 1), i < 20 ? 4 : 8, LimitSeconds};
    return rows;
}

} // namespace

const std::array<StrokeNumKanjiQuestionStageData, StrokeNumKanjiStageDataList::StageMax>&
StrokeNumKanjiStageDataList::QuestionDataList()
{
    static constexpr auto rows = Build();
    return rows;
}

const StrokeNumKanjiQuestionStageData& StrokeNumKanjiStageDataList::Stage(std::int32_t stageNo)
{
    return QuestionDataList()[static_cast<std::size_t>(std::clamp(stageNo, 1, StageMax) - 1)];
}

} // namespace game
