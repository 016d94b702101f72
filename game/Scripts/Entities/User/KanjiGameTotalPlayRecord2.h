#pragma once
// The sub-game play totals, the one record of "KanjiGameTotalPlayRecords2.dat": the two sums and one
// entry per game (its position is the game's type), each with its named integers in two lists.
#include <cstdint>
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

    std::int32_t allGamesPlayCount = 0;
    float allGamesPlayTime = 0;
    List<std::shared_ptr<KanjiGamePlayRecordData2>> gameRecordDataList;
};

} // namespace game
