// The sub-game menu's view model as tables: the order with open games first and locked ones after,
// the release achievement of each game, the badge of an open game by its best stage, and the texts of
// the totals panel.
#include "Entities/User/KanjiGameTotalPlayRecord2.h"
#include "Entities/User/UserAchievement2.h"
#include "Models/KanjiSubGame/Menu/KanjiGameMenuList.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace game::test {
namespace {
using Type = Enums::KanjiGameType;
using Badge = KanjiGameMenuList::Badge;

// Makes an achievement record with one attained entry for each row number given. The time is
// filled in only because the entry requires one; no test reads it.
UserAchievement2 Attained(std::initializer_list<int> rows)
{
    UserAchievement2 record;
    for (int row : rows)
        record.attainDataList.Add(std::make_shared<UserAchievement2::AttainData2>(row, DateTime::Now()));
    return record;
}

// Reduces the cells to their type numbers, so a whole menu order can be compared, and printed on
// failure, as one list.
std::vector<int> Types(const std::vector<KanjiGameMenuList::Cell>& cells)
{
    std::vector<int> types;
    for (const auto& cell : cells)
        types.push_back(static_cast<int>(cell.type));
    return types;
}

// Builds the menu from fresh totals, so only the attained rows differ from one call to the next.
std::vector<KanjiGameMenuList::Cell> CellsFor(std::initializer_list<int> attainedRows)
{
    auto totals = KanjiGameTotalPlayRecord2::CreateNew();
    return KanjiGameMenuList::Cells(*totals, Attained(attainedRows));
}

TEST(KanjiGameMenuListTest, OpenGamesComeFirstThenTheLockedOnesInMenuOrder)
{
    struct Case {
        std::initializer_list<int> attained;
        std::vector<int> order;
        int open;
    };
    // Type 2 is open with nothing attained. Rows 1, 3, 5 and 7 open four more, which move ahead of
    // 14 and 20 while both groups keep the menu order. In the last case row 41 brings type 4 from
    // the end to second place, and rows 0 and 2 release no game.
    const Case cases[] {
        {{}, {2, 17, 14, 0, 20, 16, 7, 10, 1, 18, 11, 9, 6, 19, 13, 8, 15, 12, 5, 3, 21, 4}, 1},
        {{1, 3, 5, 7}, {2, 17, 0, 16, 7, 14, 20, 10, 1, 18, 11, 9, 6, 19, 13, 8, 15, 12, 5, 3, 21, 4}, 5},
        {{41, 0, 2}, {2, 4, 17, 14, 0, 20, 16, 7, 10, 1, 18, 11, 9, 6, 19, 13, 8, 15, 12, 5, 3, 21}, 2},
    };
    for (const Case& c : cases) {
        const auto cells = CellsFor(c.attained);
        EXPECT_EQ(Types(cells), c.order);
        // Checks the lock by position: the cells before the open count have none and all from
        // there on have one, so the two groups cannot mix.
        for (std::size_t i = 0; i < cells.size(); ++i)
            EXPECT_EQ(cells[i].badge == Badge::Lock, static_cast<int>(i) >= c.open) << i;
    }
}

TEST(KanjiGameMenuListTest, EachGameIsReleasedByItsRowOfTheAchievementTable)
{
    // The release rows are the odd numbers from 1 to 41, one for each of the 21 games that start
    // locked.
    const std::pair<Type, int> rows[] {{Type::ThreeCharacterIdiomWrite, 1}, {Type::Antonym, 3},
        {Type::FourCharacterIdiomMean, 5}, {Type::CrossKanjiQuiz, 7}, {Type::VarietyKanjiChoice, 9},
        {Type::FourCharacterIdiomWrite, 11}, {Type::MismatchKanjiQuiz, 13}, {Type::GeneralWrite, 15},
        {Type::PrimeMinisterChoice, 17}, {Type::DifficultReadKanjiChoice, 19}, {Type::FourCharacterIdiomKanji, 21},
        {Type::BushuKanjiWrite, 23}, {Type::ShogunChoice, 25}, {Type::DifficultReadStationChoice, 27},
        {Type::MaxStrokeNum, 29}, {Type::FamilyCrest, 31}, {Type::YokodunaChoice, 33}, {Type::VarietyKanji, 35},
        {Type::DifficultReadStation, 37}, {Type::BushuChoice, 39}, {Type::DifficultReadKanji, 41}};
    for (const auto& [type, row] : rows)
        EXPECT_EQ(KanjiGameMenuList::ReleaseAchievementIndex(type), row) << static_cast<int>(type);
    // The tour needs no achievement, so it yields no row at all and not a number that could be
    // looked up.
    EXPECT_EQ(KanjiGameMenuList::ReleaseAchievementIndex(Type::AroundJapan), std::nullopt);
}

TEST(KanjiGameMenuListTest, BadgeFollowsTheBestStageCrownBeforeStar)
{
    struct Case {
        Type type;
        int highClearStageNo;
        Badge badge;
    };
    // A best stage of -1 gives the star, while 0 already gives the stage text. The crown needs the
    // game's own last stage, so 6 is enough for FamilyCrest and 5 is not. Games with a sub-menu
    // keep that badge whatever the stage, even at 30.
    const Case cases[] {{Type::CrossKanjiQuiz, -1, Badge::Star}, {Type::CrossKanjiQuiz, 0, Badge::StageText},
        {Type::CrossKanjiQuiz, 7, Badge::StageText}, {Type::CrossKanjiQuiz, 30, Badge::Crown},
        {Type::FamilyCrest, 6, Badge::Crown}, {Type::FamilyCrest, 5, Badge::StageText},
        {Type::ShogunChoice, 8, Badge::Crown}, {Type::Antonym, 20, Badge::Crown}, {Type::BushuKanjiWrite, 10, Badge::Crown},
        {Type::GeneralWrite, 18, Badge::Crown}, {Type::AroundJapan, -1, Badge::SubMenu},
        {Type::FourCharacterIdiomWrite, 30, Badge::SubMenu}, {Type::ThreeCharacterIdiomWrite, 4, Badge::SubMenu}};
    // All games are released here, because a locked game would show the lock in place of the badge
    // under test.
    std::initializer_list<int> everyRelease {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41};
    for (const Case& c : cases) {
        auto totals = KanjiGameTotalPlayRecord2::CreateNew();
        // The best stage is stored under the type's number and must be set before the cells are
        // built from the totals.
        totals->gamePlayRecordData(static_cast<int>(c.type))->highClearStageNo = c.highClearStageNo;
        const auto cells = KanjiGameMenuList::Cells(*totals, Attained(everyRelease));
        for (const auto& cell : cells) {
            if (cell.type != c.type)
                continue;
            EXPECT_EQ(cell.badge, c.badge) << static_cast<int>(c.type) << " at " << c.highClearStageNo;
            EXPECT_EQ(cell.highClearStageNo, c.highClearStageNo);
        }
    }
}

TEST(KanjiGameMenuListTest, NamesAreTheDisplayNamesWithTheTourAsTheMenuCallsIt)
{
    // With nothing attained the cells are in plain menu order, so 0, 1 and 21 are the tour, the
    // first locked game and the last one. Locked games show their names too.
    const auto cells = CellsFor({});
    EXPECT_EQ(cells[0].name, u"全国漢字めぐり");
    EXPECT_EQ(cells[1].name, u"書き取り三字熟語");
    EXPECT_EQ(cells[21].name, u"難読漢字");
}

TEST(KanjiGameMenuListTest, TotalsPanelTexts)
{
    // Up to and including 3600 seconds the text has minutes, seconds and milliseconds; above that
    // it has days, hours and minutes, and the rest is dropped. 200000 seconds are 2 days (172800),
    // 7 hours (25200) and 33 minutes (1980), with 20 seconds left out.
    const std::pair<float, std::u16string> times[] {{0, u"0分0秒000"}, {61.25f, u"1分1秒250"}, {3600, u"60分0秒000"},
        {3600.5f, u"0日1時間0分"}, {90061, u"1日1時間1分"}, {200000, u"2日7時間33分"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(KanjiGameMenuList::PlayTimeText(seconds), text) << seconds;
    EXPECT_EQ(KanjiGameMenuList::PlayCountText(12), u"12回");
    EXPECT_EQ(KanjiGameMenuList::CoinsText(12345), u"12,345枚");
    EXPECT_EQ(KanjiGameMenuList::CoinsText(0), u"0枚");
    EXPECT_EQ(KanjiGameMenuList::MilesText(1600), u"1,600mi");
}

} // namespace
} // namespace game::test
