#pragma once
// The play state of one run of the radical-name quiz: handed between the quiz and the result screen and
// written as its suspend and continue files (the fields in this order are the file's format).
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Commons/KANJI_GAME_RESULT_DATA_TYPE.h"
#include "Framework/List.h"
#include "Managers/SceneTransitionManager.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Models/KanjiSubGame/ChoiceQuiz/ChoiceQuizConditionOperations.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultData.h"
#include "Reflection/Fields.h"

namespace game {

// One question group asked in the run: the stage level and the index in that level's list.
struct BushuChoiceQuestionHistory {
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = BushuChoiceQuestionHistory;
        return std::tuple {Field {"level", &Self::level, Access::Public}, Field {"index", &Self::index, Access::Public}};
    }

    std::int32_t Level() const { return level; }
    std::int32_t Index() const { return index; }

    std::int32_t level = 0;
    std::int32_t index = 0;
};

// One finished question of the stage, as the result screen lists it.
struct BushuChoiceQuestionAnswer {
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = BushuChoiceQuestionAnswer;
        return std::tuple {Field {"writeQuestion", &Self::writeQuestion, Access::Public},
            Field {"viewBushuName", &Self::viewBushuName, Access::Public},
            Field {"isRightAnswer", &Self::isRightAnswer, Access::Public},
            Field {"isUseHint", &Self::isUseHint, Access::Public}};
    }

    std::shared_ptr<WriteQuestion> writeQuestion;
    std::u16string viewBushuName;
    bool isRightAnswer = false;
    bool isUseHint = false;
};

class BushuChoiceQuestionCondition final : public ChoiceQuizConditionOperations<BushuChoiceQuestionCondition> {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = BushuChoiceQuestionCondition;
        return std::tuple {Field {"questionResultData", &Self::questionResultData, Access::Public},
            Field {"sceneType", &Self::sceneType, Access::Public},
            Field {"questionMaxCount", &Self::questionMaxCount, Access::Public},
            Field {"questioningCount", &Self::questioningCount, Access::Public},
            Field {"questionHistorys", &Self::questionHistorys, Access::Public},
            Field {"questionAnswers", &Self::questionAnswers, Access::Public},
            Field {"rightedCount", &Self::rightedCount, Access::Public},
            Field {"currentStageNo", &Self::currentStageNo, Access::Public},
            Field {"currentLevel", &Self::currentLevel, Access::Public},
            Field {"currentIndex", &Self::currentIndex, Access::Public},
            Field {"currentQuestion", &Self::currentQuestion, Access::Public},
            Field {"choicedIndexList", &Self::choicedIndexList, Access::Public},
            Field {"choicedStringList", &Self::choicedStringList, Access::Public},
            Field {"choiceButtonDisableIndexList", &Self::choiceButtonDisableIndexList, Access::Public},
            Field {"currentState", &Self::currentState, Access::Public},
            Field {"rightAnswerChoiceIndex", &Self::rightAnswerChoiceIndex, Access::Public},
            Field {"currentSentence", &Self::currentSentence, Access::Public},
            Field {"currentWatchAnswer", &Self::currentWatchAnswer, Access::Public},
            Field {"questionPassTime", &Self::questionPassTime, Access::Public},
            Field {"isQuestionTimerStopped", &Self::isQuestionTimerStopped, Access::Public},
            Field {"currentUseHint", &Self::currentUseHint, Access::Public},
            Field {"currentUseTimerReset", &Self::currentUseTimerReset, Access::Public},
            Field {"isRightedAnswer", &Self::isRightedAnswer, Access::Public}};
    }

    using State = ChoiceQuizState;

    static constexpr KANJI_GAME_RESULT_DATA_TYPE ResultType = KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultTypeBushuChoice;
    static constexpr std::int32_t QuestionsPerStage = 5;

    // True when the run has asked the current question's group of three neighbours (isSet) or the
    // question itself (not isSet) of the current level's file.
    bool IsDupricateQuestion(bool isSet) const;
    void AddQuestionHistory();
    // The current question, its right radical caption and its outcome join the stage's answers.
    void AddQuestionAnswerList();

    std::shared_ptr<KanjiGameResultData> questionResultData = std::make_shared<KanjiGameResultData>();
    SceneTransitionManager::Scenes::Type sceneType {};
    std::int32_t questionMaxCount = 0;
    std::int32_t questioningCount = 0;
    List<BushuChoiceQuestionHistory> questionHistorys;
    List<BushuChoiceQuestionAnswer> questionAnswers;
    std::int32_t rightedCount = 0;
    std::int32_t currentStageNo = 1;
    std::int32_t currentLevel = 0;
    std::int32_t currentIndex = 0;
    std::shared_ptr<WriteQuestion> currentQuestion = std::make_shared<WriteQuestion>();
    List<std::int32_t> choicedIndexList;
    List<std::u16string> choicedStringList;
    List<std::int32_t> choiceButtonDisableIndexList;
    State currentState = State::AnswerEntry;
    std::int32_t rightAnswerChoiceIndex = 0;
    std::u16string currentSentence;
    bool currentWatchAnswer = false;
    float questionPassTime = 0;
    bool isQuestionTimerStopped = false;
    bool currentUseHint = false;
    bool currentUseTimerReset = false;
    bool isRightedAnswer = false;
};

} // namespace game
