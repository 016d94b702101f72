#pragma once
// The play state of one run of the idiom-from-meaning quiz: handed between the quiz and the result
// screen and written as its suspend and continue files (the fields in this order are the file's
// format; the idioms are stored whole).
#include <array>
#include <cstdint>
#include <memory>
#include <tuple>

#include "Commons/KANJI_GAME_RESULT_DATA_TYPE.h"
#include "Framework/EnumTraits.h"
#include "Framework/List.h"
#include "Managers/SceneTransitionManager.h"
#include "Models/KanjiSubGame/ChoiceQuiz/ChoiceQuizConditionOperations.h"
#include "Models/KanjiSubGame/Idiom/FourCharacterIdioms.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultData.h"
#include "Reflection/Fields.h"

namespace game {

// The state of the current question.
enum class FourCharacterIdiomMeanGameState : std::int32_t {
    Setting = 0,         // being set up
    AnswerEntry = 1,     // every choice open
    AnswerHalfEntry = 2, // the choices halved
    WatchedAnswer = 3,   // the answer shown
    RightAnswer = 4,     // the right answer being shown
    JudgeView = 5,
    Result = 6, // the stage is over
};

template <>
struct EnumTraits<FourCharacterIdiomMeanGameState> {
    using E = FourCharacterIdiomMeanGameState;
    static constexpr std::array entries {EnumEntry<E> {E::Setting, u"Setting"},
        EnumEntry<E> {E::AnswerEntry, u"AnswerEntry"}, EnumEntry<E> {E::AnswerHalfEntry, u"AnswerHalfEntry"},
        EnumEntry<E> {E::WatchedAnswer, u"WatchedAnswer"}, EnumEntry<E> {E::RightAnswer, u"RightAnswer"},
        EnumEntry<E> {E::JudgeView, u"JudgeView"}, EnumEntry<E> {E::Result, u"Result"}};
};

// One finished question of the stage, as the result screen lists it.
struct FourCharacterIdiomMeanQuestionAnswer {
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = FourCharacterIdiomMeanQuestionAnswer;
        return std::tuple {Field {"fourCharacterIdiom", &Self::fourCharacterIdiom, Access::Public},
            Field {"index", &Self::index, Access::Public}, Field {"isRightAnswer", &Self::isRightAnswer, Access::Public},
            Field {"isUseHint", &Self::isUseHint, Access::Public}};
    }

    std::int32_t Index() const { return index; }
    bool IsRightAnswer() const { return isRightAnswer; }
    bool IsUseHint() const { return isUseHint; }

    std::shared_ptr<FourCharacterIdiom> fourCharacterIdiom = std::make_shared<FourCharacterIdiom>();
    std::int32_t index = 0;
    bool isRightAnswer = false;
    // The choices had been halved.
    bool isUseHint = false;
};

class FourCharacterIdiomMeanQuestionCondition final
    : public ChoiceQuizConditionOperations<FourCharacterIdiomMeanQuestionCondition> {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = FourCharacterIdiomMeanQuestionCondition;
        return std::tuple {Field {"questionResultData", &Self::questionResultData, Access::Public},
            Field {"sceneType", &Self::sceneType, Access::Public},
            Field {"questionMaxCount", &Self::questionMaxCount, Access::Public},
            Field {"questioningCount", &Self::questioningCount, Access::Public},
            Field {"questionedIndexList", &Self::questionedIndexList, Access::Public},
            Field {"questionAnswers", &Self::questionAnswers, Access::Public},
            Field {"rightedCount", &Self::rightedCount, Access::Public},
            Field {"currentStageNo", &Self::currentStageNo, Access::Public},
            Field {"currentIndex", &Self::currentIndex, Access::Public},
            Field {"choicedIndexList", &Self::choicedIndexList, Access::Public},
            Field {"choiceButtonDisableIndexList", &Self::choiceButtonDisableIndexList, Access::Public},
            Field {"currentGameState", &Self::currentGameState, Access::Public},
            Field {"currentQuestion", &Self::currentQuestion, Access::Public},
            Field {"rightAnswerChoiceIndex", &Self::rightAnswerChoiceIndex, Access::Public},
            Field {"questionPassTime", &Self::questionPassTime, Access::Public},
            Field {"isQuestionTimerStopped", &Self::isQuestionTimerStopped, Access::Public},
            Field {"currentUseHint", &Self::currentUseHint, Access::Public},
            Field {"currentUseTimerReset", &Self::currentUseTimerReset, Access::Public},
            Field {"isRightedAnswer", &Self::isRightedAnswer, Access::Public}};
    }

    using GameState = FourCharacterIdiomMeanGameState;

    static constexpr KANJI_GAME_RESULT_DATA_TYPE ResultType =
        KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultFourCharacterIdiomMean;
    static constexpr std::int32_t QuestionsPerStage = 5;

    // Marks the current question as helped and not answered right.
    void UsedHint()
    {
        currentUseHint = true;
        isRightedAnswer = false;
    }
    // Halving: choiceCount / 2 buttons disabled, never the right one; selectIndex (the wrong button
    // just tapped, or -1) among them.
    void SetDisableIndexForChoicesHalf(std::int32_t choiceCount, std::int32_t selectIndex);
    // The current idiom and its outcome join the stage's answers.
    void AddQuestionAnswerList();

    std::shared_ptr<KanjiGameResultData> questionResultData = std::make_shared<KanjiGameResultData>();
    SceneTransitionManager::Scenes::Type sceneType {};
    std::int32_t questionMaxCount = 0;
    std::int32_t questioningCount = 0;
    // The data index of every idiom asked in the run.
    List<std::int32_t> questionedIndexList;
    List<FourCharacterIdiomMeanQuestionAnswer> questionAnswers;
    std::int32_t rightedCount = 0;
    std::int32_t currentStageNo = 1;
    std::int32_t currentIndex = 0;
    // The data index shown on each choice button, in button order.
    List<std::int32_t> choicedIndexList;
    List<std::int32_t> choiceButtonDisableIndexList;
    GameState currentGameState = GameState::Setting;
    std::shared_ptr<FourCharacterIdiom> currentQuestion = std::make_shared<FourCharacterIdiom>();
    std::int32_t rightAnswerChoiceIndex = 0;
    float questionPassTime = 0;
    bool isQuestionTimerStopped = false;
    bool currentUseHint = false;
    bool currentUseTimerReset = false;
    bool isRightedAnswer = false;
};

} // namespace game
