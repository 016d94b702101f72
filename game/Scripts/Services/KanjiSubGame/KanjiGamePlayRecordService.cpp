/*
 * Picks the ranking file that belongs to a game type and reads, extends or deletes it, next to the
 * play totals and the two practice grids. The data access objects have different types, so
 * VisitRanking and VisitPlainRanking turn the runtime type into a call of a generic lambda with
 * the right one. A new row goes through EnterRanking, except when an Around-Japan caller brings
 * its own list. Entering a row does not compare its score, so the rank-in question has to come
 * first.
 */
#include "Services/KanjiSubGame/KanjiGamePlayRecordService.h"

#include "Data/File/KanjiSubGame/UserAntonymQuestionRankings.h"
#include "Data/File/KanjiSubGame/UserBushuChoiceQuestionRankings.h"
#include "Data/File/KanjiSubGame/UserDifficultReadKanjiCharangeRankings.h"
#include "Data/File/KanjiSubGame/UserDifficultReadKanjiChoiceCharangeRankings.h"
#include "Data/File/KanjiSubGame/UserDifficultReadStationCharangeRankings.h"
#include "Data/File/KanjiSubGame/UserDifficultReadStationChoiceCharangeRankings.h"
#include "Data/File/KanjiSubGame/UserFamilyCrestQuestionRankings.h"
#include "Data/File/KanjiSubGame/UserFourCharacterIdiomMeanCharangeRankings.h"
#include "Data/File/KanjiSubGame/UserGeneralWriteQuestionRankings.h"
#include "Data/File/KanjiSubGame/UserMaxStrokeNumQuestionRankings.h"
#include "Data/File/KanjiSubGame/UserPersonChoicePrimeMinisterCharangeRankings.h"
#include "Data/File/KanjiSubGame/UserPersonChoiceShogunCharangeRankings.h"
#include "Data/File/KanjiSubGame/UserPersonChoiceYokodunaCharangeRankings.h"
#include "Data/File/KanjiSubGame/UserVarietyKanjiCharangeRankings.h"
#include "Data/File/KanjiSubGame/UserVarietyKanjiChoiceCharangeRankings.h"
#include "Framework/GameLog.h"
#include "Framework/InvalidOperationException.h"
#include "Managers/Component/ApplicationComponentManager.h"

namespace game {

namespace {

using Type = Enums::KanjiGameType;

// The pointer from Get is dereferenced without a test, so each data access object has to be
// registered before this service uses it.
template <class Dao>
Dao& Registered()
{
    return *ApplicationComponentManager::Instance().Get<Dao>();
}

// Calls visit(dao) for the fifteen games with plain rows; false for any other type.
template <class Visit>
bool VisitPlainRanking(Type gameType, Visit&& visit)
{
    // The visitor is instantiated for each of the fifteen types, so its body may use only what
    // they all offer. The seven games with row types of their own end in default, which returns
    // false without a visit.
    switch (gameType) {
    case Type::DifficultReadStation: visit(Registered<UserDifficultReadStationCharangeRankings>()); return true;
    case Type::DifficultReadKanji: visit(Registered<UserDifficultReadKanjiCharangeRankings>()); return true;
    case Type::VarietyKanji: visit(Registered<UserVarietyKanjiCharangeRankings>()); return true;
    case Type::FourCharacterIdiomMean: visit(Registered<UserFourCharacterIdiomMeanCharangeRankings>()); return true;
    case Type::DifficultReadStationChoice:
        visit(Registered<UserDifficultReadStationChoiceCharangeRankings>());
        return true;
    case Type::DifficultReadKanjiChoice:
        visit(Registered<UserDifficultReadKanjiChoiceCharangeRankings>());
        return true;
    case Type::VarietyKanjiChoice: visit(Registered<UserVarietyKanjiChoiceCharangeRankings>()); return true;
    case Type::PrimeMinisterChoice:
        visit(Registered<UserPersonChoicePrimeMinisterCharangeRankings>());
        return true;
    case Type::YokodunaChoice: visit(Registered<UserPersonChoiceYokodunaCharangeRankings>()); return true;
    case Type::ShogunChoice: visit(Registered<UserPersonChoiceShogunCharangeRankings>()); return true;
    case Type::MaxStrokeNum: visit(Registered<UserMaxStrokeNumQuestionRankings>()); return true;
    case Type::Antonym: visit(Registered<UserAntonymQuestionRankings>()); return true;
    case Type::GeneralWrite: visit(Registered<UserGeneralWriteQuestionRankings>()); return true;
    case Type::FamilyCrest: visit(Registered<UserFamilyCrestQuestionRankings>()); return true;
    case Type::BushuChoice: visit(Registered<UserBushuChoiceQuestionRankings>()); return true;
    default: return false;
    }
}

// Sorts by point and drops rows from the end until fewer than five remain, then appends the row.
template <class Dao>
void EnterRanking(Dao& ranking, typename Dao::Row row)
{
    // With points 90, 80, 70, 60, 50 and a new 55, the 50 is dropped and the 55 goes behind the
    // 60; a new 40 would push out the 50 just the same. The appended row is not sorted into place
    // before the save.
    auto rows = KanjiGamePlayRecordService::OverflowRemoveLast(ranking.SelectAllOrderByDescendingPoint());
    rows->Add(std::move(row));
    ranking.Save(rows);
}

// A tie with the fifth row ranks in: with 90, 80, 70, 60, 50, a 50 passes and a 49 does not. The
// count test comes first because index 4 exists only from five rows on.
template <class Dao>
bool RankIn(Dao& ranking, std::int32_t scoreValue)
{
    const auto rows = ranking.SelectAllOrderByDescendingPoint();
    if (rows->Count() < KanjiGamePlayRecordService::RankingMax)
        return true;
    return (*rows)[KanjiGamePlayRecordService::RankingMax - 1]->Point() <= scoreValue;
}

template <class Dao>
auto Ordered(Dao& ranking, bool isOrderByFinishTime)
{
    return isOrderByFinishTime ? ranking.SelectAllOrderByFinishTime() : ranking.SelectAllOrderByDescendingPoint();
}

// Only the challenge category has a ranking here, so another category stops with an exception
// before the file is touched.
void RequireCharange(Enums::AroundJapanCategory category)
{
    if (category != Enums::AroundJapanCategory::Charange)
        throw InvalidOperationException("category not case");
}

// A defined but null grid counts as absent too. The new grid is only returned; storing it is left
// to the matching save method. The name serves the log lines alone.
KanjiGamePlayRecordService::Grid LoadGrid(
    FileDaoBase<FourCharacterIdiomWriteScoreRecordData>& dao, std::int32_t blocks, const std::u16string& name)
{
    Option<KanjiGamePlayRecordService::Grid> stored = dao.Load();
    if (stored.IsDefined() && stored.Get()) {
        GameLog::Log(u"{0}記録データが存在する", name);
        return stored.Get();
    }
    GameLog::Log(u"{0}記録データが存在しない", name);
    return std::make_shared<FourCharacterIdiomWriteScoreRecordData>(3, blocks);
}

template <class Visit>
// Calls visit(dao) with the ranking file of a game type; false for a type outside 0 to 21.
bool VisitRanking(Type gameType, Visit&& visit)
{
    // The seven games listed here have rows of their own types; the rest go on to
    // VisitPlainRanking, whose false becomes the result for an unknown type. A visitor must
    // compile for all 22 data access objects.
    switch (gameType) {
    case Type::CrossKanjiQuiz: visit(Registered<CrossKanjiGameRankings>()); return true;
    case Type::MismatchKanjiQuiz: visit(Registered<MismatchKanjiGameRankings>()); return true;
    case Type::AroundJapan: visit(Registered<UserAroundJapanCharangeRankings>()); return true;
    case Type::FourCharacterIdiomKanji: visit(Registered<FourCharacterIdiomKanjiQuestionRankings>()); return true;
    case Type::FourCharacterIdiomWrite: visit(Registered<FourCharacterIdiomWriteQuestionRankings>()); return true;
    case Type::ThreeCharacterIdiomWrite: visit(Registered<ThreeCharacterIdiomWriteQuestionRankings>()); return true;
    case Type::BushuKanjiWrite: visit(Registered<BushuKanjiWriteQuestionRankings>()); return true;
    default: return VisitPlainRanking(gameType, visit);
    }
}

} // namespace

std::shared_ptr<KanjiGameTotalPlayRecord2> KanjiGamePlayRecordService::LoadGameTotalRecord()
{
    Option<std::shared_ptr<KanjiGameTotalPlayRecord2>> stored = Registered<KanjiGameTotalRecords2>().Load();
    if (stored.IsDefined() && stored.Get())
        return stored.Get();
    auto record = KanjiGameTotalPlayRecord2::CreateNew();
    SaveTotalRecord(record);
    return record;
}

void KanjiGamePlayRecordService::SaveTotalRecord(std::shared_ptr<KanjiGameTotalPlayRecord2> record)
{
    Registered<KanjiGameTotalRecords2>().Save(std::move(record));
}

bool KanjiGamePlayRecordService::isRankInKanjiGame(Type gameType, std::int32_t scoreValue)
{
    // Zero is turned away before the row count is looked at, since a ranking with fewer than five
    // rows would accept it.
    if (scoreValue == 0)
        return false;
    // No category is passed in here, so Around-Japan is answered without reading its file;
    // isRankInAroundJapan makes the actual comparison.
    if (gameType == Type::AroundJapan)
        return true;
    // The initial true is the answer for a type VisitRanking does not know, because the visitor
    // then does not run.
    bool rankIn = true;
    VisitRanking(gameType, [&](auto& ranking) { rankIn = RankIn(ranking, scoreValue); });
    return rankIn;
}

bool KanjiGamePlayRecordService::isRankInAroundJapan(Enums::AroundJapanCategory category, std::int32_t scoreValue)
{
    // A zero score returns false even for another category, as the category is checked only
    // afterwards.
    if (scoreValue == 0)
        return false;
    RequireCharange(category);
    return RankIn(Registered<UserAroundJapanCharangeRankings>(), scoreValue);
}

std::shared_ptr<KanjiGamePlayRecordService::Rows> KanjiGamePlayRecordService::LoadRankingBase(
    Type gameType, bool isOrderByFinishTime)
{
    std::shared_ptr<Rows> rows;
    // The list is filled only when a plain ranking was visited; a type such as AroundJapan or
    // CrossKanjiQuiz makes the visit return false and ends in the exception, not in a null list.
    if (!VisitPlainRanking(gameType, [&](auto& ranking) { rows = Ordered(ranking, isOrderByFinishTime); }))
        throw InvalidOperationException("category not case");
    return rows;
}

std::shared_ptr<KanjiGamePlayRecordService::AroundJapanRows> KanjiGamePlayRecordService::LoadAroundJapan(
    Enums::AroundJapanCategory category, bool isOrderByFinishTime)
{
    RequireCharange(category);
    return Ordered(Registered<UserAroundJapanCharangeRankings>(), isOrderByFinishTime);
}

void KanjiGamePlayRecordService::SaveUserRankingBase(Type gameType, std::shared_ptr<UserQuestionResultBase> rankingData)
{
    // The visit result is not used: a type outside the fifteen plain games writes nothing and
    // raises no error.
    VisitPlainRanking(gameType, [&](auto& ranking) { EnterRanking(ranking, rankingData); });
}

// This and the five typed saves below name their ranking directly, since the row type already
// settles the game.
void KanjiGamePlayRecordService::saveCrossKanjiRankingData(std::shared_ptr<CrossKanjiRankingData> rankingData)
{
    EnterRanking(Registered<CrossKanjiGameRankings>(), std::move(rankingData));
}

void KanjiGamePlayRecordService::SaveMismatchKanjiRankingData(std::shared_ptr<MismatchKanjiRankingData> rankingData)
{
    EnterRanking(Registered<MismatchKanjiGameRankings>(), std::move(rankingData));
}

void KanjiGamePlayRecordService::SaveFourCharactertIdiomKanjiRankingData(
    std::shared_ptr<FourCharacterIdiomKanjiRankingData> rankingData)
{
    EnterRanking(Registered<FourCharacterIdiomKanjiQuestionRankings>(), std::move(rankingData));
}

void KanjiGamePlayRecordService::SaveFourCharactertIdiomWriteRankingData(
    std::shared_ptr<FourCharacterIdiomWriteRankingData> rankingData)
{
    EnterRanking(Registered<FourCharacterIdiomWriteQuestionRankings>(), std::move(rankingData));
}

void KanjiGamePlayRecordService::SaveThreeCharactertIdiomWriteRankingData(
    std::shared_ptr<ThreeCharacterIdiomWriteRankingData> rankingData)
{
    EnterRanking(Registered<ThreeCharacterIdiomWriteQuestionRankings>(), std::move(rankingData));
}

void KanjiGamePlayRecordService::SaveBushuKanjiWriteRankingData(std::shared_ptr<BushuKanjiWriteRankingData> rankingData)
{
    EnterRanking(Registered<BushuKanjiWriteQuestionRankings>(), std::move(rankingData));
}

void KanjiGamePlayRecordService::SaveUserAroundJapanRanking(Enums::AroundJapanCategory category,
    std::shared_ptr<UserAroundJapanRanking> userAroundJapanRanking, std::shared_ptr<AroundJapanRows> resultList)
{
    if (category != Enums::AroundJapanCategory::Charange)
        return;
    auto& ranking = Registered<UserAroundJapanCharangeRankings>();
    if (!resultList) {
        EnterRanking(ranking, std::move(userAroundJapanRanking));
        return;
    }
    // Rows are not dropped on this path: a list of four is saved with five, a list of five with
    // six, so limiting the length is up to the caller. The caller's own list object is extended.
    resultList->Add(std::move(userAroundJapanRanking));
    ranking.Save(resultList);
}

void KanjiGamePlayRecordService::UpdateUserQuestionResultBase(Type gameType,
    const std::shared_ptr<UserQuestionResultBase>& userQuestionResultBase,
    Enums::AroundJapanCategory aroundJapanCategory)
{
    if (gameType == Type::AroundJapan)
        RequireCharange(aroundJapanCategory);
    VisitRanking(gameType, [&](auto& ranking) {
        const auto rows = ranking.SelectAll();
        for (const auto& row : *rows) {
            // Rows are compared by address, not by content, so the caller must pass the very
            // object the ranking holds; a copy with equal values is not found. The cast to the
            // base class makes the addresses comparable for all row types.
            if (static_cast<const UserQuestionResultBase*>(row.get()) == userQuestionResultBase.get()) {
                ranking.Save(rows);
                return;
            }
        }
        GameLog::Warning(u"renamed ranking row not found; the ranking is left as it is");
    });
}

KanjiGamePlayRecordService::Grid KanjiGamePlayRecordService::LoadFourIdiomWriteScoreRecord()
{
    return LoadGrid(Registered<FourCharacterIdiomWriteQuestionScoreRecords>(), 80, u"書き取り四字熟語");
}

KanjiGamePlayRecordService::Grid KanjiGamePlayRecordService::LoadThreeIdiomWriteScoreRecord()
{
    return LoadGrid(Registered<ThreeCharacterIdiomWriteQuestionScoreRecords>(), 20, u"書き取り三字熟語");
}

// Both grid save methods take the same Grid type, so the compiler does not notice a 3 x 20 grid
// passed here in place of a 3 x 80 one.
void KanjiGamePlayRecordService::SaveFourIdiomWriteScoreRecord(Grid record)
{
    Registered<FourCharacterIdiomWriteQuestionScoreRecords>().Save(std::move(record));
}

void KanjiGamePlayRecordService::SaveThreeIdiomWriteScoreRecord(Grid record)
{
    Registered<ThreeCharacterIdiomWriteQuestionScoreRecords>().Save(std::move(record));
}

void KanjiGamePlayRecordService::DeleteAllData()
{
    Registered<KanjiGameTotalRecords2>().Delete();
    // Covers the 22 types from 0 to BushuChoice; with the totals and the two grids that makes 25
    // files. A game type numbered above BushuChoice would need this bound raised.
    for (std::int32_t type = 0; type <= static_cast<std::int32_t>(Type::BushuChoice); ++type)
        VisitRanking(static_cast<Type>(type), [](auto& ranking) { ranking.Delete(); });
    Registered<FourCharacterIdiomWriteQuestionScoreRecords>().Delete();
    Registered<ThreeCharacterIdiomWriteQuestionScoreRecords>().Delete();
}

} // namespace game
