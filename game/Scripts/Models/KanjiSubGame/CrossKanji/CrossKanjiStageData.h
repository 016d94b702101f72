#pragma once
// The 30 stages of a cross-kanji run: the answer level, how many of the seven wrong choices are related
// kanji (the dummy level; the rest are random kanji of the answer's level) and the time limit.
#include <array>
#include <cstdint>

namespace game {

enum class CrossKanjiStageDataItem : std::int32_t {
    enCrossKanjiStageDataAnswerLevel = 0,
    enCrossKanjiStageDataDummySelectionLevel = 1,
    enCrossKanjiStageDataLimitTimer = 2,
};

class CrossKanjiStageData final {
public:
    CrossKanjiStageData() = delete;

    static constexpr std::int32_t StageNum = 30;
    static constexpr std::int32_t WrongSelectionNum = 7;

    // Row 0 is stage 1.
    static constexpr std::array<std::array<std::int32_t, 3>, StageNum> StageDataList {{
        {1, 0, 30}, {1, 0, 30}, {1, 0, 30}, {1, 0, 30}, {2, 1, 30}, {2, 1, 30}, {2, 1, 30}, {3, 1, 30}, {3, 2, 30},
        {4, 2, 30}, {1, 1, 26}, {1, 1, 26}, {1, 2, 26}, {2, 2, 26}, {2, 3, 26}, {2, 3, 26}, {3, 4, 26}, {3, 5, 26},
        {4, 6, 26}, {4, 7, 26}, {2, 4, 22}, {2, 4, 22}, {3, 5, 22}, {3, 5, 22}, {3, 6, 22}, {3, 6, 22}, {4, 6, 22},
        {4, 7, 22}, {4, 7, 22}, {4, 7, 22},
    }};

    // The column of a 0-based stage; the argument error for a stage outside the table.
    static std::int32_t Item(std::int32_t stageNo, CrossKanjiStageDataItem item);
};

} // namespace game
