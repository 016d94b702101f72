/*
 * Declares a client that records game events as JSON lines. Each event method takes its own fields
 * first and optional free-form parameters last, and hands both to Send. Parameters sit in a map
 * ordered by key, so a key occurs once and insertion order does not matter. No event method
 * returns a result.
 */
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace platform {

using AnalyticsValue = std::variant<int, float, std::string>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

enum class AnalyticsCurrency { SoftCurrency, PremiumCurrency };

// The analytics client: standard events with their parameters, each appended as
// one JSON line to a file in the data folder, stamped with the wall clock.
// Failures are logged, never thrown.
class AnalyticsClient final {
public:
    // Only stores the path; the file and its folder are created by the first event.
    explicit AnalyticsClient(std::filesystem::path file);
    static AnalyticsClient& Default(); // "analytics.jsonl" in the data folder

    void ScreenVisit(const std::string& screenName, const AnalyticsParameters& parameters = {});
    void GameStart(const AnalyticsParameters& parameters = {});
    // An empty name is still written, as an empty string.
    void GameOver(const std::string& name = "", const AnalyticsParameters& parameters = {});
    void LevelQuit(int levelIndex, const AnalyticsParameters& parameters = {});
    void FirstInteraction(const std::string& actionId = "", const AnalyticsParameters& parameters = {});
    void TutorialStart(const std::string& tutorialId = "", const AnalyticsParameters& parameters = {});
    void TutorialStep(int stepIndex, const std::string& tutorialId = "", const AnalyticsParameters& parameters = {});
    void TutorialComplete(const std::string& tutorialId = "", const AnalyticsParameters& parameters = {});
    void AchievementUnlocked(const std::string& achievementId, const AnalyticsParameters& parameters = {});
    void ItemAcquired(AnalyticsCurrency currency, const std::string& transactionContext, float amount,
        const std::string& itemId, const AnalyticsParameters& parameters = {});
    void ItemSpent(AnalyticsCurrency currency, const std::string& transactionContext, float amount,
        const std::string& itemId, const AnalyticsParameters& parameters = {});

    // For the shared client, the referenced path changes when Default is called after the data
    // folder has moved.
    const std::filesystem::path& File() const { return file_; }

private:
    // Takes fields by value because it adds keys of its own; they must form a JSON object.
    void Send(const std::string& event, nlohmann::json fields, const AnalyticsParameters& parameters);

    std::filesystem::path file_;
};

} // namespace platform
