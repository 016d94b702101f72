#pragma once
// The stage table of the radical-writing game: ten stages, two per answer level, with three to five
// answer cells per question.
#include <array>
#include <cstdint>

namespace game {

class BushuKanjiWriteStage final {
public:
    BushuKanjiWriteStage() = delete;

    static constexpr std::int32_t cBushuKanjiWriteStageMax = 10;
    static constexpr std::int32_t QuestionsPerStage = 5;

    // Stage index 0-9 to its answer level index 0-4.
    static constexpr std::int32_t AnswerLevelIndexAtStageIndex(std::int32_t stageIndex) { return stageIndex / 2; }
    // Stage index 0-9 to its cells per question.
    static constexpr std::int32_t BushuKanjiWriteQuestionAnswerNumAtStageIndex(std::int32_t stageIndex)
    {
        return AnswerNums[static_cast<std::size_t>(Clamped(stageIndex))];
    }
    // The most cells any stage of the level asks for.
    static constexpr std::int32_t MaxAnswerNumAtLevelIndex(std::int32_t levelIndex)
    {
        std::int32_t most = 0;
        for (std::int32_t s = 0; s < cBushuKanjiWriteStageMax; ++s)
            if (AnswerLevelIndexAtStageIndex(s) == levelIndex && AnswerNums[static_cast<std::size_t>(s)] > most)
                most = AnswerNums[static_cast<std::size_t>(s)];
        return most;
    }

private:
    static constexpr std::array<std::int32_t, cBushuKanjiWriteStageMax> AnswerNums {3, 3, 3, 4, 4, 4, 5, 5, 5, 5};
    static constexpr std::int32_t Clamped(std::int32_t s)
    {
        return s < 0 ? 0 : s >= cBushuKanjiWriteStageMax ? cBushuKanjiWriteStageMax - 1 : s;
    }
};

} // namespace game
