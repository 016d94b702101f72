#include "Commons/Enums.h"
#include "Framework/ArgumentException.h"
#include "Framework/Enum.h"
#include "Framework/OverflowException.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Game = Enums::KanjiGameType;

TEST(EnumTest, ParseNamesAndNumbers)
{
    EXPECT_EQ(Enum<Game>::Parse(u"antonym", true), Game::Antonym);
    EXPECT_EQ(Enum<Game>::Parse(u" Antonym ", false), Game::Antonym);
    EXPECT_EQ(Enum<Game>::Parse(u"16", false), Game::Antonym);
    EXPECT_EQ(static_cast<int>(Enum<Game>::Parse(u"99", false)), 99);
    EXPECT_EQ(static_cast<int>(Enum<Game>::Parse(u"AroundJapan, Antonym", false)), 2 | 16);
    for (const char16_t* bad : {u"", u"   ", u"antonym", u"Nothing", u"Antonym,"})
        EXPECT_THROW(Enum<Game>::Parse(bad, false), ArgumentException);
    EXPECT_THROW(Enum<Game>::Parse(u"99999999999", false), OverflowException);
}

TEST(EnumTest, ParseOptionTurnsBadNamesIntoNone)
{
    EXPECT_EQ(Enum<Enums::Difficulty>::ParseOption(u"MIDDLE", true).Get(), Enums::Difficulty::Middle);
    EXPECT_FALSE(Enum<Enums::Difficulty>::ParseOption(u"", true).IsDefined());
    EXPECT_FALSE(Enum<Enums::Difficulty>::ParseOption(u"Hard", true).IsDefined());
}

TEST(EnumTest, GetValuesAscending)
{
    EXPECT_EQ(Enum<Enums::Difficulty>::GetValues().ToArray(),
              (std::vector{Enums::Difficulty::Beginner, Enums::Difficulty::Middle, Enums::Difficulty::Advanced}));
    EXPECT_EQ(Enum<Game>::GetValues().Count(), 24);
}

} // namespace
} // namespace game
