#pragma once
// The sub-game play totals of the previous format, the one record of "KanjiGameTotalPlayRecords.dat":
// the two sums and one entry per game, whose named integers sit in a text-to-int dictionary.
#include <cstdint>
#include <memory>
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

    std::int32_t allGamesPlayCount = 0;
    float allGamesPlayTime = 0;
    List<std::shared_ptr<KanjiGamePlayRecordData>> gameRecordDataList;
};

} // namespace game
