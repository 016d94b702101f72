/*
 * Converts a hand-built record of the previous format into the new one and compares the results.
 * The old side holds shared entries with a dictionary of named scores, while the new side holds
 * two parallel lists, one of keys and one of values, matched by index.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Entities/User/KanjiGameTotalPlayRecord2.h"

namespace {

using namespace game;

TEST(KanjiGameTotalPlayRecord2, PreviousTotalsConvertEntryForEntryWithTheirPairsInOrder)
{
    KanjiGameTotalPlayRecord previous;
    previous.allGamesPlayCount = 12;
    previous.allGamesPlayTime = 90.5F;
    auto aroundJapan = std::make_shared<KanjiGamePlayRecordData>();
    aroundJapan->gamePlayCount = 4;
    aroundJapan->gamePlayTime = 30.25F;
    aroundJapan->highClearStageNo = 6;
    aroundJapan->keyValuePairs = std::make_shared<Dictionary<std::int32_t>>();
    aroundJapan->keyValuePairs->Set(u"HighScorePrefecturesMiddle", 80);
    aroundJapan->keyValuePairs->Set(u"HighScorePrefecturesBeginner", 95);
    previous.gameRecordDataList.Add(std::make_shared<KanjiGamePlayRecordData>());
    previous.gameRecordDataList.Add(nullptr); // a damaged entry keeps its game's position
    previous.gameRecordDataList.Add(aroundJapan);

    KanjiGameTotalPlayRecord2 totals;
    // An entry is already present before the conversion. The count of 3 afterwards shows that old
    // contents are replaced and not appended to, which would give 4.
    totals.gameRecordDataList.Add(std::make_shared<KanjiGamePlayRecordData2>());
    totals.ConvertKanjiGamePlayReocrdPrevFormatToNewFormat(previous);
    EXPECT_EQ(totals.allGamesPlayCount, 12);
    EXPECT_FLOAT_EQ(totals.allGamesPlayTime, 90.5F);
    ASSERT_EQ(totals.gameRecordDataList.Count(), 3);
    // The null at index 1 turns into a default entry, recognised by its stage number of -1.
    EXPECT_EQ(totals.gameRecordDataList[1]->highClearStageNo, -1);
    const auto& entry = *totals.gameRecordDataList[2];
    EXPECT_EQ(entry.gamePlayCount, 4);
    EXPECT_FLOAT_EQ(entry.gamePlayTime, 30.25F);
    EXPECT_EQ(entry.highClearStageNo, 6);
    ASSERT_EQ(entry.keyIntValuePairKeyList.Count(), 2);
    // Keys stay in the order they were set, Middle before Beginner, so value 0 is Middle's 80.
    EXPECT_EQ(entry.keyIntValuePairKeyList[1], u"HighScorePrefecturesBeginner");
    EXPECT_EQ(entry.keyIntValuePairValueList[0], 80);
}

} // namespace
