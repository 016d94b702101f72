#pragma once
// The play state of one run of the difficult-reading kana-choice game: the writing game's state plus
// the chips of the current question and its answer timer. It is the game's suspend and continue file
// (its own fields, then the base's, in this order).
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Entities/DictationQuestion/DictationQuestionConditionBase.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadConditionOperations.h"

namespace game {

class DifficultReadChoiceQuestionCondition final
    : public DictationQuestionConditionBase,
      public DifficultReadConditionOperations<DifficultReadChoiceQuestionCondition> {
public:
    using Base = DictationQuestionConditionBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = DifficultReadChoiceQuestionCondition;
        return std::tuple {Field {"questionResultData", &Self::questionResultData, Access::Public},
            Field {"answerHistoryList", &Self::answerHistoryList, Access::Public},
            Field {"currentStageNo", &Self::currentStageNo, Access::Public},
            Field {"currentQuestion", &Self::currentQuestion, Access::Public},
            Field {"choiceKanaList", &Self::choiceKanaList, Access::Public},
            Field {"rightAnswerChoiceIndexList", &Self::rightAnswerChoiceIndexList, Access::Public},
            Field {"choiceButtonDisableIndexList", &Self::choiceButtonDisableIndexList, Access::Public},
            Field {"questionPassTime", &Self::questionPassTime, Access::Public},
            Field {"isQuestionTimerStopped", &Self::isQuestionTimerStopped, Access::Public},
            Field {"currentUseTimerReset", &Self::currentUseTimerReset, Access::Public}};
    }

    static constexpr std::int32_t ChipCount = 10;

    // Types 8 to 10 (the result types agree); InvalidOperationException for any other.
    static KANJI_GAME_RESULT_DATA_TYPE GetResultDataType(Enums::KanjiGameType type);

    // The base start, the question's used time and disabled chips cleared.
    void StartQuestion();
    using DictationQuestionConditionBase::StartQuestion;
    // The base counts, then 20 points and a clear point (10 and half after a wrong chip); the time
    // counted is the timer's used time.
    void RightedAnswer(float answerTime) override;
    void WatchedAnswer() override;
    bool IsDupricateQuestion(bool isSet) override;
    // The finished question joins the stage's answers; right only when it was answered right.
    void AddQuestionAnswerList(const std::shared_ptr<ReadQuestion>& readQuestion);

    std::shared_ptr<KanjiGameResultData> questionResultData = std::make_shared<KanjiGameResultData>();
    List<DifficultReadQuestionAnswerHistory> answerHistoryList;
    std::int32_t currentStageNo = 1;
    std::u16string currentQuestion;
    std::vector<char16_t> choiceKanaList = std::vector<char16_t>(ChipCount, u'\0');
    List<std::int32_t> rightAnswerChoiceIndexList;
    List<std::int32_t> choiceButtonDisableIndexList;
    float questionPassTime = 0;
    bool isQuestionTimerStopped = false;
    bool currentUseTimerReset = false;

protected:
    void AddAnswerHistory() override { AddHistoryEntry(); }
};

} // namespace game
