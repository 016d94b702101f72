#pragma once
// The play state of one run of the warlord-name writing game: handed between the game and the result
// screen and written as its suspend and continue files (its own fields, then the base's, in order).
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Entities/DictationQuestion/DictationQuestionConditionBase.h"
#include "Models/KanjiSubGame/Common/WriteStageConditionOperations.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadQuestionAnswerHistory.h"

namespace game {

// One asked question of the current third: its text, its list position and whether it was right.
using GeneralWriteQuestionAnswerHistory = DifficultReadQuestionAnswerHistory;

class GeneralWriteQuestionCondition final : public DictationQuestionConditionBase,
                                            public WriteStageConditionOperations<GeneralWriteQuestionCondition> {
public:
    using Base = DictationQuestionConditionBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = GeneralWriteQuestionCondition;
        return std::tuple {Field {"questionResultData", &Self::questionResultData, Access::Public},
            Field {"answerHistoryList", &Self::answerHistoryList, Access::Public},
            Field {"currentStageNo", &Self::currentStageNo, Access::Public},
            Field {"currentQuestion", &Self::currentQuestion, Access::Public}};
    }

    static constexpr KANJI_GAME_RESULT_DATA_TYPE ResultType =
        KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultTypeGeneralWrite;
    static constexpr std::int32_t StageCount = 18;
    static constexpr std::int32_t QuestionsPerStage = 5;
    static constexpr std::int32_t RightScore = 20;

    // The third of the list a stage draws from: 0 for stages 1-6, 1 for 7-12, 2 from 13 on.
    static std::int32_t ThirdOfStage(std::int32_t stageNo);

    // Sets currentIndex to a question of the stage's third of a list of listSize not yet asked in
    // it (questions past three thirds are never asked); the argument error when the third is used up.
    void DrawQuestionIndex(std::int32_t listSize);

    void StartQuestion() { DictationQuestionConditionBase::StartQuestion(Enums::DictationQuestionMode::Write); }
    using DictationQuestionConditionBase::StartQuestion;
    // The base counts, then 20 points, a clear point and the time taken.
    void RightedAnswer(float answerTime) override;
    // The base counts and the time until the answer was shown.
    void WatchedAnswer() override;
    // Asked before in the third: the same list position.
    bool IsDupricateQuestion(bool) override { return HasAskedIndex(currentIndex); }
    // The next stage; a new third (stages 7 and 13) starts with an empty history.
    void SetResultNextStage();

    std::shared_ptr<KanjiGameResultData> questionResultData = std::make_shared<KanjiGameResultData>();
    List<GeneralWriteQuestionAnswerHistory> answerHistoryList;
    std::int32_t currentStageNo = 1;
    std::u16string currentQuestion;

protected:
    void AddAnswerHistory() override { AddHistoryEntry(); }
};

} // namespace game
