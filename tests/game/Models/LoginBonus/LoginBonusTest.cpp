/*
 * Checks the login bonus from the reward table to the payment. The number of playing days picks a
 * block, a position in its five-day cycle and a reward, whose message is its own text or a
 * greeting chosen by hour and absence. The maxim shown with it depends on the calendar day, and
 * the shipped maxims are compared with a table of readings and two dictionaries installed on the
 * system. The last test pays a reward through the user data manager, so it runs on the save folder
 * fixture and puts the clock back afterwards.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Json/JsonUtility.h"
#include "Log/Debug.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/LoginBonus/LoginBonus.h"
#include "Models/LoginBonus/Maxims.h"
#include "Text/Utf.h"
#include "Time/WallClock.h"
#include "game/Data/File/SaveFolderFixture.h"

namespace game::test {
namespace {

TEST(LoginRewardFiveDaysTest, BlockAndPositionTable)
{
    struct Case {
        int playingDays;
        int blockStart;
        int position;
        int coins;
        std::u16string message; // empty: the greeting
    };
    // The blocks start at days 1, 6 and 11, and the last one repeats its five rewards. The
    // position is (day - start) % 5, so day 15 gives 4 and day 16 gives 0. Day 40000 lies past the
    // end but still counts from 11: 39989 % 5 = 4.
    const std::vector<Case> cases {
        {1, 1, 0, 20, u"ダウンロード\n有難うございます。"},
        {2, 1, 1, 5, u""},
        {5, 1, 4, 20, u"5日プレイ\n有難うございます。"},
        {6, 6, 0, 5, u""},
        {10, 6, 4, 20, u"10日プレイ\n有難うございます。"},
        {11, 11, 0, 5, u""},
        {15, 11, 4, 20, u"{0}日プレイ\n有難うございます。"},
        {16, 11, 0, 5, u""},
        {36500, 11, 4, 20, u"{0}日プレイ\n有難うございます。"},
        // Past the last block the last block's cycle goes on; a count below 1 is day 1.
        {36501, 11, 0, 5, u""},
        {40001, 11, 0, 5, u""},
        {40000, 11, 4, 20, u"{0}日プレイ\n有難うございます。"},
        {0, 1, 0, 20, u"ダウンロード\n有難うございます。"},
    };
    // Used both as the current and as the previous login, so the absence is zero and the expected
    // greeting depends on the hour alone.
    const DateTime noon(2026, 5, 1, 12, 0, 0);
    for (const Case& c : cases) {
        const LoginRewardFiveDays::Day day = LoginRewardFiveDays::DayOf(c.playingDays);
        EXPECT_EQ(day.block->StartLoginDay(), c.blockStart) << c.playingDays;
        EXPECT_EQ(day.position, c.position) << c.playingDays;
        EXPECT_EQ(day.Reward().GetReward().RewardKind(), Reward::Kind::Coin);
        EXPECT_EQ(day.Reward().GetReward().RewardNum(), c.coins) << c.playingDays;
        const std::u16string expected = c.message.empty() ? LoginReward::Greeting(noon, noon) : c.message;
        EXPECT_EQ(day.Reward().Message(noon, noon), expected) << c.playingDays;
    }
    EXPECT_EQ(LoginRewardFiveDays::LoginRewardFiveDaysList().back().EndLoginDay(), 36500);
}

TEST(LoginRewardTest, GreetingTable)
{
    const DateTime day(2026, 5, 10);
    struct Case {
        DateTime last;
        double absenceDays;
        std::u16string greeting;
    };
    const std::u16string night = u"今夜もよろしくお願いします。", today = u"今日もよろしくお願いします。";
    // The rows stand close to the changes: 04:59 is still night and 05:00 morning, 09:00 is
    // already day and 17:59 still is. From seven days of absence the opening words change, but the
    // closing still follows the hour, as 20:00 and 10:00 show. Six days and 23 hours is not yet
    // long enough.
    const std::vector<Case> cases {
        {day.AddSeconds(18 * 3600 + 30 * 60), 1, u"こんばんは、" + night},
        {day.AddSeconds(4 * 3600 + 59 * 60), 1, u"こんばんは、" + night},
        {day.AddSeconds(5 * 3600), 1, u"おはようございます、" + today},
        {day.AddSeconds(9 * 3600), 1, u"こんにちは、" + today},
        {day.AddSeconds(17 * 3600 + 59 * 60), 1, u"こんにちは、" + today},
        {day.AddSeconds(20 * 3600), 7, u"お久しぶりです、" + night},
        {day.AddSeconds(10 * 3600), 7, u"お久しぶりです、" + today},
        {day.AddSeconds(10 * 3600), 6 + 23.0 / 24, u"こんにちは、" + today},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoginReward::Greeting(c.last, c.last.AddDays(-c.absenceDays)), c.greeting)
            << engine::ToUtf8(c.last.ToString(u"yyyy-MM-dd HH:mm")) << " after " << c.absenceDays;
}

TEST(MaximsTest, DayNumberPicksTheMaximAndAnEmptyListShowsNone)
{
    // Day 0 is 30 December 1899, and the time of day is dropped, so 23:00 still gives 0.
    EXPECT_EQ(Maxims::OleDayNumber(DateTime(1899, 12, 30, 23, 0, 0)), 0);
    EXPECT_EQ(Maxims::OleDayNumber(DateTime(2026, 1, 1, 8, 0, 0)), 46023);
    Maxims maxims;
    // Asked before any maxim is added: an empty list has to give null and an empty text, as there
    // is no entry for the day number to pick.
    EXPECT_EQ(maxims.MaximOfDay(DateTime(2026, 1, 1)), nullptr);
    EXPECT_EQ(maxims.DisplayText(DateTime(2026, 1, 1)), u"");
    for (const char16_t* text : {u"一", u"二"}) {
        auto maxim = std::make_shared<Maxim>();
        maxim->maximText = std::u16string(text);
        maxim->speaker = std::u16string(u"孔子");
        maxims.maximTextList.Add(maxim);
    }
    // The day number modulo the list size is the index: 46023 % 2 = 1 picks the second maxim, and
    // 46024 % 2 = 0 on the next day the first.
    EXPECT_EQ(maxims.DisplayText(DateTime(2026, 1, 1, 23, 59, 0)), u"二\n\nBy 孔子") << "46023 is odd";
    EXPECT_EQ(maxims.DisplayText(DateTime(2026, 1, 2, 0, 0, 0)), u"一\n\nBy 孔子") << "changes at midnight";
}

TEST(MaximsTest, ShippedListHasItsShapeAndItsSpeakersAreInTheNameDictionaries)
{
    engine::Debug::SetLoggerEnabled(false);
    const std::filesystem::path file = std::filesystem::path(QUORRIN_RESOURCE_DIR) / "Json/LoginBonus/maxim_list.json";
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    const std::string json {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const Maxims maxims = engine::JsonUtility::FromJson<Maxims>(json);
    ASSERT_GE(maxims.maximTextList.Count(), 120);

    std::map<std::u16string, std::u16string> readings;
    // The readings lie among the test sources, which are reached from two levels above the
    // resource folder.
    const std::filesystem::path source = std::filesystem::path(QUORRIN_RESOURCE_DIR).parent_path().parent_path();
    std::ifstream table(source / "tests/game/Models/LoginBonus/maxim_speaker_readings.txt");
    ASSERT_TRUE(table);
    // Each line holds a name, a tab and its reading; empty lines and those starting with # are
    // skipped.
    for (std::string line; std::getline(table, line);)
        if (!line.empty() && line[0] != '#')
            readings[engine::ToUtf16(line.substr(0, line.find('\t')))] = engine::ToUtf16(line.substr(line.find('\t') + 1));

    std::vector<std::string> dictionaries;
    // Read as raw bytes, because the search below compares EUC-JP bytes and not decoded text.
    for (const char* path : {"/usr/share/edict/enamdict", "/usr/share/edict/edict"}) {
        std::ifstream dict(path, std::ios::binary);
        ASSERT_TRUE(dict) << path << " (Debian packages enamdict and edict)";
        dictionaries.emplace_back(std::istreambuf_iterator<char>(dict), std::istreambuf_iterator<char>());
    }
    // Converts a search text to the encoding of the dictionaries. iconv moves the pointers and
    // lowers room as it writes, so the size minus room is the length of the result. A character
    // that can't be converted makes the result empty, which the caller has to check.
    auto toEucJp = [](const std::string& utf8) {
        iconv_t cd = iconv_open("EUC-JP", "UTF-8");
        std::string input = utf8, out(utf8.size() * 2 + 8, '\0');
        char* src = input.data();
        char* dst = out.data();
        std::size_t left = input.size(), room = out.size();
        const bool ok = iconv(cd, &src, &left, &dst, &room) != static_cast<std::size_t>(-1);
        iconv_close(cd);
        return ok ? out.substr(0, out.size() - room) : std::string();
    };

    std::set<std::u16string> texts;
    for (const auto& maxim : maxims.maximTextList) {
        ASSERT_TRUE(maxim);
        EXPECT_FALSE(maxim->MaximText().empty());
        // The second member of the result is false when the text was already in the set, which
        // catches a maxim listed twice.
        EXPECT_TRUE(texts.insert(maxim->MaximText()).second) << "repeated: " << engine::ToUtf8(maxim->MaximText());
        const std::u16string& speaker = maxim->Speaker();
        // "Name", "Name『Work』" or "『Work』" for a classical source without a known author.
        const std::size_t open = speaker.find(u'『');
        // A title at the very start stands for the name, so 『論語』 gives 論語, while 孔子『論語』 is cut to
        // 孔子. Without a bracket, open is npos and substr keeps the whole string.
        const std::u16string name = open == 0 ? speaker.substr(1, speaker.find(u'』') - 1) : speaker.substr(0, open);
        // Has to come before the lookups with [], which would add an empty reading for an unknown
        // name and hide the gap.
        ASSERT_TRUE(readings.contains(name)) << "no reading for " << engine::ToUtf8(name);
        // The line break in front ties the name to the start of a dictionary line, so it can't
        // match the end of a longer name; the closing bracket does the same for the reading.
        const std::string entry = toEucJp(engine::ToUtf8(u"\n" + name + u" [" + readings[name] + u"]"));
        // An empty text is found in any string, so a failed conversion would otherwise pass as a
        // match.
        ASSERT_FALSE(entry.empty());
        bool found = false;
        // One dictionary is enough.
        for (const std::string& dictionary : dictionaries)
            found = found || dictionary.find(entry) != std::string::npos;
        EXPECT_TRUE(found) << engine::ToUtf8(name + u" [" + readings[name] + u"]") << " is in neither dictionary";
    }
}

class LoginBonusCreditTest : public SaveFolderFixture {
protected:
    void TearDown() override
    {
        // The clock is static, so it is put back for the tests that follow.
        engine::WallClock::Reset();
        SaveFolderFixture::TearDown();
    }
};

TEST_F(LoginBonusCreditTest, ACoinDayIsPaidOnceAndAnotherKindIsRefusedUnpaid)
{
    UserDataManager& manager = UserDataManager::Instance();
    // The first day started in this save makes the playing day count 1, which is position 0 and
    // worth 20 coins in the table above.
    manager.MarkStarted(DateTime(2026, 4, 1, 10, 0, 0));
    auto record = manager.UserData();
    ASSERT_TRUE(LoginBonus::IsDue(*record));
    const LoginRewardFiveDays::Day day = LoginBonus::Today(*record);
    EXPECT_EQ(day.position, 0);
    // Taken before the payment, so the check holds whatever amount the save starts with.
    const int coins = record->Coin();
    EXPECT_TRUE(LoginBonus::Credit(manager, day.Reward()));
    EXPECT_EQ(manager.UserData()->Coin(), coins + 20);
    EXPECT_FALSE(LoginBonus::IsDue(*manager.UserData()));
    // After the scene change and the reload the instance is fetched again, so the paid day is not
    // simply read from the record held above.
    ChangeScene();
    UserDataManager::Instance().Reload();
    EXPECT_EQ(UserDataManager::Instance().UserData()->LoginRewardGotPlayingDays(), 1);

    // A second calendar day makes a bonus due again, which the refusal below needs as its starting
    // point.
    manager.MarkStarted(DateTime(2026, 4, 2, 9, 0, 0));
    const LoginReward release(Reward(Reward::Kind::ReleaseKanjiGame, 3), u"");
    // Only the refusal is wanted here: Credit must return false without marking the day as paid,
    // or the user would lose that day's bonus.
    EXPECT_FALSE(LoginBonus::Credit(UserDataManager::Instance(), release));
    EXPECT_TRUE(LoginBonus::IsDue(*UserDataManager::Instance().UserData())) << "the day stays unpaid";
}

} // namespace
} // namespace game::test
