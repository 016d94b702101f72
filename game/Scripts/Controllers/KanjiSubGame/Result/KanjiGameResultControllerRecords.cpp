// The end-of-play update of the sub-game result screen.
#include "Controllers/KanjiSubGame/Result/KanjiGameResultController.h"

#include "Entities/User/KanjiGameTotalPlayRecord2.h"
#include "Framework/DateTime.h"
#include "Framework/GameLog.h"
#include "Framework/TextFormat.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Services/KanjiSubGame/KanjiGamePlayRecordService.h"

namespace game {

namespace {

using Type = Enums::KanjiGameType;

ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }

// A ranking row of the run: its total, now, the player's name and the stage reached.
template <class Row>
std::shared_ptr<Row> NewRow(const KanjiGameResultRecordData& record)
{
    // Point and degree come from the finished run, while the finish time is read at the moment the
    // row is built. A run that reached stage 3 gets the degree ステージ3. Row only has to offer these
    // four setters, so one template serves the ranking classes of the different games.
    auto row = std::make_shared<Row>();
    row->SetPoint(record.TotalScoreValue());
    row->SetFinishTime(DateTime::Now());
    row->SetUserName(UserDataManager::Instance().NfUserData()->UserName());
    row->SetDegree(TextFormat::Format(u"ステージ{0}", record.ClearStageNo()));
    return row;
}

} // namespace

// Works on one totals object from start to end: take it from memory, change it, put it back and
// pass it to the record service. GetOrException makes the totals a precondition, so a call without
// them in memory ends in the exception.
void KanjiGameResultController::gameResultDataSave()
{
    if (isResultDataSaved) {
        GameLog::Warning(u"gameResultDataSave: the run is already recorded");
        return;
    }
    // Set before the work starts, so a second call ends at the warning above and the run's play
    // count and time are not added twice.
    isResultDataSaved = true;
    const auto totals = Memory()
                            .PopLoad<std::shared_ptr<KanjiGameTotalPlayRecord2>>(Keys::KanjiGameCommon::TOTAL_PLAY_RECORD)
                            .GetOrException();
    // A type without a record of its own gives null here. The overall totals are still updated and
    // saved in that case, and just the per-game steps are skipped.
    const std::shared_ptr<KanjiGamePlayRecordData2> gameRecord = totals->gamePlayRecordData(static_cast<int>(kanjiGameType));
    if (gameRecord) {
        gameRecord->incPlayCount();
        gameRecord->addGamePlayTime(resultRecordData->TotalPlayTime());
    }
    // Both overall updates come after the game's own count and time have taken this run in, so
    // they work on figures that include it.
    totals->updateAllGamePlayCount();
    totals->updateAllGamePlayTime();
    // The binding is needed because the practice paths below read their category, level and block
    // from it without checking it again.
    if (gameRecord && IsTypeInRange(kanjiGameType) && binding)
        RecordGameResult(*gameRecord);
    // Saved after RecordGameResult, so that a new highest stage or practice high score is already
    // in the record when the totals are stored.
    Memory().Save(Keys::KanjiGameCommon::TOTAL_PLAY_RECORD, totals);
    kanjiGameRecordService->SaveTotalRecord(totals);
}

// Chooses where the result goes. AroundJapan has its own rules for practice and ranking, so it
// leaves first; a practice run of the two idiom writing games updates its score grid; what remains
// counts for the highest stage and the ranking.
void KanjiGameResultController::RecordGameResult(KanjiGamePlayRecordData2& gameRecord)
{
    const bool isIdiomWrite = kanjiGameType == Type::FourCharacterIdiomWrite ||
        kanjiGameType == Type::ThreeCharacterIdiomWrite;
    if (kanjiGameType == Type::AroundJapan) {
        RecordAroundJapan(gameRecord);
        return;
    }
    // Returning here keeps a practice run out of the highest stage and the ranking. The practice
    // flag is looked at for the idiom writing games alone.
    if (isIdiomWrite && stage.isPractice) {
        RecordIdiomWritePractice();
        return;
    }
    gameRecord.updateHighStageClearNo(resultRecordData->ClearStageNo());
    // The rank check uses the same total score that NewRow writes into the row. The ranking flag
    // is set just when a row was entered, and this method does not clear it otherwise.
    if (kanjiGameRecordService->isRankInKanjiGame(kanjiGameType, resultRecordData->TotalScoreValue())) {
        EnterRanking();
        Memory().Save(Keys::Common::IS_ENTRY_RANKING, true);
    }
}

// Categories other than Charange keep one high score for each category and difficulty inside the
// game's record. Charange has no such score and goes by highest stage and ranking instead.
void KanjiGameResultController::RecordAroundJapan(KanjiGamePlayRecordData2& gameRecord)
{
    using Category = Enums::AroundJapanCategory;
    const KanjiGameResultPractice practice = binding->Practice();
    if (practice.aroundJapanCategory != Category::Charange) {
        // The key joins category and difficulty, so a score at one difficulty does not replace
        // that of another. Changing this format would leave scores stored under the old keys
        // unread.
        const std::u16string key =
            TextFormat::Format(u"HighScore{0}{1}", practice.aroundJapanCategory, practice.difficulty);
        const int score = resultRecordData->ScoreValue();
        // The first score under a key is stored whatever its value, even 0. After that just a
        // higher one replaces it: with 50 stored, 50 changes nothing and 60 is written. This is
        // ScoreValue, not the total score used for the ranking.
        if (!gameRecord.ContainsKey(key) || gameRecord.GetKeyValue(key) < score)
            gameRecord.SetKeyValue(key, score);
    } else {
        gameRecord.updateHighStageClearNo(resultRecordData->ClearStageNo());
        if (kanjiGameRecordService->isRankInAroundJapan(Category::Charange, resultRecordData->TotalScoreValue())) {
            kanjiGameRecordService->SaveUserAroundJapanRanking(
                Category::Charange, NewRow<UserAroundJapanRanking>(*resultRecordData));
            Memory().Save(Keys::Common::IS_ENTRY_RANKING, true);
        }
    }
    // Stored for both branches, ranked or not.
    Memory().Save(Keys::AroundJapan::CATEGORY, practice.aroundJapanCategory);
}

void KanjiGameResultController::RecordIdiomWritePractice()
{
    // The level tab and menu block of the binding say which cell of the score grid this run
    // belongs to.
    const KanjiGameResultPractice practice = binding->Practice();
    const bool isFour = kanjiGameType == Type::FourCharacterIdiomWrite;
    // The four and three character games keep separate grids. The same isFour picks the load here
    // and the save below, so a grid goes back to where it came from.
    const auto grid = isFour ? kanjiGameRecordService->LoadFourIdiomWriteScoreRecord()
                             : kanjiGameRecordService->LoadThreeIdiomWriteScoreRecord();
    const auto& block = grid->GetRecordDataAtLevelIndexAndBlockIndex(practice.levelTabIndex, practice.menuBlockIndex);
    // The play count rises with every recorded practice run, whether or not the score is a new
    // high.
    block->UpdateHighScoreValue(resultRecordData->ScoreValue());
    block->AddPlayCount();
    if (isFour)
        kanjiGameRecordService->SaveFourIdiomWriteScoreRecord(grid);
    else
        kanjiGameRecordService->SaveThreeIdiomWriteScoreRecord(grid);
}

// Saves the run's row with the game's own row class.
void KanjiGameResultController::EnterRanking()
{
    auto& service = *kanjiGameRecordService;
    const KanjiGameResultRecordData& record = *resultRecordData;
    // A game with its own row class needs a case here. Others fall to the default, which uses the
    // common row and passes the game type along with it. AroundJapan does not come this way from
    // RecordGameResult, which has handled it before.
    switch (kanjiGameType) {
    case Type::CrossKanjiQuiz: service.saveCrossKanjiRankingData(NewRow<CrossKanjiRankingData>(record)); break;
    case Type::MismatchKanjiQuiz: service.SaveMismatchKanjiRankingData(NewRow<MismatchKanjiRankingData>(record)); break;
    case Type::FourCharacterIdiomKanji:
        service.SaveFourCharactertIdiomKanjiRankingData(NewRow<FourCharacterIdiomKanjiRankingData>(record));
        break;
    case Type::FourCharacterIdiomWrite:
        service.SaveFourCharactertIdiomWriteRankingData(NewRow<FourCharacterIdiomWriteRankingData>(record));
        break;
    case Type::ThreeCharacterIdiomWrite:
        service.SaveThreeCharactertIdiomWriteRankingData(NewRow<ThreeCharacterIdiomWriteRankingData>(record));
        break;
    case Type::BushuKanjiWrite: service.SaveBushuKanjiWriteRankingData(NewRow<BushuKanjiWriteRankingData>(record)); break;
    default: service.SaveUserRankingBase(kanjiGameType, NewRow<UserQuestionResultBase>(record)); break;
    }
}

} // namespace game
