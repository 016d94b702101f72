#pragma once
// The radical-name quiz's thirty stages: each stage's question level and answer time.
#include <array>
#include <cstdint>

namespace game {

struct BushuChoiceQuestionStage {
    std::int32_t stageNo = 0;
    std::int32_t level = 0;
    float timeLimit = 0;

    std::int32_t StageNo() const { return stageNo; }
    std::int32_t Level() const { return level; }
    float TimeLimit() const { return timeLimit; }
};

class BushuChoiceQuestionStageData final {
public:
    BushuChoiceQuestionStageData() = delete;

    static constexpr std::int32_t StageMax = 30;
    static const std::array<BushuChoiceQuestionStage, StageMax>& StageList();
    // The row of stage n (1-based); stages past the last take the last row.
    static const BushuChoiceQuestionStage& Stage(std::int32_t stageNo);
};

} // namespace game
