#pragma once
// The sub-game play totals of the previous format, the one record of "KanjiGameTotalPlayRecords.dat":
// the two sums and one entry per game, whose named integers sit in a text-to-int dictionary.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Framework/Dictionary.h"
#include "Framework/List.h"
#include "Reflection/Fields.h"

namespace game {

class KanjiGamePlayRecordData final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = KanjiGamePlayRecordData;
        return std::tuple {Field {"gamePlayCount", &Self::gamePlayCount, Access::Public},
            Field {"gamePlayTime", &Self::gamePlayTime, Access::Public},
            Field {"highClearStageNo", &Self::highClearStageNo, Access::Public},
            Field {"keyValuePairs", &Self::keyValuePairs, Access::Public}};
    }

    void clearGameData();
    void incPlayCount() { ++gamePlayCount; }
    void addGamePlayTime(float addTime) { gamePlayTime += addTime; }
    void updateHighStageClearNo(std::int32_t clearStageNo);
    // Creates the dictionary when missing, then replaces or adds.
    void SetKeyValue(const std::u16string& key, std::int32_t value);
    // The stored value, or the smallest 32-bit integer when the key is absent.
    std::int32_t GetKeyValue(const std::u16string& key) const;
    // The dictionary, created empty on first access when none is stored.
    Dictionary<std::int32_t>& KeyValuePairs();
    std::int32_t GamePlayCount() const { return gamePlayCount; }
    float GamePlayTime() const { return gamePlayTime; }
    std::int32_t HighClearStageNo() const { return highClearStageNo; }

    std::int32_t gamePlayCount = 0;
    float gamePlayTime = 0;
    std::int32_t highClearStageNo = 0;
    std::shared_ptr<Dictionary<std::int32_t>> keyValuePairs;
};

class KanjiGameTotalPlayRecord final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = KanjiGameTotalPlayRecord;
        return std::tuple {Field {"allGamesPlayCount", &Self::allGamesPlayCount, Access::Public},
            Field {"allGamesPlayTime", &Self::allGamesPlayTime, Access::Public},
            Field {"gameRecordDataList", &Self::gameRecordDataList, Access::Public}};
    }

    // The entry of a game type, appending cleared entries until it exists; null (with a log line)
    // for a negative type.
    std::shared_ptr<KanjiGamePlayRecordData> gamePlayRecordData(std::int32_t kanjiGameType);
    void updateAllGamePlayCount();
    void updateAllGamePlayTime();
    void gamePlayRecordAllClear();
    std::int32_t AllGamesPlayCount() const { return allGamesPlayCount; }
    float AllGamesPlayTime() const { return allGamesPlayTime; }
    const List<std::shared_ptr<KanjiGamePlayRecordData>>& GameRecordDataList() const { return gameRecordDataList; }

    std::int32_t allGamesPlayCount = 0;
    float allGamesPlayTime = 0;
    List<std::shared_ptr<KanjiGamePlayRecordData>> gameRecordDataList;
};

} // namespace game
