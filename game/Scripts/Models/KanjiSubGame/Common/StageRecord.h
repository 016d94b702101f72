#pragma once
// The end of a stage in its result record, as every stage game closes it: cleared at 4 clear points,
// the total score, the stage's play time added to the run's, and the highest stage cleared so far.
#include <cstdint>

#include "Models/KanjiSubGame/Result/KanjiGameResultRecordData.h"

namespace game {

inline void FinishStageRecord(KanjiGameResultRecordData& record, std::int32_t currentStageNo)
{
    record.checkKanjiGameStageCleared();
    record.calcTotalScore();
    record.addTotalPlayTime(record.PlayTime());
    record.SetClearStageNo(currentStageNo - 1 + (record.IsStageCleared() ? 1 : 0));
}

} // namespace game
