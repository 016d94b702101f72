#pragma once
// The stages of the difficult-reading kana-choice game and their answer time per question.
#include <array>
#include <cstdint>

namespace game {

struct DifficultReadChoiceQuestionStage {
    std::int32_t stageNo = 0;
    float timeLimit = 0; // seconds

    std::int32_t StageNo() const { return stageNo; }
    float TimeLimit() const { return timeLimit; }
};

class DifficultReadChoiceQuestionStageData final {
public:
    DifficultReadChoiceQuestionStageData() = delete;

    static constexpr std::int32_t StageCount = 30;

    // 30 s for stages 1 to 10, 25 s for 11 to 20, 20 s for 21 to 30; indexed by stage number - 1.
    static constexpr std::array<DifficultReadChoiceQuestionStage, StageCount> StageList = [] {
        std::array<DifficultReadChoiceQuestionStage, StageCount> stages {};
        for (std::int32_t i = 0; i < StageCount; ++i)
            stages[static_cast<std::size_t>(i)] = {i + 1, i < 10 ? 30.0f : i < 20 ? 25.0f : 20.0f};
        return stages;
    }();

    // The stage's entry; a stage past the table keeps the last one's limit.
    static const DifficultReadChoiceQuestionStage& Stage(std::int32_t stageNo)
    {
        const std::int32_t index = stageNo < 1 ? 0 : stageNo > StageCount ? StageCount - 1 : stageNo - 1;
        return StageList[static_cast<std::size_t>(index)];
    }
};

} // namespace game
