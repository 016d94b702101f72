/*
 * Checks the reward table and the reward texts. The first test walks the static achievement list
 * from top to bottom and compares each row with its predecessor and with a text built here,
 * collecting game releases and coins as it goes, so that the totals after the loop cover the whole
 * table. The second test builds rewards by hand and reads their descriptions, including a kind
 * that has none.
 */
#include "Entities/User/Achievement.h"
#include "Commons/GameStrings.h"
#include "Framework/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace game::test {
namespace {

using Game = Enums::KanjiGameType;

// Rebuilds the expected row text from the number alone, so 100 gives "100マイル獲得". Copying char by
// char into UTF-16 works because the digits are ASCII.
std::u16string TextFormatMiles(int miles)
{
    const std::string digits = std::to_string(miles);
    return std::u16string(digits.begin(), digits.end()) + u"マイル獲得";
}

TEST(AchievementTest, TableAlternatesReleasesAndCoinsOverRisingMiles)
{
    const auto& list = Achievement::AchievementList();
    ASSERT_EQ(list.size(), 43u);
    EXPECT_EQ(list[0].Description(), u"初めてのQuorrin");
    EXPECT_EQ(list[0].AchievementKind(), Achievement::Kind::PlayTotalQuestion);
    EXPECT_EQ(list[0].ConditionalValue(), 1);
    EXPECT_EQ(list[0].Reward().RewardNum(), 50);

    std::map<int, int> releases;
    int coins = 0;
    for (std::size_t i = 1; i < list.size(); ++i) {
        const Achievement& row = list[i];
        EXPECT_EQ(row.AchievementKind(), Achievement::Kind::TotalMile);
        if (i > 1) {
            EXPECT_GT(row.ConditionalValue(), list[i - 1].ConditionalValue());
        }
        EXPECT_EQ(row.Description(), TextFormatMiles(row.ConditionalValue()));
        const bool isRelease = row.Reward().RewardKind() == Reward::Kind::ReleaseKanjiGame;
        // Odd rows release a game and even rows give coins, so rows 1 to 42 split into 21 of each.
        EXPECT_EQ(isRelease, i % 2 == 1) << i;
        if (isRelease)
            ++releases[row.Reward().RewardNum()];
        else
            coins += row.Reward().RewardNum();
    }
    EXPECT_EQ(releases.size(), 21u);
    for (const auto& [game, times] : releases)
        EXPECT_EQ(times, 1) << game;
    EXPECT_FALSE(releases.contains(static_cast<int>(Game::AroundJapan)));
    // The factors add up to the 21 coin rows: 15 + 1 + 4 + 1, for 570 coins in total.
    EXPECT_EQ(coins, 20 * 15 + 50 + 30 * 4 + 100);
    EXPECT_EQ(list[1].ConditionalValue(), 100);
    EXPECT_EQ(list[1].Reward().RewardNum(), static_cast<int>(Game::ThreeCharacterIdiomWrite));
    EXPECT_EQ(list[41].Reward().RewardNum(), static_cast<int>(Game::DifficultReadKanji));
    EXPECT_EQ(list[42].ConditionalValue(), 15000);
}

TEST(AchievementTest, RewardDescriptions)
{
    EXPECT_EQ(Reward(Reward::Kind::Coin, 20).RewardDescription(), u"20コインプレゼント");
    EXPECT_EQ(Reward(Reward::Kind::ReleaseKanjiGame, static_cast<int>(Game::Antonym)).RewardDescription(),
        u"「" + GameStrings::KanjiGameTypeGameString(Game::Antonym) + u"」解放");
    // Caught by hand because the message is compared as well as the type.
    try {
        (void)Reward(Reward::Kind::Background, 1).RewardDescription();
        FAIL() << "a background reward has no description";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "RewardKind not case.");
    }
}

} // namespace
} // namespace game::test
