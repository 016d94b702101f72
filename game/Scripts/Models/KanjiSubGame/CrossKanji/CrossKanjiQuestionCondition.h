#pragma once
// The savable play state of a cross-kanji stage: the content of the suspend file and of the retry
// snapshot (the fields in this order are the file's format). The puzzle screen fills it from the
// in-play data at the stage start and mirrors it at every question start and answer.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Framework/List.h"
#include "Managers/SceneTransitionManager.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiModeResultData.h"
#include "Models/KanjiSubGame/Result/CrossKanjiResultQuestionData.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultRecordData.h"
#include "Reflection/Fields.h"

namespace game {

class CrossKanjiQuestionCondition final {
public:
    using Base = engine::NoBase;
    using Entry = std::shared_ptr<CrossKanjiResultQuestionData>;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = CrossKanjiQuestionCondition;
        return std::tuple {Field {"sceneType", &Self::sceneType, Access::Public},
            Field {"currentQuestionNo", &Self::currentQuestionNo, Access::Private},
            Field {"currentAnswerLevel", &Self::currentAnswerLevel, Access::Private},
            Field {"allQuestionNum", &Self::allQuestionNum, Access::Private},
            Field {"questionKanjiList", &Self::questionKanjiList, Access::Private},
            Field {"answerPhase", &Self::answerPhase, Access::Private},
            Field {"questionPassTime", &Self::questionPassTime, Access::Private},
            Field {"questionLevelKanjiList", &Self::questionLevelKanjiList, Access::Private},
            Field {"questionLevelKanjiIndexList", &Self::questionLevelKanjiIndexList, Access::Private},
            Field {"quizAllStageNum", &Self::quizAllStageNum, Access::Private},
            Field {"quizStageNo", &Self::quizStageNo, Access::Private},
            Field {"quizDummySelectionNum", &Self::quizDummySelectionNum, Access::Private},
            Field {"gameResultRecordData", &Self::gameResultRecordData, Access::Private},
            Field {"gameQuestionResultList", &Self::gameQuestionResultList, Access::Private},
            Field {"selectionButtonDisableIndexList", &Self::selectionButtonDisableIndexList, Access::Private}};
    }

    SceneTransitionManager::Scenes::Type sceneType = SceneTransitionManager::Scenes::Type::CrossKanjiQuestion;

    // Stage start: the in-play numbers and phase, a zeroed record and allQuestionNum fresh entries
    // appended (meant for a new condition).
    void ModeResultDataStageInit(const CrossKanjiModeResultData& resultData);
    // Copies of the in-play shuffled level lists and pick-up indexes.
    void ModeResultDataStartInit(const CrossKanjiModeResultData& resultData);
    // The mirror taken at the start of every question.
    void SetQuestionInfo(const CrossKanjiModeResultData& resultData);
    // The mirror taken after every answer: the entry's outcome and the whole record.
    void SetQuestionAnswerInfo(const CrossKanjiModeResultData& resultData, std::int32_t questionNo,
        CrossKanjiAnswerType answerType);
    void SetQuestionAnswerPhase(CrossKanjiQuestionAnswerPhase phase) { answerPhase = phase; }
    void SetQuestionDummySelectionNum(std::int32_t num) { quizDummySelectionNum = num; }
    void SetQuestionPassTime(float time) { questionPassTime = time; }
    void SetSelectionButtonDisableList(const List<std::int32_t>& indexList);
    const List<std::int32_t>& GetSelectionButtonDisableIndexList() const { return selectionButtonDisableIndexList; }
    void ClearSelectionButtonDisableList() { selectionButtonDisableIndexList.Clear(); }
    // Answer time of the current question: added to its entry and to the stage's play time, so that
    // time spent before a refill or a suspend is kept.
    void RecordPlayTime(float time);
    void RecordTotalPlayTime(float time) { gameResultRecordData->SetTotalPlayTime(time); }
    void RecordAddStageClearCount(float value) { gameResultRecordData->addStageClearCount(value); }

    std::int32_t GetQuestionKanjiListDataNum() const { return questionKanjiList.Count(); }
    const List<std::u16string>& GetQuestionKanjiListData() const { return questionKanjiList; }
    std::int32_t GetShuffledLevelKanjiListDataNum(std::int32_t levelIndex) const;
    const List<std::u16string>& GetShuffledLevelKanjiListData(std::int32_t levelIndex) const;
    const List<std::int32_t>& GetQuestionLevelKanjiIndexList() const { return questionLevelKanjiIndexList; }
    const std::shared_ptr<KanjiGameResultRecordData>& GetKanjiGameResultRecodData() const { return gameResultRecordData; }
    // The entry of a question; null outside the list.
    Entry GetCrossKanjiResultQuestionData(std::int32_t questionNo) const;
    std::int32_t GetCrossKanjiResultQuestionDataNum() const { return gameQuestionResultList.Count(); }
    void ClearCrossKanjiResultQuestionData() { gameQuestionResultList.Clear(); }
    void ReplaceCrossKanjiResultQuestionData(Entry srcData) { gameQuestionResultList.Add(std::move(srcData)); }
    void ReplaceCrossKanjiResultQuestionData(Entry srcData, std::int32_t listIndex);

    std::int32_t CurrentQuestionNo() const { return currentQuestionNo; }
    std::int32_t CurrentAnswerLevel() const { return currentAnswerLevel; }
    std::int32_t AllQuestionNum() const { return allQuestionNum; }
    CrossKanjiQuestionAnswerPhase AnswerPhase() const { return answerPhase; }
    float QuestionPassTime() const { return questionPassTime; }
    std::int32_t QuizAllStageNum() const { return quizAllStageNum; }
    std::int32_t QuizStageNo() const { return quizStageNo; }
    std::int32_t QuizDummySelectionNum() const { return quizDummySelectionNum; }

private:
    // The question and stage numbers, the phase and the question's time.
    void CopyStageNumbers(const CrossKanjiModeResultData& resultData);

    std::int32_t currentQuestionNo = 0;
    std::int32_t currentAnswerLevel = 0;
    std::int32_t allQuestionNum = 0;
    List<std::u16string> questionKanjiList;
    CrossKanjiQuestionAnswerPhase answerPhase = CrossKanjiQuestionAnswerPhase::enQuestionAnswerWait;
    float questionPassTime = 0;
    List<List<std::u16string>> questionLevelKanjiList;
    List<std::int32_t> questionLevelKanjiIndexList;
    std::int32_t quizAllStageNum = 0;
    std::int32_t quizStageNo = 0;
    std::int32_t quizDummySelectionNum = 0;
    std::shared_ptr<KanjiGameResultRecordData> gameResultRecordData = std::make_shared<KanjiGameResultRecordData>();
    List<Entry> gameQuestionResultList;
    List<std::int32_t> selectionButtonDisableIndexList;
};

} // namespace game
