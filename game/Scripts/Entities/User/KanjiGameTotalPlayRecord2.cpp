/*
 * Holds the per-game play figures with named integers in paired lists, and fills them from the
 * previous format when asked. Conversion goes record by record and then entry by entry, keeping
 * each game at its position. Lookups by game type extend the list as needed. The all-game sums
 * change only through conversion, the update methods or a full clear, not when an entry is counted
 * up.
 */
#include "Entities/User/KanjiGameTotalPlayRecord2.h"

#include "Entities/User/KeyIntValuePairs.h"
#include "Entities/User/PlayRecordTotals.h"
#include "Framework/GameLog.h"
#include "Text/Utf.h"

namespace game {

void KanjiGamePlayRecordData2::ConvertPlayRecordDataToNewFormat(const KanjiGamePlayRecordData& srcData)
{
    gamePlayCount = srcData.gamePlayCount;
    gamePlayTime = srcData.gamePlayTime;
    highClearStageNo = srcData.highClearStageNo;
    // The raw pointer may be null when the old entry never had a dictionary; both lists then end
    // up empty.
    KeyIntValuePairs::CopyFrom(srcData.keyValuePairs.get(), keyIntValuePairKeyList, keyIntValuePairValueList,
        "ConvertPlayRecordDataToNewFormat");
}

void KanjiGameTotalPlayRecord2::ConvertKanjiGamePlayReocrdPrevFormatToNewFormat(const KanjiGameTotalPlayRecord& prevData)
{
    // The sums are taken over as stored, not added up again from the entries.
    allGamesPlayCount = prevData.allGamesPlayCount;
    allGamesPlayTime = prevData.allGamesPlayTime;
    gameRecordDataList.Clear();
    for (const auto& previous : prevData.gameRecordDataList) {
        // A null previous entry still yields a default one. Skipping it would move every later
        // game to a wrong type: with entry 1 null, game 2 would land at position 1.
        auto entry = std::make_shared<KanjiGamePlayRecordData2>();
        if (previous)
            entry->ConvertPlayRecordDataToNewFormat(*previous);
        gameRecordDataList.Add(entry);
    }
}

} // namespace game

namespace game {

void KanjiGamePlayRecordData2::updateHighStageClearNo(std::int32_t clearStageNo)
{
    if (clearStageNo > highClearStageNo)
        highClearStageNo = clearStageNo;
}

void KanjiGamePlayRecordData2::clearGameData()
{
    gamePlayCount = 0;
    gamePlayTime = 0;
    // Stage 0 must still count as an improvement, hence -1 and not 0.
    highClearStageNo = -1;
    ClearKeyValuePairData();
}

// Both lists are emptied together because keys and values belong together by position; count, time
// and best stage stay.
void KanjiGamePlayRecordData2::ClearKeyValuePairData()
{
    keyIntValuePairKeyList.Clear();
    keyIntValuePairValueList.Clear();
}

void KanjiGamePlayRecordData2::SetKeyValueInt(const std::u16string& key, std::int32_t value)
{
    KeyIntValuePairs::Set(keyIntValuePairKeyList, keyIntValuePairValueList, key, value);
}

std::int32_t KanjiGamePlayRecordData2::GetKeyValueInt(const std::u16string& key, std::int32_t defaultValue) const
{
    return KeyIntValuePairs::Get(keyIntValuePairKeyList, keyIntValuePairValueList, key, defaultValue);
}

// Looks at the keys alone, so a key whose position has no value is contained even though
// GetKeyValueInt returns the default for it.
bool KanjiGamePlayRecordData2::ContainsKey(const std::u16string& key) const
{
    return KeyIntValuePairs::Contains(keyIntValuePairKeyList, key);
}

std::shared_ptr<KanjiGameTotalPlayRecord2> KanjiGameTotalPlayRecord2::CreateNew()
{
    constexpr std::int32_t gameCount = 22;
    auto record = std::make_shared<KanjiGameTotalPlayRecord2>();
    // Asking for type 21 makes the lookup append entries 0 to 21; the returned entry itself is not
    // needed.
    record->gamePlayRecordData(gameCount - 1);
    return record;
}

std::shared_ptr<KanjiGamePlayRecordData2> KanjiGameTotalPlayRecord2::gamePlayRecordData(std::int32_t kanjiGameType)
{
    if (kanjiGameType < 0) {
        GameLog::Error(u"!!!! Error ゲーム記録無し:{0}", u"index out of range: " + engine::ToUtf16(std::to_string(kanjiGameType)));
        return nullptr;
    }
    while (gameRecordDataList.Count() < kanjiGameType + 1)
        gameRecordDataList.Add(std::make_shared<KanjiGamePlayRecordData2>());
    auto& entry = gameRecordDataList[kanjiGameType];
    if (!entry)
        gameRecordDataList.Set(kanjiGameType, std::make_shared<KanjiGamePlayRecordData2>());
    // Read from the list again, so that an entry just put in place of a null one is returned.
    return gameRecordDataList[kanjiGameType];
}

void KanjiGameTotalPlayRecord2::updateAllGamePlayCount() { PlayRecordTotals::SumPlayCounts(*this); }

void KanjiGameTotalPlayRecord2::updateAllGamePlayTime() { PlayRecordTotals::SumPlayTimes(*this); }

void KanjiGameTotalPlayRecord2::gamePlayRecordAllClear() { PlayRecordTotals::ClearAll(*this); }

} // namespace game
