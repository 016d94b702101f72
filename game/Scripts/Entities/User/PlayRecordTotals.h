#pragma once
// The all-game totals of a play-total record, for the current record and the previous format alike.

namespace game::PlayRecordTotals {

template <class Record>
void SumPlayCounts(Record& record)
{
    record.allGamesPlayCount = 0;
    for (const auto& entry : record.gameRecordDataList)
        if (entry)
            record.allGamesPlayCount += entry->gamePlayCount;
}

template <class Record>
void SumPlayTimes(Record& record)
{
    record.allGamesPlayTime = 0;
    for (const auto& entry : record.gameRecordDataList)
        if (entry)
            record.allGamesPlayTime += entry->gamePlayTime;
}

template <class Record>
void ClearAll(Record& record)
{
    record.allGamesPlayCount = 0;
    record.allGamesPlayTime = 0;
    for (const auto& entry : record.gameRecordDataList)
        if (entry)
            entry->clearGameData();
}

} // namespace game::PlayRecordTotals
