/*
 * Keeps per-game play figures in a list indexed by game type, growing it on demand. The two
 * all-game sums are not touched when an entry changes, so the update methods must run afterwards
 * to bring them in line.
 */
#include "Entities/User/KanjiGameTotalPlayRecord.h"

#include <climits>

#include "Entities/User/PlayRecordTotals.h"
#include "Framework/GameLog.h"

namespace game {

void KanjiGamePlayRecordData::clearGameData()
{
    gamePlayCount = 0;
    gamePlayTime = 0;
    // Below every real stage number, so clearing stage 0 still registers as a new best.
    highClearStageNo = -1;
    // A fresh dictionary replaces the old one, so another holder of the old pointer keeps its
    // values.
    keyValuePairs = std::make_shared<Dictionary<std::int32_t>>();
}

void KanjiGamePlayRecordData::updateHighStageClearNo(std::int32_t clearStageNo)
{
    if (clearStageNo > highClearStageNo)
        highClearStageNo = clearStageNo;
}

void KanjiGamePlayRecordData::SetKeyValue(const std::u16string& key, std::int32_t value) { KeyValuePairs().Set(key, value); }

std::int32_t KanjiGamePlayRecordData::GetKeyValue(const std::u16string& key) const
{
    std::int32_t value = INT32_MIN;
    if (keyValuePairs && keyValuePairs->TryGetValue(key, value))
        return value;
    // A stored INT32_MIN cannot be told apart from an absent key.
    return INT32_MIN;
}

Dictionary<std::int32_t>& KanjiGamePlayRecordData::KeyValuePairs()
{
    if (!keyValuePairs)
        keyValuePairs = std::make_shared<Dictionary<std::int32_t>>();
    return *keyValuePairs;
}

std::shared_ptr<KanjiGamePlayRecordData> KanjiGameTotalPlayRecord::gamePlayRecordData(std::int32_t kanjiGameType)
{
    if (kanjiGameType < 0) {
        GameLog::Error(u"!!!! Error ゲーム記録無し:{0}", kanjiGameType);
        return nullptr;
    }
    // With 2 entries, asking for type 4 appends 3, giving positions 0 to 4.
    while (gameRecordDataList.Count() < kanjiGameType + 1) {
        auto entry = std::make_shared<KanjiGamePlayRecordData>();
        // Needed because a newly constructed entry has best stage 0, not the cleared value -1.
        entry->clearGameData();
        gameRecordDataList.Add(entry);
    }
    if (!gameRecordDataList[kanjiGameType]) {
        auto entry = std::make_shared<KanjiGamePlayRecordData>();
        entry->clearGameData();
        gameRecordDataList.Set(kanjiGameType, entry);
    }
    return gameRecordDataList[kanjiGameType];
}

void KanjiGameTotalPlayRecord::updateAllGamePlayCount() { PlayRecordTotals::SumPlayCounts(*this); }

void KanjiGameTotalPlayRecord::updateAllGamePlayTime() { PlayRecordTotals::SumPlayTimes(*this); }

// Entries are reset in place, so the list keeps its length and earlier entry pointers stay valid.
void KanjiGameTotalPlayRecord::gamePlayRecordAllClear() { PlayRecordTotals::ClearAll(*this); }

} // namespace game
