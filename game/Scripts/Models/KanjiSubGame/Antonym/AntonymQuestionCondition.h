#pragma once
// The play state of one run of the antonym pairing quiz: handed between the quiz and the result screen
// and written as its suspend and continue files (the fields in this order are the file's format).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Commons/KANJI_GAME_RESULT_DATA_TYPE.h"
#include "Framework/EnumTraits.h"
#include "Framework/List.h"
#include "Managers/SceneTransitionManager.h"
#include "Models/KanjiSubGame/Antonym/AntonymQuestionData.h"
#include "Models/KanjiSubGame/ChoiceQuiz/ChoiceQuizConditionOperations.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultData.h"
#include "Reflection/Fields.h"

namespace game {

// One finished question of the stage, as the result screen lists it.
struct AntonymQuestionAnswer {
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = AntonymQuestionAnswer;
        return std::tuple {Field {"resultString", &Self::resultString, Access::Public},
            Field {"isRightAnswer", &Self::isRightAnswer, Access::Public}};
    }

    bool IsRightAnswer() const { return isRightAnswer; }

    // The question's three pairs, "word⇔antonym" joined by ",".
    std::u16string resultString;
    bool isRightAnswer = false;
};

class AntonymQuestionCondition final : public ChoiceQuizConditionOperations<AntonymQuestionCondition> {
public:
    enum class GameState : std::int32_t { Setting = 0, AnswerEntry = 1, WatchedAnswer = 2, RightAnswer = 3, JudgeView = 4, Result = 5 };
    using State = GameState;
    // The judgement of one connecting line.
    enum class JudgeState : std::int32_t { NoJudge = 0, Incorrect = 1, Correct = 2 };
    static constexpr int CellCount = 3;
    // Arrays of CellCount entries, by cell row.
    using CellIndexes = std::vector<std::int32_t>;
    using Judgements = std::vector<JudgeState>;

    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = AntonymQuestionCondition;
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
            Field {"currentQuestions", &Self::currentQuestions, Access::Public},
            Field {"leftCellCurrentQuestionIndexs", &Self::leftCellCurrentQuestionIndexs, Access::Public},
            Field {"rightCellCurrentQuestionIndexs", &Self::rightCellCurrentQuestionIndexs, Access::Public},
            Field {"currentGameState", &Self::currentGameState, Access::Public},
            Field {"rightAnswerChoiceIndex", &Self::rightAnswerChoiceIndex, Access::Public},
            Field {"questionPassTime", &Self::questionPassTime, Access::Public},
            Field {"isQuestionTimerStopped", &Self::isQuestionTimerStopped, Access::Public},
            Field {"currentUseTimerReset", &Self::currentUseTimerReset, Access::Public},
            Field {"judgeStateLines", &Self::judgeStateLines, Access::Public},
            Field {"judgeStateRightLines", &Self::judgeStateRightLines, Access::Public},
            Field {"isRightedAnswer", &Self::isRightedAnswer, Access::Public}};
    }

    static constexpr KANJI_GAME_RESULT_DATA_TYPE ResultType = KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultTypeAntonym;
    static constexpr std::int32_t QuestionsPerStage = 5;

    // A new question: every line unjudged (and the shared question start).
    void StartQuestion();
    // Every left line is right.
    bool isAllCorrectAnswer() const;
    // Some left line is wrong.
    bool isExistsIncorrectAnswer() const;
    // All five questions of the stage were right.
    bool IsPerfectStage() const { return rightedCount == questionMaxCount; }
    // Judges the line from left cell `left` to right cell `right` (both lines of it); true when the
    // two cells show the same pair.
    bool Connect(int left, int right);
    // The current pairs and their outcome join the stage's answers.
    void AddQuestionAnswerList();
    std::u16string ResultString() const;
    // The index into currentQuestions of the pair in a cell.
    int LeftPair(int cell) const { return leftCellCurrentQuestionIndexs[static_cast<std::size_t>(cell)]; }
    int RightPair(int cell) const { return rightCellCurrentQuestionIndexs[static_cast<std::size_t>(cell)]; }
    // The right cell that shows the pair of left cell `left`.
    int RightCellOf(int left) const;

    std::shared_ptr<KanjiGameResultData> questionResultData = std::make_shared<KanjiGameResultData>();
    SceneTransitionManager::Scenes::Type sceneType {};
    std::int32_t questionMaxCount = 0;
    std::int32_t questioningCount = 0;
    List<std::int32_t> questionedIndexList;
    List<AntonymQuestionAnswer> questionAnswers;
    std::int32_t rightedCount = 0;
    std::int32_t currentStageNo = 1;
    std::int32_t currentStrokeNum = 0;
    std::int32_t currentIndex = 0;
    List<AntonymQuestionData> currentQuestions;
    CellIndexes leftCellCurrentQuestionIndexs = CellIndexes(CellCount, 0);
    CellIndexes rightCellCurrentQuestionIndexs = CellIndexes(CellCount, 0);
    GameState currentGameState = GameState::Setting;
    std::int32_t rightAnswerChoiceIndex = 0;
    float questionPassTime = 0;
    bool isQuestionTimerStopped = false;
    bool currentUseTimerReset = false;
    Judgements judgeStateLines = Judgements(CellCount, JudgeState::NoJudge);
    Judgements judgeStateRightLines = Judgements(CellCount, JudgeState::NoJudge);
    bool isRightedAnswer = false;

    // What the shared choice-quiz frame reads, not saved: this quiz has no choice buttons and no
    // halving, so they stay empty and false.
    List<std::u16string> choicedStringList;
    List<std::int32_t> choiceButtonDisableIndexList;
    bool currentUseHint = false;
};

template <>
struct EnumTraits<AntonymQuestionCondition::GameState> {
    using E = AntonymQuestionCondition::GameState;
    static constexpr std::array entries {EnumEntry<E> {E::Setting, u"Setting"},
        EnumEntry<E> {E::AnswerEntry, u"AnswerEntry"}, EnumEntry<E> {E::WatchedAnswer, u"WatchedAnswer"},
        EnumEntry<E> {E::RightAnswer, u"RightAnswer"}, EnumEntry<E> {E::JudgeView, u"JudgeView"},
        EnumEntry<E> {E::Result, u"Result"}};
};

template <>
struct EnumTraits<AntonymQuestionCondition::JudgeState> {
    using E = AntonymQuestionCondition::JudgeState;
    static constexpr std::array entries {EnumEntry<E> {E::NoJudge, u"NoJudge"},
        EnumEntry<E> {E::Incorrect, u"Incorrect"}, EnumEntry<E> {E::Correct, u"Correct"}};
};

} // namespace game
