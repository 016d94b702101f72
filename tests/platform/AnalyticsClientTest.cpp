/*
 * Checks that analytics events land in a local file as JSON, one object a line, by sending events
 * and parsing the file back. The event's own fields become top-level keys, while the values the
 * caller passes in a map go under "parameters".
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "AnalyticsClient.h"
#include "AtomicFile.h"
#include "TempFolder.h"
#include "Time/WallClock.h"

namespace platform {
namespace {

// An unreadable file gives an empty list, so the caller's size check fails. A line that isn't
// valid JSON makes parse throw, which fails the test as well.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file)
{
    std::vector<nlohmann::json> lines;
    std::istringstream text(AtomicFile::Read(file).value_or(""));
    for (std::string line; std::getline(text, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST(AnalyticsClientTest, EventsAreAppendedAsJsonLines)
{
    test::TempFolder temp;
    AnalyticsClient client(temp / "logs/analytics.jsonl");
    // 86400 seconds is exactly one day after the epoch, hence 1970-01-02T00:00:00Z below.
    engine::WallClock::SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(86400)));
    client.ScreenVisit("WriteQuestion_Total");
    client.GameStart({{"screenName", std::string("WriteQuestion_Write")}, {"diagnoseCount", 3}});
    client.GameOver("", {{"dictationPlayTime", 12.5f}, {"rememberPoint", -1}});
    client.LevelQuit(1, {{"subMenuIndex", -1}});
    client.TutorialStep(6);
    client.AchievementUnlocked("12", {{"coin", 40}});
    client.ItemSpent(AnalyticsCurrency::SoftCurrency, "ClickAdHide24h", 60, "Coin");

    // The clock is static. It is restored before the first ASSERT, which could leave the test
    // early and keep the time fixed for later tests.
    engine::WallClock::Reset();
    const auto lines = Lines(client.File());
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0]["event"], "screen_visit");
    EXPECT_EQ(lines[0]["screen_name"], "WriteQuestion_Total");
    EXPECT_EQ(lines[0]["time"], "1970-01-02T00:00:00Z");
    EXPECT_EQ(lines[1]["parameters"]["screenName"], "WriteQuestion_Write");
    EXPECT_EQ(lines[1]["parameters"]["diagnoseCount"], 3);
    EXPECT_EQ(lines[2]["event"], "game_over");
    EXPECT_FLOAT_EQ(lines[2]["parameters"]["dictationPlayTime"].get<float>(), 12.5f);
    EXPECT_EQ(lines[2]["parameters"]["rememberPoint"], -1);
    EXPECT_EQ(lines[3]["level_index"], 1);
    EXPECT_EQ(lines[4]["step_index"], 6);
    EXPECT_EQ(lines[5]["achievement_id"], "12");
    EXPECT_EQ(lines[6]["event"], "item_spent");
    EXPECT_EQ(lines[6]["currency_type"], "soft");
    EXPECT_EQ(lines[6]["transaction_context"], "ClickAdHide24h");
    EXPECT_EQ(lines[6]["amount"], 60);
    EXPECT_EQ(lines[6]["item_id"], "Coin");
}

TEST(AnalyticsClientTest, AnUnwritableFileIsLoggedNotThrown)
{
    test::TempFolder temp;
    // A folder at the file's own path makes opening it for append fail whatever the user's
    // permissions are.
    std::filesystem::create_directory(temp / "taken");
    AnalyticsClient client(temp / "taken");
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(client.FirstInteraction());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot append"), std::string::npos);
}

} // namespace
} // namespace platform
