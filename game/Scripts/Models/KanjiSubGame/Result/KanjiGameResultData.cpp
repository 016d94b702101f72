/*
 * Builds and hands out the result entries of a stage. Both start methods empty the list first,
 * stop there for the types that KeepsItsOwnRecord names, and otherwise reset the record and append
 * fresh entries. NewEntry picks the class by result type, so a reader of getGameResultData must
 * cast to the class that matches the entry's dataType.
 */
#include "Models/KanjiSubGame/Result/KanjiGameResultData.h"

#include <string>

#include "Framework/GameLog.h"
#include "Models/KanjiSubGame/Result/CrossKanjiResultQuestionData.h"
#include "Models/KanjiSubGame/Result/IdiomResultQuestionData.h"
#include "Models/KanjiSubGame/Result/MismatchKanjiResultQuestionData.h"
#include "Text/Utf.h"

namespace game {

using T = KANJI_GAME_RESULT_DATA_TYPE;

bool KanjiGameResultData::KeepsItsOwnRecord(T gameType)
{
    // Compared as a number so that values without an enumerator are covered too: 21 can still get
    // entries here, 22 and -1 cannot.
    const auto value = static_cast<std::int32_t>(gameType);
    return value > 21 || value < 0 || gameType == T::eKanjiGameResultThreeCharacterIdiomWrite ||
        gameType == T::eKanjiGameResultBushuKanjiWrite;
}

KanjiGameResultData::Entry KanjiGameResultData::NewEntry(T gameType)
{
    Entry entry;
    switch (gameType) {
    case T::eKanjiGameResultTypeCrossKanji: {
        // Kept under its concrete type for a moment, because questionStringsInit is not a member
        // of the entry base.
        auto cross = std::make_shared<CrossKanjiResultQuestionData>();
        cross->questionStringsInit();
        entry = cross;
        break;
    }
    case T::eKanjiGameResultTypeMismatch: {
        auto mismatch = std::make_shared<MismatchKanjiResultQuestionData>();
        mismatch->questionStringsInit();
        entry = mismatch;
        break;
    }
    case T::eKanjiGameResultFourCharacterIdiomKanji: {
        auto idiom = std::make_shared<FourCharacterIdiomKanjiResultQuestionData>();
        idiom->questionStringsInit();
        entry = idiom;
        break;
    }
    case T::eKanjiGameResultTypeAroundJapan: entry = std::make_shared<AroundJapanKanjiResultQuestionData>(); break;
    case T::eKanjiGameResultFourCharacterIdiomWrite:
        entry = std::make_shared<FourCharacterIdiomWriteResultQuestionData>();
        break;
    // The remaining types get a plain base entry, so the result is not null for any type.
    default: entry = std::make_shared<KanjiGameResultQuestionDataBase>(); break;
    }
    // Set after the switch for all classes alike; without it an entry would keep the base's
    // initial cross-kanji type.
    entry->dataType = gameType;
    return entry;
}

void KanjiGameResultData::AppendEntries(T gameType, std::int32_t count)
{
    // One new object per slot, so no two questions share an entry. A count of zero or less adds
    // nothing.
    for (std::int32_t i = 0; i < count; ++i)
        gameQuestionResultList.Add(NewEntry(gameType));
}

void KanjiGameResultData::kanjiGameStartInit(T gameType, std::int32_t questionNum)
{
    gameQuestionResultList.Clear();
    // Tested after the clearing: for these types the list ends up empty and the record keeps its
    // old values.
    if (KeepsItsOwnRecord(gameType))
        return;
    gameResultRecordData->kanjiGameStageStartInit();
    AppendEntries(gameType, questionNum);
}

void KanjiGameResultData::KanjiGameNextStageStartInit(T gameType)
{
    gameQuestionResultList.Clear();
    if (KeepsItsOwnRecord(gameType))
        return;
    // Resets the stage fields only, so the run's totals carry over from stage to stage.
    gameResultRecordData->kanjiGameNextStageInit();
    AppendEntries(gameType, StageEntryCount);
}

KanjiGameResultData::Entry KanjiGameResultData::getGameResultData(std::int32_t dataIndex) const
{
    // An empty list takes this path for index 0 as well, so callers test the result for null.
    if (dataIndex < 0 || dataIndex >= gameQuestionResultList.Count()) {
        GameLog::Error(u"!!!!! Error Index Out of Range:{0} Error:{1}", dataIndex, u"index outside the list");
        return nullptr;
    }
    return gameQuestionResultList[dataIndex];
}

} // namespace game
