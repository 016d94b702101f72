#pragma once
// The sub-game play totals, the one record of "KanjiGameTotalPlayRecords2.dat": the two sums and one
// entry per game (its position is the game's type), each with its named integers in two lists.
#include <climits>
#include <cstdint>
#include <string>
#include <memory>
#include <tuple>

#include "Entities/User/KanjiGameTotalPlayRecord.h"
#include "Framework/List.h"
#include "Framework/NullableText.h"
#include "Reflection/Fields.h"

namespace game {

class KanjiGamePlayRecordData2 final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = KanjiGamePlayRecordData2;
        return std::tuple {Field {"gamePlayCount", &Self::gamePlayCount, Access::Public},
            Field {"gamePlayTime", &Self::gamePlayTime, Access::Public},
            Field {"highClearStageNo", &Self::highClearStageNo, Access::Public},
            Field {"keyIntValuePairKeyList", &Self::keyIntValuePairKeyList, Access::Public},
            Field {"keyIntValuePairValueList", &Self::keyIntValuePairValueList, Access::Public}};
    }

    // Count, time and best stage copied; the named integers taken from the dictionary in its order.
    void ConvertPlayRecordDataToNewFormat(const KanjiGamePlayRecordData& srcData);

    void incPlayCount() { ++gamePlayCount; }
    void addGamePlayTime(float addTime) { gamePlayTime += addTime; }
    // Keeps the larger of the stored and the given stage number.
    void updateHighStageClearNo(std::int32_t clearStageNo);
    void clearGameData();
    void ClearKeyValuePairData();

    void SetKeyValueInt(const std::u16string& key, std::int32_t value);
    std::int32_t GetKeyValueInt(const std::u16string& key, std::int32_t defaultValue) const;
    bool ContainsKey(const std::u16string& key) const;
    void SetKeyValue(const std::u16string& key, std::int32_t value) { SetKeyValueInt(key, value); }
    std::int32_t GetKeyValue(const std::u16string& key) const { return GetKeyValueInt(key, MissingValue); }

    std::int32_t GamePlayCount() const { return gamePlayCount; }
    float GamePlayTime() const { return gamePlayTime; }
    std::int32_t HighClearStageNo() const { return highClearStageNo; }

    static constexpr std::int32_t MissingValue = INT32_MIN;

    std::int32_t gamePlayCount = 0;
    float gamePlayTime = 0;
    std::int32_t highClearStageNo = -1;
    List<NullableText> keyIntValuePairKeyList;
    List<std::int32_t> keyIntValuePairValueList;
};

class KanjiGameTotalPlayRecord2 final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = KanjiGameTotalPlayRecord2;
        return std::tuple {Field {"allGamesPlayCount", &Self::allGamesPlayCount, Access::Public},
            Field {"allGamesPlayTime", &Self::allGamesPlayTime, Access::Public},
            Field {"gameRecordDataList", &Self::gameRecordDataList, Access::Public}};
    }

    // Both sums copied; one new entry per previous entry, in order.
    void ConvertKanjiGamePlayReocrdPrevFormatToNewFormat(const KanjiGameTotalPlayRecord& prevData);

    // A new record of the 22 games, every entry cleared.
    static std::shared_ptr<KanjiGameTotalPlayRecord2> CreateNew();

    // The entry of a game type, appending cleared entries until it exists; null (with a log line)
    // for a negative type.
    std::shared_ptr<KanjiGamePlayRecordData2> gamePlayRecordData(std::int32_t kanjiGameType);
    void updateAllGamePlayCount();
    void updateAllGamePlayTime();
    void gamePlayRecordAllClear();

    std::int32_t AllGamesPlayCount() const { return allGamesPlayCount; }
    float AllGamesPlayTime() const { return allGamesPlayTime; }

    std::int32_t allGamesPlayCount = 0;
    float allGamesPlayTime = 0;
    List<std::shared_ptr<KanjiGamePlayRecordData2>> gameRecordDataList;
};

} // namespace game
