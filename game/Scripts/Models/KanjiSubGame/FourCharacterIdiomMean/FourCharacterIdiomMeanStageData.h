#pragma once
// The idiom-from-meaning quiz's thirty stages: each stage's idiom level (one of five equal blocks of
// the idiom list, easiest first), its number of choices and its answer time.
#include <array>
#include <cstdint>

namespace game {

class FourCharacterIdiomMeanStage {
public:
    constexpr FourCharacterIdiomMeanStage() = default;
    constexpr FourCharacterIdiomMeanStage(std::int32_t no, std::int32_t idiomLevel, std::int32_t choices, float seconds)
        : stageNo(no), level(idiomLevel), choiceNum(choices), timeLimit(seconds)
    {
    }

    constexpr std::int32_t StageNo() const { return stageNo; }
    constexpr std::int32_t Level() const { return level; }
    constexpr std::int32_t ChoiceNum() const { return choiceNum; }
    constexpr float TimeLimit() const { return timeLimit; }

private:
    std::int32_t stageNo = 0;
    std::int32_t level = 0;
    std::int32_t choiceNum = 0;
    float timeLimit = 0;
};

class FourCharacterIdiomMeanStageData final {
public:
    FourCharacterIdiomMeanStageData() = delete;

    // The number of level blocks the idiom list is cut into.
    static constexpr std::int32_t LevelTotal = 5;
    static constexpr std::int32_t StageMax = 30;

    static const std::array<FourCharacterIdiomMeanStage, StageMax>& StageList();
    // The row of stage n (1-based); stages outside the table take the nearest row.
    static const FourCharacterIdiomMeanStage& Stage(std::int32_t stageNo);
};

} // namespace game
