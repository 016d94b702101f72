/*
 * Takes the finished test's play state from the memory store, turns it into rewards, review marks,
 * texts and rows, and hands the player on. LoadRoutine does the work in a fixed order: flags and
 * play state, review lists, award, rows, then SetView. The flags isResume and isReturnCheck keep
 * steps of the first entry from running again, and hasLeft does the same for the next button.
 * SetView also fills the result record that EnterRanking later names and saves, so it has to run
 * before the player can leave. The two review lists are shared with the row list and written back
 * by Leave.
 */
#include "Controllers/DictationQuestion/WriteQuestionResult/ResultSceneStateController.h"

#include "Ad/AdExchangeInterstitial.h"
#include "Controllers/DictationQuestion/WriteQuestionResult/ResultItemListController.h"
#include "Controllers/DictationQuestion/WriteQuestionResult/ResultTotalRaderChartController.h"
#include "Core/GameObject.h"
#include "Data/PreferenceData.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Framework/GameLog.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Resources/AudioManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/DictationQuestion/UserReadQuestionResult.h"
#include "Models/DictationQuestion/UserTotalQuestionResult.h"
#include "Models/DictationQuestion/UserWriteQuestionResult.h"
#include "Services/DictationQuestion/DictationQuestionTransactionService.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "UI/Text.h"
#include "Utility/AnalyticsUtility.h"
#include "Utility/NetworkCheckUtility.h"

#include <utility>

namespace game {
namespace {
using Category = Enums::Category;
using Transition = SceneTransitionManager::TransitionType::Type;

constexpr float LeaveFadeSeconds = 0.3f;
constexpr int GradeOfWatchedTopLevel = 9;

ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }

// Labels are optional: one that is not set in the scene is skipped, so the view methods need no
// checks of their own.
void SetText(const engine::Ref<engine::Text>& text, const std::u16string& value)
{
    if (text)
        text->SetText(value);
}

// Gives the record the finished test's point, the finish time now and the degree.
template <class Record>
std::shared_ptr<Record> Filled(std::shared_ptr<Record> record, int point, const std::u16string& degree)
{
    // A record made by an earlier call is refilled rather than replaced. The user name is not set
    // here; EnterRanking adds it just before saving.
    if (!record)
        record = std::make_shared<Record>();
    record->SetPoint(point);
    record->SetFinishTime(DateTime::Now());
    record->SetDegree(degree);
    return record;
}
// A pointer to one of the service's add or remove methods, so that one loop serves both the read
// and the write answers.
template <class Answer>
using ReviewEdit = void (ReadWriteQuestionService::*)(UserReviewDictationQuestion&, const Answer&);

// Marks every wrong answer (with addWrong) and unmarks every right one (with removeRight) in review.
template <class Answer>
void MarkAnswers(ReadWriteQuestionService& service, UserReviewDictationQuestion& review,
    const List<std::shared_ptr<Answer>>& answers, bool addWrong, bool removeRight, ReviewEdit<Answer> add,
    ReviewEdit<Answer> remove)
{
    for (const auto& answer : answers) {
        if (!answer)
            continue;
        // The two settings act independently. With addWrong on and removeRight off, a wrong answer
        // is added and a right one keeps whatever mark it had; with both off the review list is
        // left as it was.
        if (!answer->isRightAnswer && addWrong)
            (service.*add)(review, *answer);
        else if (answer->isRightAnswer && removeRight)
            (service.*remove)(review, *answer);
    }
}
} // namespace

engine::Routine ResultSceneStateController::LoadRoutine()
{
    rwQuestionService = ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>();
    // Each flag is popped, so it counts for this entry alone; a missing flag reads as false.
    isResume = Memory().PopLoad<bool>(Keys::Common::IS_RESUME).GetOrElse(false);
    // Read with Load and not popped: the entry has to stay in the store for the question screen,
    // which takes it from there when a row is clicked. OnClickNextButton deletes it.
    condition =
        Memory().Load<std::shared_ptr<DictationQuestionCondition>>(Keys::Question::DICTATION_QUESTION_CONDITION).Get();
    isReturnCheck = Memory().PopLoad<bool>(Keys::Question::RESULT_IS_CHECK).GetOrElse(false);
    userReviewRead = rwQuestionService->LoadUserReviewReadQuestion();
    userReviewWrite = rwQuestionService->LoadUserReviewWriteQuestion();

    // Coming back from a checked question skips both steps, so marks the player has changed by
    // hand are not overwritten. A resumed screen skips only the award, which was paid before the
    // suspend; paying it again would double the miles and coins.
    if (!isReturnCheck) {
        SetReviewData();
        if (!isResume)
            AwardTest();
    }
    if (resultItemListController) {
        ResultItemListController& list = *resultItemListController;
        // All the data goes in before SetupItems, which builds the rows from it. The review lists
        // are passed as shared pointers, so a toggle in a row changes the same objects that Leave
        // saves.
        list.SetUserReviewDictationQuestion(userReviewRead, userReviewWrite);
        list.SetAnswerHistoryList(condition->answerHistoryList);
        list.SetQuestionList(condition->readQuestionAnswers);
        list.SetQuestionList(condition->writeQuestionAnswers);
        list.OnClickCellHandler = [this](ResultItemCellController& cell) { ClickListCellHandler(cell); };
        list.SetupItems();
    }
    SetView();
    // Review tests request no interstitial and leave the flag unset, even for a user who is shown
    // ads.
    if (UserDataManager::Instance().IsAdShow() && IsReadWriteCategory()) {
        interstitial = &AdExchangeInterstitial::Instance();
        interstitial->RequestInterstitial(false);
        Memory().Save(Keys::Common::IS_SHOW_AD_INTERSTITIAL, true);
    }
    SetFinishLoading(true);
    co_return;
}

// Called from LoadRoutine alone, on the first entry after a test. Nothing in here guards against a
// second call, which would add the miles and coins again.
void ResultSceneStateController::AwardTest()
{
    UserDataManager& user = UserDataManager::Instance();
    user.AddMile(condition->RewardMile());
    user.AddCoin(condition->RewardCoin());
    const bool total = condition->category == Category::TotalQuestion;
    const float playTime = condition->rightedProgressTotalTime + condition->watchAnswerProgressTotalTime;
    // The memory score exists only for the total test; the other categories send NotGiven in its
    // place.
    AnalyticsUtility::ReportGameOverForDictationQuestion(static_cast<int>(Scenes::Type::WriteQuestionResult),
        static_cast<int>(condition->category), playTime, condition->Point(),
        total ? condition->RememberPoint100() : AnalyticsUtility::NotGiven);
    // Closes the series of tutorial steps that the question screen reports for the total test, so
    // the other categories must not send it.
    if (total)
        AnalyticsUtility::ReportTutorialComplete(condition->Point(), condition->RememberPoint100());
}

void ResultSceneStateController::OnEndLoading()
{
    // The jingle belongs to the end of a test: it stays silent after a checked question and for
    // review tests.
    if (!isReturnCheck && IsReadWriteCategory())
        AudioManager::Instance().PlaySE(SEResourcesManager::SEKey::Type::jingle_success);
    CheckAchievement();
    if (UserDataManager::Instance().IsAdShow()) {
        GameLog::Log(u"@@@NET 広告表示中 => ネットワークチェック");
        NetworkCheckUtility::CheckNetworkAvailable();
    }
}

void ResultSceneStateController::CheckAchievement()
{
    if (!isResume)
        UserDataManager::Instance().CheckAchievement(nullptr, 0);
}

// Works on the lists in memory; nothing is stored until Leave. A total test has both read and
// write answers, so both lists are always gone through, and an empty answer list changes nothing.
void ResultSceneStateController::SetReviewData()
{
    GameLog::Log(u"SetReviewData()");
    // Despite their names these are two separate settings, not opposites: the first adds wrong
    // answers to the review list, the second removes right ones, and both can be on together.
    const bool addWrong = PreferenceData::AutoReivewOn();
    const bool removeRight = PreferenceData::AutoReivewOff();
    MarkAnswers(*rwQuestionService, *userReviewRead, condition->readQuestionAnswers, addWrong, removeRight,
        &ReadWriteQuestionService::AddListOfUserReviewReadQuestion,
        &ReadWriteQuestionService::RemoveListOfUserReviewReadQuestion);
    MarkAnswers(*rwQuestionService, *userReviewWrite, condition->writeQuestionAnswers, addWrong, removeRight,
        &ReadWriteQuestionService::AddListOfUserReviewWriteQuestion,
        &ReadWriteQuestionService::RemoveListOfUserReviewWriteQuestion);
}

void ResultSceneStateController::SetView()
{
    const bool adShow = UserDataManager::Instance().IsAdShow();
    // Set before the switch, because SetReviewView hides the object again whatever the ad state
    // is.
    if (nextAdInfoObj)
        nextAdInfoObj->SetActive(adShow);
    const int point = condition->Point();
    const auto& user = *UserDataManager::Instance().UserData();
    // LoadRoutine awards the test before it calls SetView, so the total on the right is read after
    // the reward was added.
    SetText(mileText, TextFormat::Format(u"獲得マイル/合計  {0}mi/{1:#,0}mi", condition->RewardMile(), user.Mile()));
    switch (condition->category) {
    case Category::TotalQuestion:
        SetTotalView(point);
        break;
    case Category::WriteQuestion:
    case Category::ReadQuestion:
        SetReadWriteView(point);
        break;
    // Returns at once: the lines after the switch would blank the two review texts that
    // SetReviewView has just filled.
    case Category::ReviewReadQuestion:
    case Category::ReviewWriteQuestion:
        SetReviewView();
        return;
    default:
        return;
    }
    SetText(reviewCategoryText, u"");
    SetText(reviewResultText, u"");
}

void ResultSceneStateController::SetTotalView(int point)
{
    // The record is prepared here but not stored; EnterRanking saves it if the score ranks in.
    userTotalQuestionResult = Filled(userTotalQuestionResult, point, condition->GetDegree());
    SetText(resultPointText, TextFormat::Format(u"漢字力 {0}点 記憶力 {1}点", point, condition->RememberPoint100()));
    SetText(rankText, userTotalQuestionResult->Degree());
    SetText(diagnoseText, condition->GetDiagnoseComment());
    if (raderChartController)
        raderChartController->SetCondition(*condition);
    for (const auto& view : totalResultViews)
        if (view)
            view->SetActive(true);
}

void ResultSceneStateController::SetReadWriteView(int point)
{
    // Anything other than WriteQuestion counts as read here, which holds because SetView sends
    // only those two categories.
    const bool write = condition->category == Category::WriteQuestion;
    const std::u16string degree =
        (write ? u"書き" : u"読み") + DictationQuestionDiagnose::GradeOf(GetReadWriteLastLevel());
    if (write)
        userWriteQuestionResult = Filled(userWriteQuestionResult, point, degree);
    else
        userReadQuestionResult = Filled(userReadQuestionResult, point, degree);
    // The placeholders are in reverse order of the arguments: {1} is the number asked and {0} the
    // number right, so 7 right of 10 reads "10問中7問正解", followed by the point.
    SetText(resultPointText,
        TextFormat::Format(u"{1}問中{0}問正解", condition->TotalRightAnswerCount(), condition->TotalQuestionCount()) +
            TextFormat::Format(u"{0}点", point));
    SetText(rankText, degree);
    SetText(diagnoseText, u"");
    for (const auto& view : totalResultViews)
        if (view)
            view->SetActive(false);
}

// Makes no result record, since review tests never reach EnterRanking.
void ResultSceneStateController::SetReviewView()
{
    SetText(resultPointText, u"");
    SetText(rankText, u"");
    SetText(diagnoseText, u"");
    SetText(reviewCategoryText,
        condition->category == Category::ReviewReadQuestion ? u"チェック問題 読み" : u"チェック問題 書き");
    SetText(reviewResultText,
        TextFormat::Format(u"{1}問中{0}問正解", condition->TotalRightAnswerCount(), condition->TotalQuestionCount()));
    for (const auto& view : totalResultViews)
        if (view)
            view->SetActive(false);
    SetText(nextButtonText, u"終了");
    // Overrides the value SetView set from the ad state.
    if (nextAdInfoObj)
        nextAdInfoObj->SetActive(false);
}

int ResultSceneStateController::GetReadWriteLastLevel() const
{
    // Only level 10 is lowered: level 10 with one watched answer gives 9, level 10 with none stays
    // 10, and level 8 with three stays 8.
    if (condition->currentLevel == 10 && condition->useWatchAnswerCount > 0)
        return GradeOfWatchedTopLevel;
    return condition->currentLevel;
}

// True for the total test as well as for write and read tests, in other words for the categories
// that have a ranking; false for the two review categories.
bool ResultSceneStateController::IsReadWriteCategory() const
{
    const Category category = condition->category;
    return category == Category::TotalQuestion || category == Category::WriteQuestion ||
        category == Category::ReadQuestion;
}

// Saves both lists whatever the category. It does not set hasLeft, so it can run several times on
// one screen: at each pause, at a row click and at the end.
void ResultSceneStateController::Leave()
{
    GameLog::Log(u"Leave()");
    rwQuestionService->SaveUserReviewReadQuestion(userReviewRead);
    rwQuestionService->SaveUserReviewWriteQuestion(userReviewWrite);
}

void ResultSceneStateController::ClickListCellHandler(ResultItemCellController&)
{
    Leave();
    // The next LoadRoutine of this screen pops this flag and then neither marks nor awards again.
    // The play state is deliberately not deleted here, as the question screen and the way back
    // both need it.
    Memory().Save(Keys::Question::RESULT_IS_CHECK, true);
    SceneTransitionManager::Instance().LoadAsyncAdditive(Scenes::Type::WriteQuestion, Transition::Right);
}

void ResultSceneStateController::OnClickNextButton()
{
    // A second tap during the transition stops here, so the ranking entry and the scene change
    // happen once. OnAppPause reads the same flag and no longer saves a test that has ended.
    if (std::exchange(hasLeft, true))
        return;
    Leave();
    // Both copies go, the one in memory and the suspended one, so the finished test cannot be
    // resumed. The member pointer still holds the object, which GotoNextScene needs.
    Memory().Delete(Keys::Question::DICTATION_QUESTION_CONDITION);
    ApplicationComponentManager::Instance().Get<DictationQuestionTransactionService>()->DeleteCondition();
    // Users without ads slide to the next scene additively; with ads a full load with a fade is
    // used instead.
    GotoNextScene(!UserDataManager::Instance().IsAdShow());
}

void ResultSceneStateController::GotoNextScene(bool isAdditive)
{
    switch (condition->category) {
    case Category::TotalQuestion:
    case Category::WriteQuestion:
    case Category::ReadQuestion:
        // Stored before the scene change, together with the ranking entry, so that both are in
        // place when the ranking screen loads.
        Memory().Save(Keys::Common::CATEGORY, condition->category);
        EnterRanking();
        LoadScene(Scenes::Type::ScoreRanking, isAdditive, Transition::Right);
        break;
    case Category::ReviewReadQuestion:
    case Category::ReviewWriteQuestion:
        LoadScene(Scenes::Type::DictationReviewQuestionMenu, isAdditive, Transition::Left);
        break;
    default:
        // An unexpected category still leads to the ranking, but without a stored category or an
        // entry.
        LoadScene(Scenes::Type::ScoreRanking, isAdditive, Transition::Right);
        break;
    }
}

// Needs the record that SetView filled for this category. The last branch dereferences the read
// record, so the method may be called only for the total, write and read categories, as
// GotoNextScene does.
void ResultSceneStateController::EnterRanking()
{
    const Category category = condition->category;
    // A score that does not rank in saves no record and leaves IS_ENTRY_RANKING unset.
    if (!rwQuestionService->IsRankInWriteQuestion(category, condition->Point(), condition->TotalRightAnswerCount()))
        return;
    const std::u16string& name = UserDataManager::Instance().UserData()->UserName();
    if (category == Category::TotalQuestion) {
        userTotalQuestionResult->SetUserName(name);
        rwQuestionService->SaveUserTotalQuestionResult(userTotalQuestionResult);
    } else if (category == Category::WriteQuestion) {
        userWriteQuestionResult->SetUserName(name);
        rwQuestionService->SaveUserWriteQuestionResult(userWriteQuestionResult);
    } else {
        userReadQuestionResult->SetUserName(name);
        rwQuestionService->SaveUserReadQuestionResult(userReadQuestionResult);
    }
    Memory().Save(Keys::Common::IS_ENTRY_RANKING, true);
}

// The transition direction matters only for the additive load; the full load ignores it and fades
// through black, 0.3 seconds for each of its two fade times.
void ResultSceneStateController::LoadScene(Scenes::Type sceneType, bool isAdditive, Transition type)
{
    SceneTransitionManager& transitions = SceneTransitionManager::Instance();
    if (isAdditive)
        transitions.LoadAsyncAdditive(sceneType, type);
    else
        transitions.LoadAsync(sceneType, SceneTransitionManager::LoadType::Type::Simple, LeaveFadeSeconds,
            LeaveFadeSeconds, SceneTransitionManager::FadeColorType::Type::Black);
}

void ResultSceneStateController::OnAppPause(bool pause)
{
    // Before LoadRoutine has read the play state, condition is null and there is nothing to save.
    if (!condition || hasLeft)
        return; // the test ended with the next button: nothing is left to resume
    auto transactions = ApplicationComponentManager::Instance().Get<DictationQuestionTransactionService>();
    if (pause) {
        GameLog::Log(u"Pause!!!");
        transactions->SaveCondition(condition, Scenes::Type::WriteQuestionResult);
        Leave();
    } else {
        GameLog::Log(u"Resume!!!");
        transactions->DeleteCondition();
    }
}

} // namespace game
