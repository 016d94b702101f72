/*
 * Checks which analytics events the game reports and what they carry. Each test calls
 * AnalyticsUtility, whose client appends to a file in the fixture's folder, and then reads that
 * file back as JSON. Screen names depend on the scene, the category passed in and what application
 * memory holds, so the tests set up that memory first. The tutorial and first-click reports also
 * keep their progress in the player record, which the tests read through UserDataManager.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "AnalyticsClient.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Utility/AnalyticsUtility.h"
#include "game/Data/File/SaveFolderFixture.h"

namespace game::test {
namespace {

using Scene = SceneTransitionManager::Scenes::Type;
using Category = Enums::Category;
using GameType = Enums::KanjiGameType;

// Gives each test a client of its own writing to events.jsonl, so the events counted are those of
// that test alone.
class AnalyticsUtilityTest : public SaveFolderFixture {
protected:
    void SetUp() override
    {
        SaveFolderFixture::SetUp();
        client = std::make_unique<platform::AnalyticsClient>(root / "events.jsonl");
        AnalyticsUtility::SetClient(client.get());
        UserDataManager::Instance();
    }
    void TearDown() override
    {
        // The utility is given a raw pointer, so it is detached here, before the fixture's
        // unique_ptr frees the client.
        AnalyticsUtility::SetClient(nullptr);
        SaveFolderFixture::TearDown();
    }

    // Reads the file afresh on each call, one JSON object per line in the order sent. A line that
    // does not parse throws and so fails the test.
    std::vector<nlohmann::json> Events() const
    {
        std::vector<nlohmann::json> events;
        std::ifstream in(client->File());
        for (std::string line; std::getline(in, line);)
            events.push_back(nlohmann::json::parse(line));
        return events;
    }
    static ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }
    // The fallback shows when a key was never written, so the tests pass one that differs from the
    // value they expect after a write.
    static int Player(const char16_t* key, int fallback) { return UserDataManager::Instance().GetKeyValueInt(key, fallback); }

    std::unique_ptr<platform::AnalyticsClient> client;
};

TEST_F(AnalyticsUtilityTest, ScreenNameSuffixes)
{
    // An empty optional leaves its key out of memory, which is a different case from a stored
    // value.
    struct Case {
        Scene scene;
        Category given;
        std::optional<Category> storedCategory;
        std::optional<GameType> storedGame;
        std::string expected;
    };
    // A given category other than Brank wins over the stored one: ReadQuestion with TotalQuestion
    // stored gives "_Read". Values with no suffix on a screen leave the plain name, as
    // WriteQuestion does on the review list, and ScoreRanking takes none even with both keys
    // stored.
    const std::vector<Case> cases {
        {Scene::WriteQuestion, Category::Brank, Category::TotalQuestion, {}, "WriteQuestion_Total"},
        {Scene::WriteQuestion, Category::Brank, Category::ReviewWriteQuestion, {}, "WriteQuestion_ReviewWrite"},
        {Scene::WriteQuestion, Category::ReadQuestion, Category::TotalQuestion, {}, "WriteQuestion_Read"},
        {Scene::WriteQuestion, Category::Brank, {}, {}, "WriteQuestion"},
        {Scene::DictationReviewQuestionList, Category::Brank, Category::ReviewWriteQuestion, {},
            "DictationReviewQuestionList_ReviewWrite"},
        {Scene::DictationReviewQuestionList, Category::Brank, Category::WriteQuestion, {}, "DictationReviewQuestionList"},
        {Scene::DifficultReadChoiceQuestion, Category::Brank, {}, GameType::DifficultReadStationChoice,
            "DifficultReadChoiceQuestion_Station"},
        {Scene::DifficultReadQuestion, Category::Brank, {}, GameType::VarietyKanji, "DifficultReadQuestion_Variety"},
        {Scene::DifficultReadQuestion, Category::Brank, {}, GameType::Antonym, "DifficultReadQuestion"},
        {Scene::PersonChoiceQuestion, Category::Brank, {}, GameType::YokodunaChoice, "PersonChoiceQuestion_Yokoduna"},
        {Scene::PersonChoiceQuestion, Category::Brank, {}, {}, "PersonChoiceQuestion"},
        {Scene::ScoreRanking, Category::TotalQuestion, Category::TotalQuestion, GameType::ShogunChoice, "ScoreRanking"},
    };
    for (const Case& c : cases) {
        // Without this a category or game type from the row before would leak into rows that leave
        // it empty.
        Memory().Clear();
        if (c.storedCategory)
            Memory().Save(Keys::Question::CATEGORY, *c.storedCategory);
        if (c.storedGame)
            Memory().Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, *c.storedGame);
        EXPECT_EQ(AnalyticsUtility::GetScreenName(static_cast<int>(c.scene), c.given), c.expected) << c.expected;
        // Building a name must not consume the stored category, because later screens still need
        // it.
        EXPECT_EQ(Memory().Exists(Keys::Question::CATEGORY), c.storedCategory.has_value()) << "only read";
    }
}

// The play state handed from screen to screen names the test before the menu's category does.
TEST_F(AnalyticsUtilityTest, TheQuestionScreenIsNamedByThePlayStateFirst)
{
    // The menu's category alone would give "WriteQuestion_Write". With the condition held as well,
    // its category decides, so the two rounds expect "_Total" and "_ReviewRead".
    for (const Category held : {Category::TotalQuestion, Category::ReviewReadQuestion}) {
        Memory().Clear();
        Memory().Save(Keys::Question::CATEGORY, Category::WriteQuestion);
        auto condition = std::make_shared<DictationQuestionCondition>();
        condition->category = held;
        Memory().Save(Keys::Question::DICTATION_QUESTION_CONDITION, condition);
        const std::string expected =
            held == Category::TotalQuestion ? "WriteQuestion_Total" : "WriteQuestion_ReviewRead";
        EXPECT_EQ(AnalyticsUtility::GetScreenName(static_cast<int>(Scene::WriteQuestion)), expected);
        EXPECT_TRUE(Memory().Exists(Keys::Question::DICTATION_QUESTION_CONDITION)) << "only read";
    }
}

// Only -1 counts as not given. The first call passes it three times and sends just the screen
// name; the second passes 3, 0 and -1, and the 0 is sent as a real difficulty.
TEST_F(AnalyticsUtilityTest, GameStartLeavesOutParametersNotGiven)
{
    Memory().Save(Keys::Question::CATEGORY, Category::WriteQuestion);
    AnalyticsUtility::ReportGameStart(5, -1, -1, -1);
    AnalyticsUtility::ReportGameStart(441, 3, 0, -1);

    const auto events = Events();
    // ASSERT stops the test here, since indexing a shorter vector below would be undefined.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "game_start");
    EXPECT_EQ(events[0]["parameters"], nlohmann::json({{"screenName", "WriteQuestion_Write"}}));
    EXPECT_EQ(events[1]["parameters"],
        nlohmann::json({{"screenName", "FourCharacterIdiomWriteQuestion"}, {"subMenuIndex", 3}, {"difficulity", 0}}));
}

// Unlike the game start, these events keep a -1: it arrives as rememberPoint in the first and as
// subMenuIndex in the second.
TEST_F(AnalyticsUtilityTest, MinusOneIsSentWhereTheEventAlwaysCarriesIt)
{
    AnalyticsUtility::ReportGameOverForDictationQuestion(6, 1, 12.5f, 70, -1);
    AnalyticsUtility::ReportLevelQuitForKanjiGame(418, 16, 2, 10, -1);

    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["parameters"]["rememberPoint"], -1);
    EXPECT_EQ(events[0]["parameters"]["category"], "WriteQuestion");
    EXPECT_EQ(events[1]["event"], "level_quit");
    EXPECT_EQ(events[1]["parameters"]["subMenuIndex"], -1);
    EXPECT_EQ(events[1]["parameters"]["kanjiGameType"], "Antonym");
}

TEST_F(AnalyticsUtilityTest, TutorialAbandonedAtStepFiveResumesAtSix)
{
    AnalyticsUtility::ReportTutorialStart();
    for (int step = 0; step <= 5; ++step)
        AnalyticsUtility::ReportTutorialStep(step);
    // A new total test: the start is not sent again, steps 0 to 5 are skipped.
    AnalyticsUtility::ReportTutorialStart();
    // Of these eight calls only 6 and 7 send anything, because the record already stands at step
    // 5.
    for (int step = 0; step <= 7; ++step)
        AnalyticsUtility::ReportTutorialStep(step);
    AnalyticsUtility::ReportTutorialComplete(80, 50);
    // The repeated complete and the start after it must add no event, so the list ends with a
    // single tutorial_complete.
    AnalyticsUtility::ReportTutorialComplete(80, 50);
    AnalyticsUtility::ReportTutorialStart();

    std::vector<std::string> sent;
    // Joins the event name and its step index into one word: tutorial_step with step_index 6
    // becomes "tutorial_step6". Events without an index keep their bare name.
    for (const auto& e : Events())
        sent.push_back(e["event"].get<std::string>() + (e.contains("step_index") ? e["step_index"].dump() : ""));
    const std::vector<std::string> expected {"tutorial_start", "tutorial_step0", "tutorial_step1", "tutorial_step2",
        "tutorial_step3", "tutorial_step4", "tutorial_step5", "tutorial_step6", "tutorial_step7", "tutorial_complete"};
    EXPECT_EQ(sent, expected);
    // A completed tutorial is stored as state 3, and the step stays at 7, the last one sent.
    EXPECT_EQ(Player(u"TUTORIAL_STATE", 0), 3);
    EXPECT_EQ(Player(u"TUTORIAL_STEP", -1), 7);
}

// With the state still 0, a step or a completion sends nothing and must not move the state either.
TEST_F(AnalyticsUtilityTest, StepsAndCompleteNeedAStartedTutorial)
{
    AnalyticsUtility::ReportTutorialStep(0);
    AnalyticsUtility::ReportTutorialComplete(10, 10);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Player(u"TUTORIAL_STATE", 0), 0);
}

TEST_F(AnalyticsUtilityTest, FirstInteractionIsSentOnceAcrossRuns)
{
    AnalyticsUtility::ReportFirstClickDictationQuestion();
    AnalyticsUtility::ReportFirstClickDictationQuestion();
    // The next run reads the player record back from its file.
    ChangeScene();
    // Reloading drops what is held in memory, so the third call can be silent only if the flag
    // reached the file.
    UserDataManager::Instance().Reload();
    AnalyticsUtility::ReportFirstClickDictationQuestion();

    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "first_interaction");
    EXPECT_EQ(Player(u"CLICKED_FIRST_DICTATION_QUESTION", 0), 1);
}

// The achievement id is sent as text at the top level of the event, while its numbers go under
// parameters. The two ad clicks are told apart by their context and carry amounts of 20 and 60.
TEST_F(AnalyticsUtilityTest, AchievementAndCoinItems)
{
    AnalyticsUtility::ReportAchievementUnlocked(12, 30, 500, 2000);
    AnalyticsUtility::ReportClickAdExchangeRewardVideo();
    AnalyticsUtility::ReportClickAdHide24h();

    const auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["achievement_id"], "12");
    EXPECT_EQ(events[0]["parameters"], nlohmann::json({{"playingDays", 30}, {"coin", 500}, {"mile", 2000}}));
    EXPECT_EQ(events[1]["transaction_context"], "ClickAdExchangeRewardVideo");
    EXPECT_EQ(events[1]["amount"], 20);
    EXPECT_EQ(events[2]["transaction_context"], "ClickAdHide24h");
    EXPECT_EQ(events[2]["amount"], 60);
}

} // namespace
} // namespace game::test
