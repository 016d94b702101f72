#pragma once
// The play state of one run of the maximum-stroke-number quiz: handed between the quiz and the result
// screen and written as its suspend and continue files (the fields in this order are the file's format).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Commons/KANJI_GAME_RESULT_DATA_TYPE.h"
#include "Framework/EnumTraits.h"
#include "Framework/List.h"
#include "Managers/SceneTransitionManager.h"
#include "Models/KanjiSubGame/ChoiceQuiz/ChoiceQuizConditionOperations.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultData.h"
#include "Reflection/Fields.h"

namespace game {

// One finished question of the stage, as the result screen lists it.
struct MaxStrokeNumQuestionAnswer {
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = MaxStrokeNumQuestionAnswer;
        return std::tuple {Field {"resultChoicedString", &Self::resultChoicedString, Access::Public},
            Field {"isRightAnswer", &Self::isRightAnswer, Access::Public},
            Field {"isUseHint", &Self::isUseHint, Access::Public}};
    }

    bool IsRightAnswer() const { return isRightAnswer; }
    bool IsUseHint() const { return isUseHint; }

    // Every choice in button order, the right one in blue.
    std::u16string resultChoicedString;
    bool isRightAnswer = false;
    bool isUseHint = false;
};

class MaxStrokeNumQuestionCondition final : public ChoiceQuizConditionOperations<MaxStrokeNumQuestionCondition> {
public:
    // Full set of choices, halved, answer shown; RightAnswer while the judgement runs.
    enum class GameState : std::int32_t {
        Setting = 0,
        AnswerEntry = 1,
        AnswerHalfEntry = 2,
        WatchedAnswer = 3,
        RightAnswer = 4,
        JudgeView = 5,
        Result = 6,
    };
    using State = GameState;

    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = MaxStrokeNumQuestionCondition;
        return std::tuple {Field {"questionResultData", &Self::questionResultData, Access::Public},
            Field {"sceneType", &Self::sceneType, Access::Public},
            Field {"questionMaxCount", &Self::questionMaxCount, Access::Public},
            Field {"questioningCount", &Self::questioningCount, Access::Public},
            Field {"questionedIndexList", &Self::questionedIndexList, Access::Public},
            Field {"questionAnswers", &Self::questionAnswers, Access::Public},
            Field {"rightedCount", &Self::rightedCount, Access::Public},
            Field {"currentStageNo", &Self::currentStageNo, Access::Public},
            Field {"currentStrokeNum", &Self::currentStrokeNum, Access::Public},
            Field {"currentIndex", &Self::currentIndex, Access::Public},
            Field {"currentQuestionString", &Self::currentQuestionString, Access::Public},
            Field {"choicedIndexList", &Self::choicedIndexList, Access::Public},
            Field {"choicedStringList", &Self::choicedStringList, Access::Public},
            Field {"choiceButtonDisableIndexList", &Self::choiceButtonDisableIndexList, Access::Public},
            Field {"currentGameState", &Self::currentGameState, Access::Public},
            Field {"rightAnswerChoiceIndex", &Self::rightAnswerChoiceIndex, Access::Public},
            Field {"questionPassTime", &Self::questionPassTime, Access::Public},
            Field {"isQuestionTimerStopped", &Self::isQuestionTimerStopped, Access::Public},
            Field {"currentUseHint", &Self::currentUseHint, Access::Public},
            Field {"currentUseTimerReset", &Self::currentUseTimerReset, Access::Public},
            Field {"isRightedAnswer", &Self::isRightedAnswer, Access::Public}};
    }

    static constexpr KANJI_GAME_RESULT_DATA_TYPE ResultType = KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultTypeMaxStrokeNum;
    static constexpr std::int32_t QuestionsPerStage = 5;

    // Halves the choices: choiceCount / 2 buttons disabled, never the right one; a tapped wrong button
    // (selectIndex, -1 for none) is one of them. The question is worth half from now on.
    void SetDisableIndexForChoicesHalf(std::int32_t choiceCount, std::int32_t selectIndex);
    // The current question and its outcome join the stage's answers.
    void AddQuestionAnswerList();
    // Every caption in button order, the right one in blue.
    std::u16string ResultChoicedString() const;

    std::shared_ptr<KanjiGameResultData> questionResultData = std::make_shared<KanjiGameResultData>();
    SceneTransitionManager::Scenes::Type sceneType {};
    std::int32_t questionMaxCount = 0;
    std::int32_t questioningCount = 0;
    List<std::int32_t> questionedIndexList;
    List<MaxStrokeNumQuestionAnswer> questionAnswers;
    std::int32_t rightedCount = 0;
    std::int32_t currentStageNo = 1;
    std::int32_t currentStrokeNum = 0;
    std::int32_t currentIndex = 0;
    std::u16string currentQuestionString;
    List<std::int32_t> choicedIndexList;
    List<std::u16string> choicedStringList;
    List<std::int32_t> choiceButtonDisableIndexList;
    GameState currentGameState = GameState::Setting;
    std::int32_t rightAnswerChoiceIndex = 0;
    float questionPassTime = 0;
    bool isQuestionTimerStopped = false;
    bool currentUseHint = false;
    bool currentUseTimerReset = false;
    bool isRightedAnswer = false;
};

template <>
struct EnumTraits<MaxStrokeNumQuestionCondition::GameState> {
    using E = MaxStrokeNumQuestionCondition::GameState;
    static constexpr std::array entries {EnumEntry<E> {E::Setting, u"Setting"},
        EnumEntry<E> {E::AnswerEntry, u"AnswerEntry"}, EnumEntry<E> {E::AnswerHalfEntry, u"AnswerHalfEntry"},
        EnumEntry<E> {E::WatchedAnswer, u"WatchedAnswer"}, EnumEntry<E> {E::RightAnswer, u"RightAnswer"},
        EnumEntry<E> {E::JudgeView, u"JudgeView"}, EnumEntry<E> {E::Result, u"Result"}};
};

} // namespace game
