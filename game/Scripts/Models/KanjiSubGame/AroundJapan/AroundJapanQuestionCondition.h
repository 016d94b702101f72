#pragma once
// The play state of one run of the writing tour of Japan (the challenge, or a practice of one
// category at one difficulty): handed between the tour's menu, the game and the result screen and
// written as its suspend and continue files (its own fields, then the base's, in this order).
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Commons/Enums.h"
#include "Entities/DictationQuestion/DictationQuestionConditionBase.h"
#include "Models/KanjiSubGame/Common/WriteStageConditionOperations.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadQuestionAnswerHistory.h"

namespace game {

// One asked question of a tour run: its text, its list position and whether it was right.
using AroundJapanQuestionAnswerHistory = DifficultReadQuestionAnswerHistory;

class AroundJapanQuestionCondition final : public DictationQuestionConditionBase,
                                           public WriteStageConditionOperations<AroundJapanQuestionCondition> {
public:
    using Base = DictationQuestionConditionBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = AroundJapanQuestionCondition;
        return std::tuple {Field {"questionResultData", &Self::questionResultData, Access::Public},
            Field {"category", &Self::category, Access::Public}, Field {"difficulty", &Self::difficulty, Access::Public},
            Field {"answerHistoryList", &Self::answerHistoryList, Access::Public},
            Field {"currentStageNo", &Self::currentStageNo, Access::Public},
            Field {"currentQuestion", &Self::currentQuestion, Access::Public}};
    }

    static constexpr KANJI_GAME_RESULT_DATA_TYPE ResultType = KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultTypeAroundJapan;
    static constexpr std::int32_t StageCount = 30;
    static constexpr std::int32_t QuestionsPerStage = 5;

    bool IsPractice() const { return category != Enums::AroundJapanCategory::Charange; }
    // A right answer's points: 100 shared out over the stage's questions, rounded up. The stage
    // always has a question (an empty list is refused when it loads).
    std::int32_t OneScoreValue() const;

    void StartQuestion() { DictationQuestionConditionBase::StartQuestion(Enums::DictationQuestionMode::Write); }
    using DictationQuestionConditionBase::StartQuestion;
    // The base counts, then OneScoreValue points, a clear point and the time taken.
    void RightedAnswer(float answerTime) override;
    // The base counts and the time until the answer was shown.
    void WatchedAnswer() override;
    // Asked before in the run: the same list position or the same text.
    bool IsAsked(std::int32_t index, const std::u16string& question) const;
    bool IsDupricateQuestion(bool isSet) override;
    // Some question asked before in the run has the current question's answer word.
    bool IsDupricateQuestionKanjiString() const;
    // The challenge gets harder when stage 10 and stage 20 are left; the history is kept.
    void SetResultNextStage();

    std::shared_ptr<KanjiGameResultData> questionResultData = std::make_shared<KanjiGameResultData>();
    Enums::AroundJapanCategory category = Enums::AroundJapanCategory::Charange;
    Enums::Difficulty difficulty = Enums::Difficulty::Beginner;
    List<AroundJapanQuestionAnswerHistory> answerHistoryList;
    std::int32_t currentStageNo = 1;
    std::u16string currentQuestion;

protected:
    void AddAnswerHistory() override { AddHistoryEntry(); }
};

} // namespace game
