#pragma once
// The play state of one run of the radical-writing game: handed between the menu, the game and the
// result screen, and written as its suspend file and its retry snapshot (the fields in this order
// are the files' format). The current question's cells, the kanji used in it, the per-level
// shuffled question lists with their pick-up indexes, the run's record and the stage's entries.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Framework/List.h"
#include "Managers/SceneTransitionManager.h"
#include "Models/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteAnswerInfo.h"
#include "Models/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteQuestionData.h"
#include "Models/KanjiSubGame/Result/IdiomResultQuestionData.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultRecordData.h"
#include "Reflection/Fields.h"

namespace game {

enum class BushuKanjiWriteQuestionAnswerPhase : std::int32_t { enQuestionAnswerWait = 0, enQuestionAnswerDisp = 1 };

class BushuKanjiWriteCondition final {
public:
    using Base = engine::NoBase;
    using Info = BushuKanjiWriteAnswerInfo;
    using Phase = BushuKanjiWriteQuestionAnswerPhase;
    using ResultEntry = BushuKanjiWriteResultQuestionData;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = BushuKanjiWriteCondition;
        return std::tuple {Field {"sceneType", &Self::sceneType, Access::Public},
            Field {"isGameResumeMode", &Self::isGameResumeMode, Access::Private},
            Field {"currentQuestionNo", &Self::currentQuestionNo, Access::Private},
            Field {"currentStageNo", &Self::currentStageNo, Access::Private},
            Field {"currentAnswerLevel", &Self::currentAnswerLevel, Access::Private},
            Field {"questionDataNumber", &Self::questionDataNumber, Access::Private},
            Field {"questionString", &Self::questionString, Access::Private},
            Field {"answerPosition", &Self::answerPosition, Access::Private},
            Field {"answerKanjiList", &Self::answerKanjiList, Access::Private},
            Field {"correctKanjiList", &Self::correctKanjiList, Access::Private},
            Field {"allQuestionNum", &Self::allQuestionNum, Access::Private},
            Field {"answerMojiNum", &Self::answerMojiNum, Access::Private},
            Field {"answerPhase", &Self::answerPhase, Access::Private},
            Field {"answerInfoList", &Self::answerInfoList, Access::Private},
            Field {"bushuKanjiQuestionShuffledNumberList", &Self::bushuKanjiQuestionShuffledNumberList, Access::Private},
            Field {"bushuKanjiQuestionPickupIndexList", &Self::bushuKanjiQuestionPickupIndexList, Access::Private},
            Field {"startAnswerTime", &Self::startAnswerTime, Access::Private},
            Field {"gameResultRecordData", &Self::gameResultRecordData, Access::Private},
            Field {"gameQuestionResultList", &Self::gameQuestionResultList, Access::Private}};
    }

    // ---- properties
    std::int32_t CurrentQuestionNo() const { return currentQuestionNo; }
    void SetCurrentQuestionNo(std::int32_t value) { currentQuestionNo = value; }
    std::int32_t CurrentStageNo() const { return currentStageNo; }
    void SetCurrentStageNo(std::int32_t value) { currentStageNo = value; }
    std::int32_t AllQuestionNum() const { return allQuestionNum; }
    void SetAllQuestionNum(std::int32_t value) { allQuestionNum = value; }
    std::int32_t CurrentAnswerLevel() const { return currentAnswerLevel; }
    void SetCurrentAnswerLevel(std::int32_t value) { currentAnswerLevel = value; }
    Phase AnswerPhase() const { return answerPhase; }
    void SetAnswerPhase(Phase value) { answerPhase = value; }
    std::int32_t AnswerMojiNum() const { return answerMojiNum; }
    void SetAnswerMojiNum(std::int32_t value) { answerMojiNum = value; }
    std::int32_t QuestionDataNumber() const { return questionDataNumber; }
    void SetQuestionDataNumber(std::int32_t value) { questionDataNumber = value; }
    const std::u16string& QuestionString() const { return questionString; }
    void SetQuestionString(std::u16string value) { questionString = std::move(value); }
    std::int32_t AnswerPosition() const { return answerPosition; }
    void SetAnswerPosition(std::int32_t value) { answerPosition = value; }
    bool IsGameResume() const { return isGameResumeMode; }
    void SetIsGameResume(bool value) { isGameResumeMode = value; }
    bool IsGameResumeMode() const { return isGameResumeMode; }
    void SetIsGameResumeMode(bool value) { isGameResumeMode = value; }

    // ---- stage and run
    // Run start: the record zeroed, allQuestionNum fresh entries, the shuffled lists emptied.
    void ModeResultDataStageInit();
    // Next stage: the stage's record fields zeroed (run totals kept), allQuestionNum fresh entries.
    void ModeResultDataNextStageInit();
    // Per answer level, the positions of its questions in file order, shuffled; pick-up indexes 0.
    void QuestionNumberListShuffleInit(const List<BushuKanjiWriteQuestionDataList>& dataList);
    // The level's next question position; the index goes round to 0 after the last one.
    std::int32_t GetQuestionDataCurrentNumberAtAnswerLevel(std::int32_t levelIndex);
    const List<std::int32_t>& GetShuffledQuestionNumberList(std::int32_t levelIndex) const;
    const List<std::int32_t>& PickupIndexList() const { return bushuKanjiQuestionPickupIndexList; }

    // ---- cells
    void InitAnswerInfoList(std::int32_t answerNum);
    void SetAnswerInfoData(std::int32_t position, const std::u16string& inputString, bool isCorrect);
    bool IsNextAnswerPosition();
    void ClearCurrentAnswerPosition();
    // Shows, in every open cell, an accepted kanji not used yet, each once (red, status 3).
    void SetQuestionAnswerDisp();
    // Fills the current cell with the first accepted kanji not used yet; false when none is left.
    bool SetQuestionHintDisp();
    void SetQuestionAnswerKanjiList(const List<std::u16string>& answerStrings) { correctKanjiList = answerStrings; }
    bool IsContainCorrectKanjiList(const std::u16string& inputKanji) const { return correctKanjiList.Contains(inputKanji); }
    const List<std::u16string>& GetQuestionCorrectKanjiList() const { return correctKanjiList; }
    void QuestionAnswerInputListInit() { answerKanjiList.Clear(); }
    void AddQuestionAnswerInputList(const std::u16string& addString) { answerKanjiList.Add(addString); }
    bool IsExistQuestionAnswerKanjiList(const std::u16string& checkString) const
    {
        return answerKanjiList.Contains(checkString);
    }
    // Cells written correctly without a shown answer (status 1).
    std::int32_t GetAnswerNormalCorrectNum() const;
    const List<std::shared_ptr<Info>>& questionAnswerInfoListData() const { return answerInfoList; }

    // ---- record and entries
    const std::shared_ptr<KanjiGameResultRecordData>& GetKanjiGameResultRecordDataClass() const
    {
        return gameResultRecordData;
    }
    std::int32_t GetBushuKanjiWriteQuestionResultDataNum() const { return gameQuestionResultList.Count(); }
    const List<std::shared_ptr<ResultEntry>>& BushuKanjiWriteResultDataList() const { return gameQuestionResultList; }
    // The entry, or null outside the list.
    std::shared_ptr<ResultEntry> GetBushuKanjiWriteQuestionResultData(std::int32_t dataIndex) const;

    // ---- time
    void StartWriteQuestionAnswerTime();
    void AddQuesntionAnswerTime(float answerTime) { gameResultRecordData->addPlayTime(answerTime - startAnswerTime); }
    float StartAnswerTime() const { return startAnswerTime; }
    void SetNextCurrentQuestionNo() { ++currentQuestionNo; }

    SceneTransitionManager::Scenes::Type sceneType {};

private:
    void RefillResultEntries();
    Info* CurrentCell() const;

    bool isGameResumeMode = false;
    std::int32_t currentQuestionNo = 0;
    std::int32_t currentStageNo = 0;
    std::int32_t currentAnswerLevel = 0;
    std::int32_t questionDataNumber = 0;
    std::u16string questionString;
    std::int32_t answerPosition = 0;
    List<std::u16string> answerKanjiList;
    List<std::u16string> correctKanjiList;
    std::int32_t allQuestionNum = 0;
    std::int32_t answerMojiNum = 0;
    Phase answerPhase = Phase::enQuestionAnswerWait;
    List<std::shared_ptr<Info>> answerInfoList;
    List<List<std::int32_t>> bushuKanjiQuestionShuffledNumberList;
    List<std::int32_t> bushuKanjiQuestionPickupIndexList;
    float startAnswerTime = 0;
    std::shared_ptr<KanjiGameResultRecordData> gameResultRecordData = std::make_shared<KanjiGameResultRecordData>();
    List<std::shared_ptr<ResultEntry>> gameQuestionResultList;
};

} // namespace game
