/*
 * Keeps a family-crest run as plain public fields, while the quiz steps come from
 * ChoiceQuizConditionOperations, which receives this class as its template argument.
 * FamilyCrestQuestionDraw sets the current crest, the captions and the right button. Once the
 * outcome flags are set, AddQuestionAnswerList copies them with the crest into the stage's
 * answers, so it has to run before the next draw replaces the crest.
 */
#pragma once
// The play state of one run of the family-crest quiz: handed between the quiz and the result screen and
// written as its suspend and continue files (the fields in this order are the file's format).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Commons/KANJI_GAME_RESULT_DATA_TYPE.h"
#include "Framework/List.h"
#include "Managers/SceneTransitionManager.h"
#include "Models/KanjiSubGame/ChoiceQuiz/ChoiceQuizConditionOperations.h"
#include "Models/KanjiSubGame/FamilyCrest/FamilyCrestQuestion.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultData.h"
#include "Reflection/Fields.h"

namespace game {

// One finished question of the stage, as the result screen lists it.
struct FamilyCrestQuestionAnswer {
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = FamilyCrestQuestionAnswer;
        return std::tuple {Field {"familyCrestQuestion", &Self::familyCrestQuestion, Access::Public},
            Field {"isRightAnswer", &Self::isRightAnswer, Access::Public},
            Field {"isUseHint", &Self::isUseHint, Access::Public}};
    }

    // The type is qualified with game:: because the accessor's own name hides the class name
    // inside this struct.
    const std::shared_ptr<game::FamilyCrestQuestion>& FamilyCrestQuestion() const { return familyCrestQuestion; }
    bool IsRightAnswer() const { return isRightAnswer; }
    bool IsUseHint() const { return isUseHint; }

    std::shared_ptr<game::FamilyCrestQuestion> familyCrestQuestion;
    bool isRightAnswer = false;
    bool isUseHint = false;
};

// Passing itself to the base lets shared quiz code reach these fields and constants by name
// without virtual calls, so renaming one can break that code.
class FamilyCrestQuestionCondition final : public ChoiceQuizConditionOperations<FamilyCrestQuestionCondition> {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = FamilyCrestQuestionCondition;
        // Lists each data member in declaration order. A new member missing from this table would
        // not be written with the run and would come back with its default.
        return std::tuple {Field {"questionResultData", &Self::questionResultData, Access::Public},
            Field {"sceneType", &Self::sceneType, Access::Public},
            Field {"questionMaxCount", &Self::questionMaxCount, Access::Public},
            Field {"questioningCount", &Self::questioningCount, Access::Public},
            Field {"questionedIndexList", &Self::questionedIndexList, Access::Public},
            Field {"questionAnswers", &Self::questionAnswers, Access::Public},
            Field {"rightedCount", &Self::rightedCount, Access::Public},
            Field {"currentStageNo", &Self::currentStageNo, Access::Public},
            Field {"currentIndex", &Self::currentIndex, Access::Public},
            Field {"currentQuestion", &Self::currentQuestion, Access::Public},
            Field {"choicedIndexList", &Self::choicedIndexList, Access::Public},
            Field {"choicedStringList", &Self::choicedStringList, Access::Public},
            Field {"choiceButtonDisableIndexList", &Self::choiceButtonDisableIndexList, Access::Public},
            Field {"currentState", &Self::currentState, Access::Public},
            Field {"rightAnswerChoiceIndex", &Self::rightAnswerChoiceIndex, Access::Public},
            Field {"currentSentence", &Self::currentSentence, Access::Public},
            Field {"currentAnswer", &Self::currentAnswer, Access::Public},
            Field {"currentWatchAnswer", &Self::currentWatchAnswer, Access::Public},
            Field {"questionPassTime", &Self::questionPassTime, Access::Public},
            Field {"isQuestionTimerStopped", &Self::isQuestionTimerStopped, Access::Public},
            Field {"currentUseHint", &Self::currentUseHint, Access::Public},
            Field {"currentUseTimerReset", &Self::currentUseTimerReset, Access::Public},
            Field {"isRightedAnswer", &Self::isRightedAnswer, Access::Public}};
    }

    using State = ChoiceQuizState;

    static constexpr KANJI_GAME_RESULT_DATA_TYPE ResultType = KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultTypeFamilyCrest;
    // Six stages of 5 use 30 different crests, so a full run without replays needs a crest list of
    // at least 30.
    static constexpr std::int32_t QuestionsPerStage = 5;
    // The run's last stage; every stage draws from the whole crest list.
    static constexpr std::int32_t StageMax = 6;

    // The current crest and its outcome join the stage's answers.
    void AddQuestionAnswerList() { questionAnswers.Add({currentQuestion, isRightedAnswer, currentUseHint}); }

    // Created with the state, so there is a result object before the first stage; copies of the
    // state share it.
    std::shared_ptr<KanjiGameResultData> questionResultData = std::make_shared<KanjiGameResultData>();
    SceneTransitionManager::Scenes::Type sceneType {};
    std::int32_t questionMaxCount = 0;
    std::int32_t questioningCount = 0;
    // Crests are entered when drawn, not when answered, so a crest already shown counts as asked
    // even if it was never finished.
    List<std::int32_t> questionedIndexList;
    // The flags are copies, but the crest itself is shared with the question list.
    List<FamilyCrestQuestionAnswer> questionAnswers;
    std::int32_t rightedCount = 0;
    std::int32_t currentStageNo = 1;
    // Position of currentQuestion in the crest list. The starting 0 is also a valid crest, so it
    // does not tell whether a draw has happened.
    std::int32_t currentIndex = 0;
    // Starts as a blank question rather than null, so it can be read before the first draw.
    std::shared_ptr<FamilyCrestQuestion> currentQuestion = std::make_shared<FamilyCrestQuestion>();
    List<std::int32_t> choicedIndexList;
    // One caption per button in button order, rebuilt at each draw; the entry at
    // rightAnswerChoiceIndex is the current crest's name.
    List<std::u16string> choicedStringList;
    List<std::int32_t> choiceButtonDisableIndexList;
    State currentState = State::AnswerEntry;
    // A button position from 0, not a crest index: crest 17 may sit on button 2.
    std::int32_t rightAnswerChoiceIndex = 0;
    std::u16string currentSentence;
    std::u16string currentAnswer;
    bool currentWatchAnswer = false;
    float questionPassTime = 0;
    bool isQuestionTimerStopped = false;
    // Copied into the stage's answer entry as isUseHint.
    bool currentUseHint = false;
    bool currentUseTimerReset = false;
    bool isRightedAnswer = false;
};

} // namespace game
