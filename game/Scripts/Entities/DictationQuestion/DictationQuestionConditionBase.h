/*
 * Holds the state of a quiz in progress as public counters that the derived play states share.
 * Control runs question by question: StartQuestion counts and stamps a question, then
 * RightedAnswer or WatchedAnswer settles it, moves the two opposing runs and hands over to the
 * derived class through AddAnswerHistory. The time totals depend on that order, since both ways of
 * settling measure from the last stamp. Fields() names the same members for reflection, so the
 * data and that list have to change together.
 */
#pragma once
// The counting rules shared by the dictation test's play state and four stage quizzes' play states:
// questions started and right, answer runs, watched answers, passes and erasures, answer times, the
// current question, and the point. Every field belongs to the suspend file.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Commons/Enums.h"
#include "Entities/DictationQuestion/WriteQuestionScreen.h"
#include "Framework/List.h"
#include "Managers/SceneTransitionManager.h"
#include "Models/DictationQuestion/ReadQuestionAnswer.h"
#include "Models/DictationQuestion/WriteQuestionAnswer.h"
#include "Reflection/Fields.h"

namespace game {

// Abstract: the derived class supplies the answer history and the check for repeated questions.
class DictationQuestionConditionBase {
public:
    using Base = engine::NoBase;
    // Lists each data member once, in declaration order. A member added below but not here stays
    // unknown to code that walks this tuple.
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = DictationQuestionConditionBase;
        return std::tuple {Field {"sceneType", &Self::sceneType, Access::Public},
            Field {"readQuestionMaxCount", &Self::readQuestionMaxCount, Access::Public},
            Field {"writeQuestionMaxCount", &Self::writeQuestionMaxCount, Access::Public},
            Field {"reviewQuestionMaxCount", &Self::reviewQuestionMaxCount, Access::Public},
            Field {"readQuestioningCount", &Self::readQuestioningCount, Access::Public},
            Field {"writeQuestioningCount", &Self::writeQuestioningCount, Access::Public},
            Field {"readQuestionAnswers", &Self::readQuestionAnswers, Access::Public},
            Field {"writeQuestionAnswers", &Self::writeQuestionAnswers, Access::Public},
            Field {"readQuestionLastLevel", &Self::readQuestionLastLevel, Access::Public},
            Field {"writeQuestionLastLevel", &Self::writeQuestionLastLevel, Access::Public},
            Field {"readQuestionRightedCount", &Self::readQuestionRightedCount, Access::Public},
            Field {"writeQuestionRightedCount", &Self::writeQuestionRightedCount, Access::Public},
            Field {"rightedChainCount", &Self::rightedChainCount, Access::Public},
            Field {"rightedChainCountMax", &Self::rightedChainCountMax, Access::Public},
            Field {"useWatchAnswerCount", &Self::useWatchAnswerCount, Access::Public},
            Field {"usePassCount", &Self::usePassCount, Access::Public},
            Field {"useEraseCount", &Self::useEraseCount, Access::Public},
            Field {"useWatchAnswerChainCount", &Self::useWatchAnswerChainCount, Access::Public},
            Field {"startQuestionTime", &Self::startQuestionTime, Access::Public},
            Field {"rightedProgressTotalTime", &Self::rightedProgressTotalTime, Access::Public},
            Field {"watchAnswerProgressTotalTime", &Self::watchAnswerProgressTotalTime, Access::Public},
            Field {"currentMode", &Self::currentMode, Access::Public},
            Field {"currentIndex", &Self::currentIndex, Access::Public},
            Field {"currenState", &Self::currenState, Access::Public},
            Field {"currentSentence", &Self::currentSentence, Access::Public},
            Field {"currentAnswer", &Self::currentAnswer, Access::Public},
            Field {"currentAnswerIndex", &Self::currentAnswerIndex, Access::Public},
            Field {"currentWatchAnswer", &Self::currentWatchAnswer, Access::Public},
            Field {"isRightedAnswer", &Self::isRightedAnswer, Access::Public},
            Field {"currentUseHint", &Self::currentUseHint, Access::Public}};
    }

    virtual ~DictationQuestionConditionBase() = default;

    virtual void StartQuestion(Enums::DictationQuestionMode mode);
    virtual void RightedAnswer(float answerTime);
    virtual void WatchedAnswer();

protected:
    // Called as the last step of RightedAnswer and WatchedAnswer, so an override sees counters,
    // runs and time totals that already include the current answer.
    virtual void AddAnswerHistory() = 0;
    // The exact ceiling of numerator / denominator (denominator not 0): no rounding of a float on the way.
    static std::int32_t CeilingDivide(std::int64_t numerator, std::int64_t denominator);

public:
    virtual void UseErase() { useEraseCount += 1; }
    // Whether the current question (or, with isSet, its set of three) was asked before at its file and mode.
    virtual bool IsDupricateQuestion(bool isSet) = 0;

    // A question counts from StartQuestion on, so one that is still open already lowers the
    // percentage in Point.
    std::int32_t TotalQuestionCount() const { return readQuestioningCount + writeQuestioningCount; }
    std::int32_t TotalRightAnswerCount() const { return readQuestionRightedCount + writeQuestionRightedCount; }
    // The percentage of right answers rounded up, plus one per watched answer that was written out.
    std::int32_t Point() const;
    // Restarts the timing of the current question without counting it as asked again, which
    // StartQuestion would do.
    void InitializeStartTime();
    // Each pass takes one off Point and leaves the run of right answers as it is.
    void UsePass() { usePassCount += 1; }

    SceneTransitionManager::Scenes::Type sceneType {};
    std::int32_t readQuestionMaxCount = 0;
    std::int32_t writeQuestionMaxCount = 0;
    std::int32_t reviewQuestionMaxCount = 0;
    std::int32_t readQuestioningCount = 0;
    std::int32_t writeQuestioningCount = 0;
    List<std::shared_ptr<ReadQuestionAnswer>> readQuestionAnswers;
    List<std::shared_ptr<WriteQuestionAnswer>> writeQuestionAnswers;
    // The two last levels index the point tables of DictationQuestionDiagnose, whose range is 0 to
    // 10; Rating clamps a value outside it.
    std::int32_t readQuestionLastLevel = 0;
    std::int32_t writeQuestionLastLevel = 0;
    std::int32_t readQuestionRightedCount = 0;
    std::int32_t writeQuestionRightedCount = 0;
    // Right answers in a row: raised by RightedAnswer, set back to 0 by WatchedAnswer.
    std::int32_t rightedChainCount = 0;
    // The longest run so far, which outlives a reset: a run of 4 followed by a run of 2 leaves 4
    // here.
    std::int32_t rightedChainCountMax = 0;
    std::int32_t useWatchAnswerCount = 0;
    std::int32_t usePassCount = 0;
    std::int32_t useEraseCount = 0;
    // The mirror of rightedChainCount: watched answers in a row, set back to 0 by a right answer.
    std::int32_t useWatchAnswerChainCount = 0;
    float startQuestionTime = 0; // seconds of game time
    // Seconds spent on rightly answered questions alone; time on watched answers goes to the next
    // field, so it doesn't weigh on the average of right answers.
    float rightedProgressTotalTime = 0;
    float watchAnswerProgressTotalTime = 0;
    Enums::DictationQuestionMode currentMode {};
    std::int32_t currentIndex = 0;
    WriteQuestionScreen::State currenState {};
    std::u16string currentSentence;
    std::u16string currentAnswer;
    std::int32_t currentAnswerIndex = 0;
    bool currentWatchAnswer = false;
    // StartQuestion doesn't clear this, so while a question is open it still tells how the
    // previous one was settled.
    bool isRightedAnswer = false;
    bool currentUseHint = false;
};

} // namespace game
