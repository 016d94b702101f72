/*
 * Checks turning text into enum values and listing the values of an enum. Parse throws on bad
 * text, whereas ParseOption gives an empty option and logs the reason, so the second test watches
 * the log through a sink.
 */
#include "Framework/Enum.h"
#include "Commons/Enums.h"
#include "Framework/ArgumentException.h"
#include "Framework/OverflowException.h"
#include "Log/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Game = Enums::KanjiGameType;

TEST(EnumTest, ParseNamesAndNumbers)
{
    EXPECT_EQ(Enum<Game>::Parse(u"antonym", true), Game::Antonym);
    EXPECT_EQ(Enum<Game>::Parse(u" Antonym ", false), Game::Antonym);
    EXPECT_EQ(Enum<Game>::Parse(u"16", false), Game::Antonym);
    // A number is taken as it is, even when no enumerator has that value.
    EXPECT_EQ(static_cast<int>(Enum<Game>::Parse(u"99", false)), 99);
    // Names separated by commas are combined bit by bit: 2 | 16 = 18.
    EXPECT_EQ(static_cast<int>(Enum<Game>::Parse(u"AroundJapan, Antonym", false)), 2 | 16);
    // "antonym" fails only because case counts here; "Antonym," fails because of the empty name
    // after the comma.
    for (const char16_t* bad : {u"", u"   ", u"antonym", u"Nothing", u"Antonym,"})
        EXPECT_THROW(Enum<Game>::Parse(bad, false), ArgumentException);
    EXPECT_THROW(Enum<Game>::Parse(u"99999999999", false), OverflowException);
}

TEST(EnumTest, ParseOptionTurnsBadNamesIntoNoneAndLogsThem)
{
    std::vector<std::string> lines;
    engine::Debug::SetSink([&lines](engine::LogType, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(Enum<Enums::Difficulty>::ParseOption(u"MIDDLE", true).Get(), Enums::Difficulty::Middle);
    EXPECT_FALSE(Enum<Enums::Difficulty>::ParseOption(std::nullopt, true).IsDefined());
    // Missing text is an ordinary None and logs nothing, unlike the empty text below.
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(Enum<Enums::Difficulty>::ParseOption(u"", true).IsDefined());
    EXPECT_FALSE(Enum<Enums::Difficulty>::ParseOption(u"Hard", true).IsDefined());
    engine::Debug::Reset();
    ASSERT_EQ(lines.size(), 2u);
    // The line ends with the rejected text, which is empty here.
    EXPECT_EQ(lines[0], "Enum parse error. Must specify valid information for parsing in the string. / ");
    EXPECT_EQ(lines[1], "Enum parse error. Requested value 'Hard' was not found. / Hard");
}

TEST(EnumTest, GetValuesAscending)
{
    EXPECT_EQ(Enum<Enums::Difficulty>::GetValues().ToArray(),
        (std::vector {Enums::Difficulty::Beginner, Enums::Difficulty::Middle, Enums::Difficulty::Advanced}));
    EXPECT_EQ(Enum<Game>::GetValues().Count(), 24);
}

} // namespace
} // namespace game
