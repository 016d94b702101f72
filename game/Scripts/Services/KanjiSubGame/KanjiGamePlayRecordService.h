#pragma once
// The long-term records of the sub-games: the play totals of all 22 games (with the Around-Japan
// practice best scores), a top-five ranking per game and the two idiom-writing practice grids.
#include <cstdint>
#include <memory>

#include "Commons/Enums.h"
#include "Data/File/KanjiSubGame/BushuKanjiWriteQuestionRankings.h"
#include "Data/File/KanjiSubGame/CrossKanjiGameRankings.h"
#include "Data/File/KanjiSubGame/FourCharacterIdiomKanjiQuestionRankings.h"
#include "Data/File/KanjiSubGame/FourCharacterIdiomWriteQuestionRankings.h"
#include "Data/File/KanjiSubGame/FourCharacterIdiomWriteQuestionScoreRecords.h"
#include "Data/File/KanjiSubGame/MismatchKanjiGameRankings.h"
#include "Data/File/KanjiSubGame/ThreeCharacterIdiomWriteQuestionRankings.h"
#include "Data/File/KanjiSubGame/ThreeCharacterIdiomWriteQuestionScoreRecords.h"
#include "Data/File/KanjiSubGame/UserAroundJapanCharangeRankings.h"
#include "Data/File/User/KanjiGameTotalRecords2.h"
#include "Framework/List.h"
#include "Models/KanjiSubGame/FourCharacterIdiomWrite/FourCharacterIdiomWriteScoreRecordData.h"

namespace game {

class KanjiGamePlayRecordService final {
public:
    static constexpr std::int32_t RankingMax = 5;
    using Rows = List<std::shared_ptr<UserQuestionResultBase>>;
    using AroundJapanRows = List<std::shared_ptr<UserAroundJapanRanking>>;
    using Grid = std::shared_ptr<FourCharacterIdiomWriteScoreRecordData>;

    // The stored totals; without readable ones a new record of 22 entries, saved at once (an
    // unreadable file is first kept aside by the save).
    std::shared_ptr<KanjiGameTotalPlayRecord2> LoadGameTotalRecord();
    void SaveTotalRecord(std::shared_ptr<KanjiGameTotalPlayRecord2> record);

    // Whether a run's score enters its ranking: never with 0; always while the ranking holds fewer
    // than five rows (and for a type without a ranking here); else when the fifth row by point is not above it.
    bool isRankInKanjiGame(Enums::KanjiGameType gameType, std::int32_t scoreValue);
    // The same on the Around-Japan challenge ranking; InvalidOperationException for another category.
    bool isRankInAroundJapan(Enums::AroundJapanCategory category, std::int32_t scoreValue);

    // The ranking of one of the fifteen plain games, by point or by finish time (InvalidOperationException
    // "category not case" for another type).
    std::shared_ptr<Rows> LoadRankingBase(Enums::KanjiGameType gameType, bool isOrderByFinishTime);
    std::shared_ptr<AroundJapanRows> LoadAroundJapan(Enums::AroundJapanCategory category, bool isOrderByFinishTime);

    // Each inserts a row, the lowest row (among equal lowest points the oldest) giving way so that at
    // most five remain; the new row is appended and readers sort. Callers test the rank-in first.
    void SaveUserRankingBase(Enums::KanjiGameType gameType, std::shared_ptr<UserQuestionResultBase> rankingData);
    void saveCrossKanjiRankingData(std::shared_ptr<CrossKanjiRankingData> rankingData);
    void SaveMismatchKanjiRankingData(std::shared_ptr<MismatchKanjiRankingData> rankingData);
    void SaveFourCharactertIdiomKanjiRankingData(std::shared_ptr<FourCharacterIdiomKanjiRankingData> rankingData);
    void SaveFourCharactertIdiomWriteRankingData(std::shared_ptr<FourCharacterIdiomWriteRankingData> rankingData);
    void SaveThreeCharactertIdiomWriteRankingData(std::shared_ptr<ThreeCharacterIdiomWriteRankingData> rankingData);
    void SaveBushuKanjiWriteRankingData(std::shared_ptr<BushuKanjiWriteRankingData> rankingData);
    // With resultList the row is appended to that list and the list saved; any category but the
    // challenge does nothing.
    void SaveUserAroundJapanRanking(Enums::AroundJapanCategory category,
        std::shared_ptr<UserAroundJapanRanking> userAroundJapanRanking,
        std::shared_ptr<AroundJapanRows> resultList = nullptr);

    // Drops rows from the end until fewer than five remain; returns the list.
    template <class R>
    static std::shared_ptr<List<R>> OverflowRemoveLast(std::shared_ptr<List<R>> list)
    {
        while (list && list->Count() >= RankingMax)
            list->RemoveAt(list->Count() - 1);
        return list;
    }

    // Writes the ranking again after a row (the stored row object itself) was renamed; nothing, with a
    // log line, when the ranking does not hold that row.
    void UpdateUserQuestionResultBase(Enums::KanjiGameType gameType,
        const std::shared_ptr<UserQuestionResultBase>& userQuestionResultBase,
        Enums::AroundJapanCategory aroundJapanCategory);

    // The stored grid, or a new one of 3 x 80 (3 x 20) blocks that is not saved.
    Grid LoadFourIdiomWriteScoreRecord();
    Grid LoadThreeIdiomWriteScoreRecord();
    void SaveFourIdiomWriteScoreRecord(Grid record);
    void SaveThreeIdiomWriteScoreRecord(Grid record);

    // Deletes the 25 files with their cached contents.
    void DeleteAllData();
};

} // namespace game
