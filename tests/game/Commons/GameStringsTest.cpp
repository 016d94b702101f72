/*
 * Checks the fixed string lookups at known entries and outside their ranges, and pins the numbers
 * that two enums share.
 */
#include "Commons/GameStrings.h"
#include "Commons/Const.h"
#include "Commons/KANJI_GAME_RESULT_DATA_TYPE.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Game = Enums::KanjiGameType;

TEST(GameStringsTest, LookupsGiveEmptyOutsideTheirTables)
{
    EXPECT_EQ(GameStrings::KanjiGameTypeGameString(Game::CrossKanjiQuiz), u"十字漢字クイズ");
    EXPECT_EQ(GameStrings::KanjiGameTypeGameString(Game::FourCharacterIdiomKanji), u"虫食い四字熟語");
    EXPECT_EQ(GameStrings::KanjiGameTypeGameString(Game::BushuChoice), u"部首選択");
    EXPECT_EQ(GameStrings::KanjiGameTypeGameString(Game::Max), u"");
    // A named game type can have no string either, so an empty result does not prove that the
    // value was out of range.
    EXPECT_EQ(GameStrings::KanjiGameTypeGameString(Game::NormalKakitori), u"");
    // Negative values need a check of their own, since a test of the upper end alone would let -1
    // index before a table.
    EXPECT_EQ(GameStrings::KanjiGameTypeGameString(static_cast<Game>(-1)), u"");
    EXPECT_EQ(GameStrings::AroundJapanCategoryString(Enums::AroundJapanCategory::OsakaKanjosen), u"大阪環状線");
    EXPECT_EQ(GameStrings::AroundJapanCategoryString(static_cast<Enums::AroundJapanCategory>(-1)), u"");
    EXPECT_EQ(GameStrings::AroundJapanCategoryString(static_cast<Enums::AroundJapanCategory>(14)), u"");
    EXPECT_EQ(GameStrings::DifficultyString(Enums::Difficulty::Advanced), u"上級");
    EXPECT_EQ(GameStrings::DifficultyString(static_cast<Enums::Difficulty>(3)), u"");
    // The save file is stored under this folder name, so changing it would make existing saves go
    // unfound.
    EXPECT_EQ(Const::GetV120SaveDataDirectoryName(), u"V120A");
}

TEST(GameStringsTest, ResultTypesSwapTwoPairs)
{
    using R = KANJI_GAME_RESULT_DATA_TYPE;
    // Equal numbers do not mean equal names here: the idiom-meaning result shares its number with
    // the idiom-kanji game. A cast between the enums must allow for this.
    EXPECT_EQ(
        static_cast<int>(R::eKanjiGameResultFourCharacterIdiomMean), static_cast<int>(Game::FourCharacterIdiomKanji));
    EXPECT_EQ(static_cast<int>(R::eKanjiGameResultTypeMaxStrokeNum), static_cast<int>(Game::FourCharacterIdiomWrite));
    EXPECT_EQ(static_cast<int>(R::eKanjiGameResultTypeBushuChoice), static_cast<int>(Game::BushuChoice));
}

} // namespace
} // namespace game
