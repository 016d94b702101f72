#include "Entities/User/KanjiGameTotalPlayRecord2.h"

#include "Entities/User/KeyIntValuePairs.h"

namespace game {

void KanjiGamePlayRecordData2::ConvertPlayRecordDataToNewFormat(const KanjiGamePlayRecordData& srcData)
{
    gamePlayCount = srcData.gamePlayCount;
    gamePlayTime = srcData.gamePlayTime;
    highClearStageNo = srcData.highClearStageNo;
    KeyIntValuePairs::CopyFrom(srcData.keyValuePairs.get(), keyIntValuePairKeyList, keyIntValuePairValueList,
        "ConvertPlayRecordDataToNewFormat");
}

void KanjiGameTotalPlayRecord2::ConvertKanjiGamePlayReocrdPrevFormatToNewFormat(const KanjiGameTotalPlayRecord& prevData)
{
    allGamesPlayCount = prevData.allGamesPlayCount;
    allGamesPlayTime = prevData.allGamesPlayTime;
    gameRecordDataList.Clear();
    for (const auto& previous : prevData.gameRecordDataList) {
        auto entry = std::make_shared<KanjiGamePlayRecordData2>();
        if (previous)
            entry->ConvertPlayRecordDataToNewFormat(*previous);
        gameRecordDataList.Add(entry);
    }
}

} // namespace game
