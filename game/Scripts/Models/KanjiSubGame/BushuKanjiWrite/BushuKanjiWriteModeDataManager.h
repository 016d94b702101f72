#pragma once
// Loads the radical-writing questions and prepares stages and questions on a play state; stores the
// play state under its memory key for the next scene and takes it out again.
#include <cstdint>
#include <memory>

#include "Framework/List.h"
#include "Models/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteCondition.h"
#include "Models/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteQuestionData.h"
#include "Models/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteStage.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultData.h"

namespace game {

class BushuKanjiWriteModeDataManager final {
public:
    static constexpr std::int32_t cBushuKanjiWriteStageMax = BushuKanjiWriteStage::cBushuKanjiWriteStageMax;

    // Reads and checks the question resource (an ArgumentException for a faulty one).
    void LoadQuestion();
    // Uses these questions instead (checked the same way).
    void SetQuestionDataList(List<BushuKanjiWriteQuestionDataList> questions);
    // Stage startStageNo: a run's first (record zeroed, lists shuffled) or a later one (run totals and
    // pick-up indexes kept).
    void BushuKanjiWriteQuestionModeStageStartInit(std::int32_t startStageNo, bool isStageFirstInit);
    void SetBushuKanjiWriteQuestionData(std::int32_t stageNo, std::int32_t questionNo);
    // Draws the current level's next question into the play state with fresh cells.
    void SetNewQuestionData();
    const BushuKanjiWriteQuestionDataList& GetBushuQuestionData(std::int32_t dataNumber) const;
    const std::shared_ptr<BushuKanjiWriteCondition>& GetBushuKanjiWriteConditionClass() const { return questionCondition; }
    // Works on this play state from now on.
    void SetQuestionCondition(std::shared_ptr<BushuKanjiWriteCondition> condition)
    {
        questionCondition = std::move(condition);
    }

    void SaveQuestionConditionData() const;
    static void SaveQuestionConditionData(const std::shared_ptr<BushuKanjiWriteCondition>& conditionData);
    // Pops the play state from the key (the get-or-throw error when there is none).
    void LoadQuestionConditionData();

private:
    std::shared_ptr<BushuKanjiWriteCondition> questionCondition = std::make_shared<BushuKanjiWriteCondition>();
    List<BushuKanjiWriteQuestionDataList> bushuKanjiWriteQuestionDataList;
    std::shared_ptr<KanjiGameResultData> questionResultListData = std::make_shared<KanjiGameResultData>();
};

} // namespace game
