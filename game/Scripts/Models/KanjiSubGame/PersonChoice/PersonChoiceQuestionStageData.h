#pragma once
// The 20 stages of the person choice games: 4 name buttons in stages 1-5 and 11-15, 6 in 6-10 and
// 16-20, 20 seconds a question, the easy half of the list (difficulty level 0) in stages 1-10 and
// the hard half (1) from stage 11.
#include <array>
#include <cstdint>

namespace game {

struct PersonChoiceQuestionStage {
    std::int32_t stageNo = 0;
    std::int32_t answerSelectionNum = 0;
    float timeLimit = 0; // seconds
    std::int32_t difficultyLevel = 0;

    std::int32_t StageNo() const { return stageNo; }
    std::int32_t AnswerSelectionNum() const { return answerSelectionNum; }
    float TimeLimit() const { return timeLimit; }
    std::int32_t DifficultyLevel() const { return difficultyLevel; }
};

class PersonChoiceQuestionStageData final {
public:
    PersonChoiceQuestionStageData() = delete;

    static constexpr std::int32_t StageCount = 20;

    static constexpr std::array<PersonChoiceQuestionStage, StageCount> StageList = [] {
        std::array<PersonChoiceQuestionStage, StageCount> stages {};
        for (std::int32_t i = 0; i < StageCount; ++i)
            stages[static_cast<std::size_t>(i)] = {i + 1, (i / 5) % 2 == 0 ? 4 : 6, 20.0f, i < 10 ? 0 : 1};
        return stages;
    }();

    // The stage's entry; a stage past the table keeps the last one's.
    static const PersonChoiceQuestionStage& Stage(std::int32_t stageNo)
    {
        const std::int32_t index = stageNo < 1 ? 0 : stageNo > StageCount ? StageCount - 1 : stageNo - 1;
        return StageList[static_cast<std::size_t>(index)];
    }
};

} // namespace game
