/*
 * Drives the real result screen in a headless game for the tests. The constructor boots the world
 * to the title and routes analytics into a file in its data folder. Play builds a finished play
 * state from the level's real questions, and Open puts that state into memory storage before
 * starting the transition, because the result scene is opened over what it finds there. Once the
 * world has settled, screen finds the controller, and GameOverEvents reads the analytics file back
 * to count what the game reported.
 */
#include "game/Controllers/DictationQuestion/WriteQuestionResult/ResultScreen.h"

#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Services/DictationQuestion/DictationQuestionTransactionService.h"
#include "Utility/AnalyticsUtility.h"

#include <fstream>
#include <string>
#include <type_traits>

namespace game::test {
namespace {
constexpr int Level = 3;
constexpr float SecondsPerRightAnswer = 15;

// Records one answer twice, as the typed answer with its question and as a history entry with
// mode, level and index, so both lists grow in step. The index must lie inside the level's
// question list.
template <class Answer, class Question>
void Ask(DictationQuestionCondition& condition, Enums::DictationQuestionMode mode, const List<Question>& questions,
    int index, bool right, List<std::shared_ptr<Answer>>& answers)
{
    auto answer = std::make_shared<Answer>();
    answer->level = Level;
    answer->index = index;
    answer->isRightAnswer = right;
    // The two answer types hold their question in different members, so the choice is made at
    // compile time; a plain if would not compile for either type.
    if constexpr (std::is_same_v<Answer, WriteQuestionAnswer>)
        answer->writeQuestion = questions[index];
    else
        answer->readQuestion = questions[index];
    answers.Add(answer);
    auto history = std::make_shared<DictationQuestionAnswerHistory>();
    history->mode = mode;
    history->level = Level;
    history->index = index;
    history->isRightAnswer = right;
    condition.answerHistoryList.Add(history);
    // Wrong answers add no time: two right answers and one wrong one give 30 s.
    if (right)
        condition.rightedProgressTotalTime += SecondsPerRightAnswer;
}
} // namespace

ResultScreen::ResultScreen(std::initializer_list<Scenes::Type> testScreens) : world(testScreens)
{
    world.BootToTitle();
    analytics = std::make_unique<platform::AnalyticsClient>(world.dataFolder.path / "events.jsonl");
    AnalyticsUtility::SetClient(analytics.get());
}

// Runs before the members are destroyed, so the utility lets go of the raw pointer while the
// client still exists.
ResultScreen::~ResultScreen() { AnalyticsUtility::SetClient(nullptr); }

std::shared_ptr<DictationQuestionCondition> ResultScreen::Play(
    Enums::Category category, const std::vector<bool>& readRights, const std::vector<bool>& writeRights)
{
    auto& service = *ApplicationComponentManager::Instance().Get<DictationQuestionTransactionService>();
    const auto reads = service.LoadReadQuestion(Level);
    const auto writes = service.LoadWriteQuestion(Level);
    auto condition = std::make_shared<DictationQuestionCondition>();
    condition->category = category;
    condition->currentLevel = Level;
    condition->readQuestionMaxCount = static_cast<int>(readRights.size());
    condition->writeQuestionMaxCount = static_cast<int>(writeRights.size());
    for (std::size_t i = 0; i < readRights.size(); ++i) {
        Ask(*condition, Enums::DictationQuestionMode::Read, reads, static_cast<int>(i), readRights[i],
            condition->readQuestionAnswers);
        condition->readQuestioningCount += 1;
        condition->readQuestionRightedCount += readRights[i] ? 1 : 0;
    }
    for (std::size_t i = 0; i < writeRights.size(); ++i) {
        Ask(*condition, Enums::DictationQuestionMode::Write, writes, static_cast<int>(i), writeRights[i],
            condition->writeQuestionAnswers);
        condition->writeQuestioningCount += 1;
        condition->writeQuestionRightedCount += writeRights[i] ? 1 : 0;
    }
    return condition;
}

ResultSceneStateController& ResultScreen::Open(
    const std::shared_ptr<DictationQuestionCondition>& condition, bool isResume, bool isCheck)
{
    auto& memory = ApplicationMemoryStorageManager::Instance();
    memory.Save(Keys::Question::DICTATION_QUESTION_CONDITION, condition);
    // A flag that is not set is left out of storage instead of being saved as false.
    if (isResume)
        memory.Save(Keys::Common::IS_RESUME, true);
    if (isCheck)
        memory.Save(Keys::Question::RESULT_IS_CHECK, true);
    GameWorld::Transitions().LoadAsyncAdditive(
        Scenes::Type::WriteQuestionResult, SceneTransitionManager::TransitionType::Type::Right);
    // The load is asynchronous, so the controller can be looked up only after the world has
    // settled.
    world.Settle();
    return screen();
}

ResultSceneStateController& ResultScreen::screen() const
{
    return *world.headless.FindComponent<ResultSceneStateController>("ResultSceneStateController");
}

void ResultScreen::HideAds()
{
    UserDataManager::Instance().UserData()->SetAdHideLimitTime(DateTime::Now().AddDays(1));
}

int ResultScreen::GameOverEvents() const
{
    // Counts lines, not occurrences: a line naming dictationPoint twice still adds one.
    int count = 0;
    std::ifstream in(analytics->File());
    for (std::string line; std::getline(in, line);)
        count += line.find("dictationPoint") != std::string::npos ? 1 : 0;
    return count;
}

} // namespace game::test
