#pragma once
// The play state of one run of a person choice game (prime ministers, grand champions, shoguns):
// handed between the menu, the game and the result screen and written as its suspend and continue
// files, these fields in this order.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Commons/Enums.h"
#include "Commons/KANJI_GAME_RESULT_DATA_TYPE.h"
#include "Entities/DictationQuestion/WriteQuestionScreen.h"
#include "Framework/List.h"
#include "Managers/SceneTransitionManager.h"
#include "Models/DictationQuestion/WriteQuestionAnswer.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultData.h"
#include "Reflection/Fields.h"

namespace game {

class WriteQuestion;

// One asked question of the current half of the run: its list position and whether it was right.
struct PersonChoiceQuestionAnswerHistory {
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = PersonChoiceQuestionAnswerHistory;
        return std::tuple {Field {"index", &Self::index, Access::Public},
            Field {"isRightAnswer", &Self::isRightAnswer, Access::Public}};
    }
    std::int32_t index = 0;
    bool isRightAnswer = false;
};

class PersonChoiceQuestionCondition final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = PersonChoiceQuestionCondition;
        return std::tuple {Field {"sceneType", &Self::sceneType, Access::Public},
            Field {"questionResultData", &Self::questionResultData, Access::Public},
            Field {"questionMaxCount", &Self::questionMaxCount, Access::Public},
            Field {"questioningCount", &Self::questioningCount, Access::Public},
            Field {"answerHistoryList", &Self::answerHistoryList, Access::Public},
            Field {"questionAnswers", &Self::questionAnswers, Access::Public},
            Field {"startQuestionTime", &Self::startQuestionTime, Access::Public},
            Field {"currentIndex", &Self::currentIndex, Access::Public},
            Field {"currentState", &Self::currentState, Access::Public},
            Field {"currentSentence", &Self::currentSentence, Access::Public},
            Field {"currentAnswer", &Self::currentAnswer, Access::Public},
            Field {"currentWatchAnswer", &Self::currentWatchAnswer, Access::Public},
            Field {"isRightedAnswer", &Self::isRightedAnswer, Access::Public},
            Field {"currentStageNo", &Self::currentStageNo, Access::Public},
            Field {"currentUseHint", &Self::currentUseHint, Access::Public},
            Field {"choiceNameList", &Self::choiceNameList, Access::Public},
            Field {"rightAnswerChoiceIndex", &Self::rightAnswerChoiceIndex, Access::Public},
            Field {"choiceButtonDisableIndexList", &Self::choiceButtonDisableIndexList, Access::Public},
            Field {"questionPassTime", &Self::questionPassTime, Access::Public},
            Field {"isQuestionTimerStopped", &Self::isQuestionTimerStopped, Access::Public},
            Field {"currentUseTimerReset", &Self::currentUseTimerReset, Access::Public}};
    }

    static constexpr std::int32_t QuestionsPerStage = 5;
    static constexpr std::int32_t ButtonCount = 6;
    static constexpr std::int32_t RightScore = 20;
    static constexpr std::int32_t HelpedScore = 10;
    static constexpr std::int32_t AllRightBonus = 100;
    // Two ideographic spaces: the blank where the name goes before a choice.
    static constexpr const char16_t* BlankAnswer = u"\u3000\u3000";

    // Types 11 to 13 (the result types agree); InvalidOperationException for any other.
    static KANJI_GAME_RESULT_DATA_TYPE GetResultDataType(Enums::KanjiGameType type);
    // The last stage of a run: 20 for prime ministers and grand champions, 8 for shoguns.
    static std::int32_t StageCountOf(Enums::KanjiGameType type);

    KanjiGameResultRecordData& resultRecordData() const { return *questionResultData->getGameResultRecordDataClass(); }
    void SetResultStartInit(Enums::KanjiGameType type);
    // The next stage (or a stage replayed); the history starts again with stage 11.
    void SetResultNextStage(Enums::KanjiGameType type);

    // The shown and wrong-name flags cleared, one more question, its time and disabled buttons cleared.
    void StartQuestion();
    // Right: 20 points and a clear point, or 10 and half a point after a wrong name; the time used.
    void RightedAnswer(float answerTime);
    void WatchedAnswer();
    void UseHint() { currentUseHint = true; }
    bool IsDupricateQuestion() const;
    // The finished question joins the stage's answers.
    void AddQuestionAnswerList(const std::shared_ptr<WriteQuestion>& writeQuestion);
    // Stage end: 100 more when every question was right without a wrong name, then the record's end.
    void FinishStage();
    void RecordAddBonusScore(std::int32_t addScore) { resultRecordData().addBonusScore(addScore); }

    // The question and its names: a question of the stage's range not yet asked, the right name on a
    // random button of the stage's and every other button a different name of the range. The
    // argument error when the range has no question or no different name left.
    void DrawQuestion(Enums::KanjiGameType type, const List<std::shared_ptr<WriteQuestion>>& questions);

    SceneTransitionManager::Scenes::Type sceneType {};
    std::shared_ptr<KanjiGameResultData> questionResultData = std::make_shared<KanjiGameResultData>();
    std::int32_t questionMaxCount = QuestionsPerStage;
    std::int32_t questioningCount = 0;
    List<PersonChoiceQuestionAnswerHistory> answerHistoryList;
    List<std::shared_ptr<WriteQuestionAnswer>> questionAnswers;
    float startQuestionTime = 0;
    std::int32_t currentIndex = 0;
    WriteQuestionScreen::State currentState {};
    std::u16string currentSentence;
    std::u16string currentAnswer = BlankAnswer;
    bool currentWatchAnswer = false;
    bool isRightedAnswer = false;
    std::int32_t currentStageNo = 1;
    bool currentUseHint = false;
    std::vector<std::u16string> choiceNameList = std::vector<std::u16string>(ButtonCount);
    std::int32_t rightAnswerChoiceIndex = 0;
    List<std::int32_t> choiceButtonDisableIndexList;
    float questionPassTime = 0;
    bool isQuestionTimerStopped = false;
    bool currentUseTimerReset = false;

private:
    void AddHistoryEntry() { answerHistoryList.Add({currentIndex, isRightedAnswer}); }
};

} // namespace game
