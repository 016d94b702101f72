#pragma once
// The player's progress as the analytics client's standard events, with the game's own parameters.
// Stateless; the three once-per-install events keep their progress in the player record.
#include "AnalyticsClient.h"
#include "Commons/Enums.h"

#include <string>

namespace game {

class AnalyticsUtility final {
public:
    AnalyticsUtility() = delete;

    static constexpr int NotGiven = -1;

    static void ReportScreenVisit(int sceneType);
    static void ReportGameStart(int sceneType, int subMenuIndex, int difficulity, int diagnoseCount);
    static void ReportGameOverForDictationQuestion(
        int sceneType, int category, float dictationPlayTime, int dictationPoint, int rememberPoint);
    static void ReportGameOverForKanjiGame(int sceneType, int kanjiGameType, int stageNo, float playTime, int totalScore);
    static void ReportLevelQuitForDictationQuestion(int sceneType, int category, int questionNumber);
    static void ReportLevelQuitForKanjiGame(
        int sceneType, int kanjiGameType, int stageNo, int questionNumber, int subMenuIndex);
    static void ReportFirstClickDictationQuestion();
    static void ReportTutorialStart();
    static void ReportTutorialStep(int stepIndex);
    static void ReportTutorialComplete(int dictationPoint, int rememberPoint);
    static void ReportAchievementUnlocked(int achievementIndex, int playingDays, int coin, int mile);
    static void ReportClickAdExchangeRewardVideo();
    static void ReportClickAdHide24h();

    // The scene's name with its suffix; category Brank means none given, read from the memory store.
    static std::string GetScreenName(int sceneType, Enums::Category category = Enums::Category::Brank);

    // Where events go; null restores the client of the data folder.
    static void SetClient(platform::AnalyticsClient* client);

private:
    static platform::AnalyticsClient& Client();
};

} // namespace game
