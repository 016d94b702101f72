#pragma once
// The result model of a sub-game stage: the run's record and one entry per question of the current
// stage, of the entry class of the game's result type.
#include <cstdint>
#include <memory>
#include <tuple>

#include "Framework/List.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultQuestionDataBase.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultRecordData.h"
#include "Reflection/Fields.h"

namespace game {

class KanjiGameResultData final {
public:
    using Base = engine::NoBase;
    using Entry = std::shared_ptr<KanjiGameResultQuestionDataBase>;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = KanjiGameResultData;
        return std::tuple {Field {"gameResultRecordData", &Self::gameResultRecordData, Access::Private},
            Field {"gameQuestionResultList", &Self::gameQuestionResultList, Access::Private}};
    }

    static constexpr std::int32_t StageEntryCount = 5;

    // Run start: the list emptied; for a type within 0 to 21 other than 17 and 19, the record zeroed
    // (but its dataType) and questionNum new entries of the type's class appended.
    void kanjiGameStartInit(KANJI_GAME_RESULT_DATA_TYPE gameType, std::int32_t questionNum);
    // Stage start: the list emptied; for the same types the current-stage fields reset and exactly
    // five new entries appended, whatever the stage's question count.
    void KanjiGameNextStageStartInit(KANJI_GAME_RESULT_DATA_TYPE gameType);

    std::int32_t kanjiGameResultDataNum() const { return gameQuestionResultList.Count(); }
    const std::shared_ptr<KanjiGameResultRecordData>& getGameResultRecordDataClass() const
    {
        return gameResultRecordData;
    }
    // The entry, or null with a log line for an index outside the list.
    Entry getGameResultData(std::int32_t dataIndex) const;

    // A new entry of the class that a result type keeps.
    static Entry NewEntry(KANJI_GAME_RESULT_DATA_TYPE gameType);

private:
    static bool KeepsItsOwnRecord(KANJI_GAME_RESULT_DATA_TYPE gameType);
    void AppendEntries(KANJI_GAME_RESULT_DATA_TYPE gameType, std::int32_t count);

    std::shared_ptr<KanjiGameResultRecordData> gameResultRecordData = std::make_shared<KanjiGameResultRecordData>();
    List<Entry> gameQuestionResultList;
};

} // namespace game
