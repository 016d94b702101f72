#pragma once
// The play state of one run of the difficult-reading writing game (stations, words, varied kanji):
// handed between the game and the result screen and written as its suspend and continue files (its
// own fields, then the base's, in this order, are the file's format).
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Entities/DictationQuestion/DictationQuestionConditionBase.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadConditionOperations.h"

namespace game {

class DifficultReadQuestionCondition final : public DictationQuestionConditionBase,
                                             public DifficultReadConditionOperations<DifficultReadQuestionCondition> {
public:
    using Base = DictationQuestionConditionBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = DifficultReadQuestionCondition;
        return std::tuple {Field {"questionResultData", &Self::questionResultData, Access::Public},
            Field {"answerHistoryList", &Self::answerHistoryList, Access::Public},
            Field {"currentStageNo", &Self::currentStageNo, Access::Public},
            Field {"currentQuestion", &Self::currentQuestion, Access::Public}};
    }

    // Types 3 to 5 (the result types agree); InvalidOperationException for any other.
    static KANJI_GAME_RESULT_DATA_TYPE GetResultDataType(Enums::KanjiGameType type);

    void StartQuestion() { DictationQuestionConditionBase::StartQuestion(Enums::DictationQuestionMode::Read); }
    using DictationQuestionConditionBase::StartQuestion;
    // The base counts, then 20 points and a clear point (10 and half after a hint) and the time taken.
    void RightedAnswer(float answerTime) override;
    // The base counts and the time until the answer was shown.
    void WatchedAnswer() override;
    bool IsDupricateQuestion(bool isSet) override;

    std::shared_ptr<KanjiGameResultData> questionResultData = std::make_shared<KanjiGameResultData>();
    List<DifficultReadQuestionAnswerHistory> answerHistoryList;
    std::int32_t currentStageNo = 1;
    std::u16string currentQuestion;

protected:
    void AddAnswerHistory() override { AddHistoryEntry(); }
};

} // namespace game
