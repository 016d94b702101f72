/*
 * Turns each analytics call into one line of JSON at the end of a file. The public methods differ
 * only in the event name and their own fields. All of them end in Send, which adds the name, the
 * UTC time and the caller's parameters, then creates the folder and appends. The file is opened
 * and closed for each line, so no descriptor is held between events.
 */
#include "AnalyticsClient.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "DataFolder.h"
#include "PlatformLog.h"
#include "Time/WallClock.h"

namespace platform {
namespace {

// Fractions of a second are dropped. With a four-digit year the text has 20 characters, so the
// buffer has room for it and the terminator.
std::string UtcText(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc {};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

nlohmann::json ToJson(const AnalyticsParameters& parameters)
{
    // An explicit object, so that no parameters are written as {} and not as null.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : parameters) {
        nlohmann::json& slot = object[key];
        // Assigns the alternative actually held, so numbers stay JSON numbers and text stays a
        // string.
        std::visit([&slot](const auto& v) { slot = v; }, value);
    }
    return object;
}

const char* CurrencyName(AnalyticsCurrency currency)
{
    return currency == AnalyticsCurrency::PremiumCurrency ? "premium" : "soft";
}

// One write of the whole line on an append-only descriptor, so lines never interleave.
bool AppendLine(const std::filesystem::path& file, const std::string& line)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    // A short write counts as a failure and is not continued, since the remainder could land
    // behind another writer's line.
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    // Close comes first in the condition, so the descriptor is released even when the write
    // failed.
    return ::close(fd) == 0 && written;
}

} // namespace

AnalyticsClient::AnalyticsClient(std::filesystem::path file) : file_(std::move(file)) {}

AnalyticsClient& AnalyticsClient::Default()
{
    // Follows the data folder, which may change after start-up (--data-dir, tests).
    static AnalyticsClient client {{}};
    // Set again at each call, so references obtained earlier follow the folder too.
    client.file_ = DataFolder::Path() / "analytics.jsonl";
    return client;
}

void AnalyticsClient::Send(const std::string& event, nlohmann::json fields, const AnalyticsParameters& parameters)
{
    // Parameters are nested under their own key, so a parameter named "event" or "time" cannot
    // replace these two.
    fields["event"] = event;
    fields["time"] = UtcText(engine::WallClock::Now());
    fields["parameters"] = ToJson(parameters);
    // Indent -1 keeps the record on one line, and line breaks inside strings are escaped. Invalid
    // UTF-8 is replaced, where the default handler would throw.
    const std::string line = fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::error_code ignored;
    // The result is ignored because a missing folder makes the append fail, and that is logged.
    std::filesystem::create_directories(file_.parent_path(), ignored);
    if (!AppendLine(file_, line)) {
        PlatformLog::Error("AnalyticsClient", "cannot append to " + file_.string() + ": " + std::strerror(errno));
    }
}

void AnalyticsClient::ScreenVisit(const std::string& screenName, const AnalyticsParameters& parameters)
{
    Send("screen_visit", {{"screen_name", screenName}}, parameters);
}

void AnalyticsClient::GameStart(const AnalyticsParameters& parameters)
{
    Send("game_start", nlohmann::json::object(), parameters);
}

// GameOver("won") writes the fields event "game_over" and name "won", plus the time and an empty
// parameters object.
void AnalyticsClient::GameOver(const std::string& name, const AnalyticsParameters& parameters)
{
    Send("game_over", {{"name", name}}, parameters);
}

void AnalyticsClient::LevelQuit(int levelIndex, const AnalyticsParameters& parameters)
{
    Send("level_quit", {{"level_index", levelIndex}}, parameters);
}

void AnalyticsClient::FirstInteraction(const std::string& actionId, const AnalyticsParameters& parameters)
{
    Send("first_interaction", {{"action_id", actionId}}, parameters);
}

void AnalyticsClient::TutorialStart(const std::string& tutorialId, const AnalyticsParameters& parameters)
{
    Send("tutorial_start", {{"tutorial_id", tutorialId}}, parameters);
}

void AnalyticsClient::TutorialStep(int stepIndex, const std::string& tutorialId, const AnalyticsParameters& parameters)
{
    Send("tutorial_step", {{"step_index", stepIndex}, {"tutorial_id", tutorialId}}, parameters);
}

void AnalyticsClient::TutorialComplete(const std::string& tutorialId, const AnalyticsParameters& parameters)
{
    Send("tutorial_complete", {{"tutorial_id", tutorialId}}, parameters);
}

void AnalyticsClient::AchievementUnlocked(const std::string& achievementId, const AnalyticsParameters& parameters)
{
    Send("achievement_unlocked", {{"achievement_id", achievementId}}, parameters);
}

void AnalyticsClient::ItemAcquired(AnalyticsCurrency currency, const std::string& transactionContext, float amount,
    const std::string& itemId, const AnalyticsParameters& parameters)
{
    // The amount goes out unchanged; only the event name tells gaining from spending.
    Send("item_acquired",
        {{"currency_type", CurrencyName(currency)}, {"transaction_context", transactionContext}, {"amount", amount},
            {"item_id", itemId}},
        parameters);
}

void AnalyticsClient::ItemSpent(AnalyticsCurrency currency, const std::string& transactionContext, float amount,
    const std::string& itemId, const AnalyticsParameters& parameters)
{
    Send("item_spent",
        {{"currency_type", CurrencyName(currency)}, {"transaction_context", transactionContext}, {"amount", amount},
            {"item_id", itemId}},
        parameters);
}

} // namespace platform
