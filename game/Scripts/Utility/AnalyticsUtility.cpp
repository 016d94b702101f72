/*
 * Turns game events into calls on one analytics client and builds the screen names that the
 * scene-based events carry. GetScreenName joins the scene's name to a suffix chosen by category or
 * game type; what the caller does not pass is looked up in the application memory store, so it
 * must be stored before the report. A report that goes out is logged first, then sent. The
 * first-click and tutorial reports read their progress from the player record before sending and
 * write it back afterwards, which stops repeats and holds the tutorial to its order: start, steps,
 * complete.
 */
#include "Utility/AnalyticsUtility.h"

#include "Commons/Const.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Framework/GameLog.h"
#include "Framework/ValueText.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Text/Utf.h"

#include <memory>
#include <optional>

namespace game {
namespace {

using Scene = SceneTransitionManager::Scenes::Type;
using Category = Enums::Category;
using GameType = Enums::KanjiGameType;
using platform::AnalyticsParameters;

// Not owned: whoever sets a client must keep it alive until it is replaced or reset to null.
platform::AnalyticsClient* client = nullptr;

// These keys are saved in the player record; renaming one loses the stored progress, and the event
// can then be sent again.
const std::u16string ClickedFirstDictationQuestion = u"CLICKED_FIRST_DICTATION_QUESTION";
const std::u16string TutorialState = u"TUTORIAL_STATE";
const std::u16string TutorialStep = u"TUTORIAL_STEP";

// Stored as plain integers under TUTORIAL_STATE, so existing numbers must keep their meaning for
// players who already have a record.
enum TutorialProgress { NotStarted = 0, Started = 1, Stepping = 2, Completed = 3 };

template <class E>
std::string NameOf(E value)
{
    return engine::ToUtf8(ValueText::Of(value));
}

// For callers that hold the enum as an int; E must be named explicitly, as in
// NameOf<GameType>(kanjiGameType).
template <class E>
std::string NameOf(int value)
{
    return NameOf(static_cast<E>(value));
}

void Log(std::u16string_view operation, const std::string& value)
{
    GameLog::Log(u"[AnalyticsUtility] {0} {1}", std::u16string(operation), engine::ToUtf16(value));
}

// A missing storage manager and an undefined key both give nullopt, so callers need only one
// fallback.
template <class T>
std::optional<T> Stored(const IKey& key)
{
    auto* memory = ApplicationMemoryStorageManager::LastInstance();
    if (!memory)
        return std::nullopt;
    const Option<T> value = memory->Load<T>(key);
    return value.IsDefined() ? std::optional<T>(value.Get()) : std::nullopt;
}

// The category of the play state handed between the test's screens, else the one a menu stored.
Category CategoryOfCurrentTest()
{
    const auto condition = Stored<std::shared_ptr<DictationQuestionCondition>>(Keys::Question::DICTATION_QUESTION_CONDITION);
    // The stored pointer may itself be null, hence the second test before it is read.
    if (condition && *condition)
        return (*condition)->category;
    return Stored<Category>(Keys::Question::CATEGORY).value_or(Category::Brank);
}

// A category without a suffix, Brank included, leaves the bare scene name.
const char* DictationSuffix(Category category)
{
    switch (category) {
    case Category::TotalQuestion: return "_Total";
    case Category::WriteQuestion: return "_Write";
    case Category::ReadQuestion: return "_Read";
    case Category::ReviewReadQuestion: return "_ReviewRead";
    case Category::ReviewWriteQuestion: return "_ReviewWrite";
    default: return "";
    }
}

// The review list tells only the two review categories apart; the total, write and read categories
// add nothing here, unlike in DictationSuffix.
const char* ReviewListSuffix(Category category)
{
    switch (category) {
    case Category::ReviewReadQuestion: return "_ReviewRead";
    case Category::ReviewWriteQuestion: return "_ReviewWrite";
    default: return "";
    }
}

GameType SelectedGameType()
{
    // Max stands for no selection: neither suffix function has a case for it, so the screen name
    // stays bare.
    return Stored<GameType>(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE).value_or(GameType::Max);
}

// The typed-in and the choice variant of a theme share one suffix; the scene name in front of it
// already tells them apart.
const char* DifficultReadSuffix(GameType type)
{
    switch (type) {
    case GameType::DifficultReadStation:
    case GameType::DifficultReadStationChoice: return "_Station";
    case GameType::DifficultReadKanji:
    case GameType::DifficultReadKanjiChoice: return "_Kanji";
    case GameType::VarietyKanji:
    case GameType::VarietyKanjiChoice: return "_Variety";
    default: return "";
    }
}

const char* PersonSuffix(GameType type)
{
    switch (type) {
    case GameType::PrimeMinisterChoice: return "_Souri";
    case GameType::YokodunaChoice: return "_Yokoduna";
    case GameType::ShogunChoice: return "_Shogun";
    default: return "";
    }
}

std::string SceneName(int sceneType)
{
    const auto scene = static_cast<Scene>(sceneType);
    // A scene number without a name is reported as its digits, so an unknown scene does not stop
    // the event.
    try {
        return SceneTransitionManager::Scenes::Name(scene);
    } catch (const std::invalid_argument&) {
        return std::to_string(sceneType);
    }
}

std::string Suffix(Scene scene, Category category)
{
    switch (scene) {
    case Scene::WriteQuestion:
        // Brank triggers the lookup, so a caller that passes Brank on purpose also gets the stored
        // category. If nothing is stored either, the suffix is empty.
        return DictationSuffix(category == Category::Brank ? CategoryOfCurrentTest() : category);
    case Scene::DictationReviewQuestionList:
        // Reads only the category a menu stored and ignores the play state, unlike the question
        // scene above.
        return ReviewListSuffix(
            category == Category::Brank ? Stored<Category>(Keys::Question::CATEGORY).value_or(Category::Brank)
                                        : category);
    case Scene::DifficultReadQuestion:
    case Scene::DifficultReadChoiceQuestion: return DifficultReadSuffix(SelectedGameType());
    case Scene::PersonChoiceQuestion: return PersonSuffix(SelectedGameType());
    default: return "";
    }
}

void AddWhenGiven(AnalyticsParameters& parameters, const std::string& key, int value)
{
    // The key is left out altogether rather than sent as -1; 0 is a real value and is sent.
    if (value != AnalyticsUtility::NotGiven)
        parameters[key] = value;
}

// Without a user data manager the default is returned, so the first-click and tutorial-start
// reports count as not yet sent, while steps and completion are held back.
int PlayerInt(const std::u16string& key, int defaultValue)
{
    auto* user = UserDataManager::LastInstance();
    return user ? user->GetKeyValueInt(key, defaultValue) : defaultValue;
}

// Does nothing when there is no user data manager; the progress is then not remembered.
void SetPlayerInt(const std::u16string& key, int value)
{
    if (auto* user = UserDataManager::LastInstance())
        user->SetKeyValueInt(key, value);
}

} // namespace

void AnalyticsUtility::SetClient(platform::AnalyticsClient* value) { client = value; }

platform::AnalyticsClient& AnalyticsUtility::Client()
{
    // Chosen anew at each call, so a SetClient takes effect from the next event on.
    return client ? *client : platform::AnalyticsClient::Default();
}

std::string AnalyticsUtility::GetScreenName(int sceneType, Category category)
{
    // For example, the WriteQuestion scene with category ReadQuestion gives the scene's name
    // followed by "_Read".
    return SceneName(sceneType) + Suffix(static_cast<Scene>(sceneType), category);
}

void AnalyticsUtility::ReportScreenVisit(int sceneType)
{
    // No category is passed, so the suffix depends on what the memory store holds at this moment.
    const std::string screenName = GetScreenName(sceneType);
    Log(u"ReportScreenVisit", screenName);
    Client().ScreenVisit(screenName);
}

void AnalyticsUtility::ReportGameStart(int sceneType, int subMenuIndex, int difficulity, int diagnoseCount)
{
    const std::string screenName = GetScreenName(sceneType);
    AnalyticsParameters parameters {{"screenName", screenName}};
    AddWhenGiven(parameters, "subMenuIndex", subMenuIndex);
    AddWhenGiven(parameters, "difficulity", difficulity);
    AddWhenGiven(parameters, "diagnoseCount", diagnoseCount);
    Log(u"ReportGameStart", screenName);
    Client().GameStart(parameters);
}

// The category is handed to GetScreenName, so the suffix follows the finished test even if the
// memory store has moved on to another category.
void AnalyticsUtility::ReportGameOverForDictationQuestion(
    int sceneType, int category, float dictationPlayTime, int dictationPoint, int rememberPoint)
{
    const auto kind = static_cast<Category>(category);
    const AnalyticsParameters parameters {
        {"screenName", GetScreenName(sceneType, kind)},
        {"category", NameOf(kind)},
        {"dictationPlayTime", dictationPlayTime},
        {"dictationPoint", dictationPoint},
        {"rememberPoint", rememberPoint},
    };
    Log(u"ReportGameOverForDictationQuestion", std::to_string(dictationPoint));
    Client().GameOver("", parameters);
}

// The kanjiGameType parameter comes from the argument, but a screen name suffix comes from the
// selected type in the memory store; the two agree only while the store still holds the game being
// reported.
void AnalyticsUtility::ReportGameOverForKanjiGame(
    int sceneType, int kanjiGameType, int stageNo, float playTime, int totalScore)
{
    const AnalyticsParameters parameters {
        {"screenName", GetScreenName(sceneType)},
        {"kanjiGameType", NameOf<GameType>(kanjiGameType)},
        {"stageNo", stageNo},
        {"playTime", playTime},
        {"totalScore", totalScore},
    };
    Log(u"ReportGameOverForKanjiGame", NameOf<GameType>(kanjiGameType));
    Client().GameOver("", parameters);
}

// Takes its screen name from the given category, in the same way as the game-over report for the
// dictation test.
void AnalyticsUtility::ReportLevelQuitForDictationQuestion(int sceneType, int category, int questionNumber)
{
    const auto kind = static_cast<Category>(category);
    const AnalyticsParameters parameters {
        {"screenName", GetScreenName(sceneType, kind)},
        {"category", NameOf(kind)},
        {"questionNumber", questionNumber},
    };
    Log(u"ReportLevelQuitForDictationQuestion", std::to_string(questionNumber));
    Client().LevelQuit(0, parameters);
}

// As with the game-over report, the suffix is read from the stored selection and not from
// kanjiGameType.
void AnalyticsUtility::ReportLevelQuitForKanjiGame(
    int sceneType, int kanjiGameType, int stageNo, int questionNumber, int subMenuIndex)
{
    const AnalyticsParameters parameters {
        {"screenName", GetScreenName(sceneType)},
        {"kanjiGameType", NameOf<GameType>(kanjiGameType)},
        {"stageNo", stageNo},
        {"questionNumber", questionNumber},
        {"subMenuIndex", subMenuIndex},
    };
    Log(u"ReportLevelQuitForKanjiGame", NameOf<GameType>(kanjiGameType));
    Client().LevelQuit(1, parameters);
}

void AnalyticsUtility::ReportFirstClickDictationQuestion()
{
    // Only the value 1 counts as sent. It is written after the event, so an exception from the
    // client leaves the report open for another try.
    if (PlayerInt(ClickedFirstDictationQuestion, 0) == 1)
        return;
    Log(u"ReportFirstClickDictationQuestion", "");
    Client().FirstInteraction();
    SetPlayerInt(ClickedFirstDictationQuestion, 1);
}

void AnalyticsUtility::ReportTutorialStart()
{
    // Any later state blocks a new start, so replaying the tutorial sends nothing once it has
    // begun.
    if (PlayerInt(TutorialState, NotStarted) != NotStarted)
        return;
    Log(u"ReportTutorialStart", "");
    Client().TutorialStart();
    SetPlayerInt(TutorialState, Started);
}

void AnalyticsUtility::ReportTutorialStep(int stepIndex)
{
    const int state = PlayerInt(TutorialState, NotStarted);
    // Once stepping, only the direct successor passes: with step 2 stored, 3 is sent, while a
    // repeated 2 or a skip to 4 is dropped. In state Started the first step may have any index,
    // and counting goes on from there.
    const bool inOrder = state == Stepping && stepIndex == PlayerInt(TutorialStep, -1) + 1;
    if (state != Started && !inOrder)
        return;
    Log(u"ReportTutorialStep", std::to_string(stepIndex));
    Client().TutorialStep(stepIndex);
    SetPlayerInt(TutorialState, Stepping);
    SetPlayerInt(TutorialStep, stepIndex);
}

void AnalyticsUtility::ReportTutorialComplete(int dictationPoint, int rememberPoint)
{
    // At least one step must have been reported; a tutorial that was only started, or is already
    // completed, sends nothing.
    if (PlayerInt(TutorialState, NotStarted) != Stepping)
        return;
    Log(u"ReportTutorialComplete", std::to_string(dictationPoint));
    Client().TutorialComplete("", {{"dictationPoint", dictationPoint}, {"rememberPoint", rememberPoint}});
    SetPlayerInt(TutorialState, Completed);
}

void AnalyticsUtility::ReportAchievementUnlocked(int achievementIndex, int playingDays, int coin, int mile)
{
    Log(u"ReportAchievementUnlocked", std::to_string(achievementIndex));
    Client().AchievementUnlocked(
        std::to_string(achievementIndex), {{"playingDays", playingDays}, {"coin", coin}, {"mile", mile}});
}

void AnalyticsUtility::ReportClickAdExchangeRewardVideo()
{
    // The same constant feeds the log and the event, so the reported amount follows any change to
    // the reward.
    Log(u"ReportClickAdExchangeRewardVideo", std::to_string(Const::AdExchangeRewardVideoCoin));
    Client().ItemAcquired(platform::AnalyticsCurrency::SoftCurrency, "ClickAdExchangeRewardVideo",
        static_cast<float>(Const::AdExchangeRewardVideoCoin), "Coin");
}

void AnalyticsUtility::ReportClickAdHide24h()
{
    // Counts as coins spent, where the reward video above counts as coins acquired.
    Log(u"ReportClickAdHide24h", std::to_string(Const::AdHideUseCoin));
    Client().ItemSpent(platform::AnalyticsCurrency::SoftCurrency, "ClickAdHide24h",
        static_cast<float>(Const::AdHideUseCoin), "Coin");
}

} // namespace game
