/*
 * Runs the name entry screen with or without a test record. LoadRoutine remembers the opening
 * scene, takes the records handed over in memory storage, shows their details and loads an
 * interstitial if one was asked for. OnClickNextButton then branches on what was taken: a record
 * is saved under the entered name and its ranking opened, otherwise the screen returns to its
 * opener.
 */
#include "Controllers/DictationQuestion/NameEntry/NameEntryStateController.h"

#include "Framework/GameLog.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"

namespace game {

using Scenes = SceneTransitionManager::Scenes;
using Transition = SceneTransitionManager::TransitionType::Type;

namespace {
// Gives a null pointer when nothing is stored under the key, and the rest of the class tests for
// exactly that.
template <class Record>
std::shared_ptr<Record> Take(const Key& key)
{
    return ApplicationMemoryStorageManager::Instance().PopLoad<std::shared_ptr<Record>>(key).GetOrElse(nullptr);
}
} // namespace

engine::Routine NameEntryStateController::LoadRoutine()
{
    const Option<Scenes::Type> opener = SceneTransitionManager::Instance().PrevSceneType();
    // Without a previous scene openerScene keeps its default, PlayerSetting.
    if (opener.IsDefined())
        openerScene = opener.Get();
    // The UI is set up before ShowRecord writes the mode name, points and time into it.
    nameEntryUI->Initialize();
    userTotalQuestionResult = Take<UserTotalQuestionResult>(Keys::Question::USER_TOTAL_QUESTION_RESULT);
    userWriteQuestionResult = Take<UserWriteQuestionResult>(Keys::Question::USER_WRITE_QUESTION_RESULT);
    userReadQuestionResult = Take<UserReadQuestionResult>(Keys::Question::USER_READ_QUESTION_RESULT);
    if (userTotalQuestionResult)
        ShowRecord(*userTotalQuestionResult, u"総合漢字力");
    if (userWriteQuestionResult)
        ShowRecord(*userWriteQuestionResult, u"書き問題");
    if (userReadQuestionResult)
        ShowRecord(*userReadQuestionResult, u"読み問題");
    isShowAdInterstitial = ApplicationMemoryStorageManager::Instance()
                               .PopLoad<bool>(Keys::Common::IS_SHOW_AD_INTERSTITIAL)
                               .GetOrElse(false);
    // Awaited before SetFinishLoading, so loading is not reported as finished until the ad routine
    // has returned.
    if (isShowAdInterstitial)
        co_await LoadAdRoutine();
    SetFinishLoading(true);
}

// Takes the common base, so the three record types share it and only the heading differs. A point
// value of 85 shows as 85点.
void NameEntryStateController::ShowRecord(const UserQuestionResultBase& record, const std::u16string& modeName)
{
    nameEntryUI->SetModeName(modeName);
    nameEntryUI->SetPointText(TextFormat::Format(u"{0}点", record.Point()));
    nameEntryUI->SetRecordTime(record.FinishTime());
}

void NameEntryStateController::OnReady()
{
    // The stand-in ad behind the screens shows nothing; the ad wrapper's Show takes this place.
    if (isShowAdInterstitial)
        GameLog::Log(u"[NameEntryStateController] show interstitial");
}

void NameEntryStateController::OnClickNextButton()
{
    SceneTransitionManager& transitions = SceneTransitionManager::Instance();
    ReadWriteQuestionService& service = *ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>();
    const std::u16string& name = nameEntryUI->CurrentName();
    // Stays None when no record was handed over, which is how the code below recognises a plain
    // rename.
    Option<Enums::Category> category = None<Enums::Category>();
    // One record at most is saved, tried in the order total, write, read. The name is set before
    // the save so that the saved record carries it.
    if (userTotalQuestionResult) {
        userTotalQuestionResult->SetUserName(name);
        service.SaveUserTotalQuestionResult(userTotalQuestionResult);
        category = Some(Enums::Category::TotalQuestion);
    } else if (userWriteQuestionResult) {
        userWriteQuestionResult->SetUserName(name);
        service.SaveUserWriteQuestionResult(userWriteQuestionResult);
        category = Some(Enums::Category::WriteQuestion);
    } else if (userReadQuestionResult) {
        userReadQuestionResult->SetUserName(name);
        service.SaveUserReadQuestionResult(userReadQuestionResult);
        category = Some(Enums::Category::ReadQuestion);
    }
    // Nothing is saved by this handler in that case; it only slides back to the opener.
    if (!category.IsDefined()) {
        transitions.LoadAsyncAdditive(openerScene, Transition::Left);
        return;
    }
    ApplicationMemoryStorageManager& memory = ApplicationMemoryStorageManager::Instance();
    // Both values are stored before the transition is requested, so they are in place for the
    // ranking scene. This is Keys::Common::CATEGORY, a different key from the
    // Keys::Question::CATEGORY that the review menu writes.
    memory.Save(Keys::Common::CATEGORY, category.Get());
    memory.Save(Keys::Common::IS_ENTRY_RANKING, true);
    transitions.LoadAsyncAdditive(Scenes::Type::ScoreRanking, Transition::Right);
}

} // namespace game
