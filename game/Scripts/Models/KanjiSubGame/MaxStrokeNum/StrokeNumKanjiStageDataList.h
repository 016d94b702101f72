#pragma once
// The maximum-stroke-number quiz's thirty stages: the stroke count of the right kanji, the number of
// choices and the seconds a question.
#include <array>
#include <cstdint>

namespace game {

struct StrokeNumKanjiQuestionStageData {
    std::int32_t questionStrokeNum = 0;
    std::int32_t answerSelectionNum = 0;
    std::int32_t answerLimitTime = 0;
};

class StrokeNumKanjiStageDataList final {
public:
    StrokeNumKanjiStageDataList() = delete;

    static constexpr std::int32_t StageMax = 30;
    static const std::array<StrokeNumKanjiQuestionStageData, StageMax>& QuestionDataList();
    // The row of stage n (1-based); a stage outside 1 to 30 takes the nearest row.
    static const StrokeNumKanjiQuestionStageData& Stage(std::int32_t stageNo);
};

} // namespace game
