#pragma once
// The odd-one-out puzzle's 30 stages: per 0-based stage, its answer level, a count column that the game
// never uses (question k always hides k targets) and its time limit in seconds.
#include <array>
#include <cstdint>

namespace game {

enum class MismatchKanjiStageDataItem : std::int32_t {
    enMismatchKanjiStageDataAnswerLevel = 0,
    enMismatchKanjiStageDataCorrectKanjiNum = 1,
    enMismatchKanjiStageDataLimitTimer = 2,
};

class MismatchKanjiStageData final {
public:
    static constexpr std::int32_t StageCount = 30;
    using Row = std::array<std::int32_t, 3>;

    static const std::array<Row, StageCount>& StageDataList();
    // Column item of stage stageNo; an ArgumentOutOfRangeException outside the table.
    static std::int32_t Value(std::int32_t stageNo, MismatchKanjiStageDataItem item);
};

} // namespace game
