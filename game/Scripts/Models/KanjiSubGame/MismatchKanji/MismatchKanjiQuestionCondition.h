#pragma once
// The savable play state of the odd-one-out puzzle: the screen mirrors its in-play data into it as the
// play goes on, and it is written whole as the suspend file and, at a stage start, as the retry file
// (the fields in this order are the files' format).
#include <cstdint>
#include <memory>
#include <tuple>

#include "Framework/List.h"
#include "Managers/SceneTransitionManager.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionData.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultRecordData.h"
#include "Models/KanjiSubGame/Result/MismatchKanjiResultQuestionData.h"
#include "Reflection/Fields.h"

namespace game {

class MismatchKanjiModeResultData;

class MismatchKanjiQuestionCondition final {
public:
    using Base = engine::NoBase;
    using Entry = std::shared_ptr<MismatchKanjiResultQuestionData>;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = MismatchKanjiQuestionCondition;
        return std::tuple {Field {"sceneType", &Self::sceneType, Access::Public},
            Field {"isGameResumeMode", &Self::isGameResumeMode, Access::Public},
            Field {"currentQuestionNo", &Self::currentQuestionNo, Access::Public},
            Field {"currentAnswerLevel", &Self::currentAnswerLevel, Access::Public},
            Field {"allQuestionNum", &Self::allQuestionNum, Access::Public},
            Field {"selectionTypeList", &Self::selectionTypeList, Access::Public},
            Field {"selectionStatusList", &Self::selectionStatusList, Access::Public},
            Field {"answerPhase", &Self::answerPhase, Access::Public},
            Field {"questionKanjiNum", &Self::questionKanjiNum, Access::Public},
            Field {"answerKanjiNum", &Self::answerKanjiNum, Access::Public},
            Field {"answerKanjiCount", &Self::answerKanjiCount, Access::Public},
            Field {"selectedAnswerCount", &Self::selectedAnswerCount, Access::Public},
            Field {"questionPassTime", &Self::questionPassTime, Access::Public},
            Field {"isQuestionTimerStopped", &Self::isQuestionTimerStopped, Access::Public},
            Field {"gameResultRecordData", &Self::gameResultRecordData, Access::Public},
            Field {"gameQuestionResultList", &Self::gameQuestionResultList, Access::Public},
            Field {"questionKanjiNumberList", &Self::questionKanjiNumberList, Access::Public},
            Field {"questionKanjiIndexList", &Self::questionKanjiIndexList, Access::Public},
            Field {"quizAllStageNum", &Self::quizAllStageNum, Access::Public},
            Field {"quizStageNo", &Self::quizStageNo, Access::Public},
            Field {"quizCorrectKanjiNum", &Self::quizCorrectKanjiNum, Access::Public},
            Field {"isNextStageEnabled", &Self::isNextStageEnabled, Access::Public},
            Field {"isAllStageClear", &Self::isAllStageClear, Access::Public}};
    }

    // At load: the stage, its entries, its cells and the run's record.
    void ModeResultDataStageInit(const MismatchKanjiModeResultData& data);
    // At load: the shuffled orders and pick-up indexes of the five levels.
    void ModeResultDataStartInit(const MismatchKanjiModeResultData& data);
    // At every question set-up.
    void SetQuestionInfo(const MismatchKanjiModeResultData& data);
    void SetQuestionAnswerSelectInfo(const MismatchKanjiModeResultData& data, bool isCorrect);
    void SaveQuestionSelectionStatusList(const MismatchKanjiModeResultData& data);
    // At every recorded answer: the entry and the record together, so a suspend before the next
    // question stores the answer with its points, bonus and clear count.
    void SetQuestionAnswerInfo(const MismatchKanjiModeResultData& data, std::int32_t questionNo, MismatchKanjiAnswerType type);
    void RecordAddStageClearCount(float value) { gameResultRecordData->addStageClearCount(value); }
    void SetQuestionPassTime(float time) { questionPassTime = time; }
    void SetQuestionAnswerPhase(MismatchKanjiQuestionAnswerPhase phase) { answerPhase = phase; }

    // A new in-play data object holding this state (isGameResumeMode as given).
    std::shared_ptr<MismatchKanjiModeResultData> RestoreModeResultData(bool isResume) const;

    Entry GetMismatchKanjiResultQuestionData(std::int32_t questionNo) const;
    const std::shared_ptr<KanjiGameResultRecordData>& GetKanjiGameResultRecodData() const { return gameResultRecordData; }

    SceneTransitionManager::Scenes::Type sceneType {};
    bool isGameResumeMode = false;
    std::int32_t currentQuestionNo = 0;
    std::int32_t currentAnswerLevel = 0;
    std::int32_t allQuestionNum = 0;
    List<std::int32_t> selectionTypeList;
    List<std::int32_t> selectionStatusList;
    MismatchKanjiQuestionAnswerPhase answerPhase = MismatchKanjiQuestionAnswerPhase::enQuestionAnswerWait;
    std::int32_t questionKanjiNum = 0;
    std::int32_t answerKanjiNum = 0;
    std::int32_t answerKanjiCount = 0;
    std::int32_t selectedAnswerCount = 0;
    float questionPassTime = 0;
    bool isQuestionTimerStopped = false;
    std::shared_ptr<KanjiGameResultRecordData> gameResultRecordData = std::make_shared<KanjiGameResultRecordData>();
    List<Entry> gameQuestionResultList;
    List<List<std::int32_t>> questionKanjiNumberList;
    List<std::int32_t> questionKanjiIndexList;
    std::int32_t quizAllStageNum = 0;
    std::int32_t quizStageNo = 0;
    std::int32_t quizCorrectKanjiNum = 0;
    bool isNextStageEnabled = false;
    bool isAllStageClear = false;
};

// A copy of one per-question entry's fields into another (new copies of its lists).
void CopyMismatchKanjiEntry(const MismatchKanjiResultQuestionData& from, MismatchKanjiResultQuestionData& to);

} // namespace game
