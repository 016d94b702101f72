/*
 * Shows how many entries the two review lists hold and leads on to a review test or a list.
 * Loading fetches the question service, fills in the counts and enables the buttons to match. A
 * tap on one of the four start buttons first passes NetworkAllows, then stores the category and
 * requests the scene change. The test buttons also ask the service whether data exists and report
 * the start to analytics.
 */
#include "Controllers/DictationQuestion/DictationReviewQuestionMenuStateController.h"

#include "Commons/Enums.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Popup/SimplePopupWindow.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/Overlay/OverlayUIManagerFunctions.h"
#include "Framework/GameLog.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/DictationQuestion/UserReviewReadQuestion.h"
#include "Models/DictationQuestion/UserReviewWriteQuestion.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Utility/AnalyticsUtility.h"
#include "Utility/NetworkCheckUtility.h"

namespace game {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using Transition = SceneTransitionManager::TransitionType::Type;
using Category = Enums::Category;

// Saves the category before requesting the transition. The read and write variants open the same
// scene, so the stored category is what tells them apart.
void StartReview(Category category, Scenes::Type scene)
{
    ApplicationMemoryStorageManager::Instance().Save(Keys::Question::CATEGORY, category);
    SceneTransitionManager::Instance().LoadAsyncAdditive(scene, Transition::Right);
}

// Both review tests report the WriteQuestion scene number, so this event does not tell read from
// write.
void ReportReviewStart()
{
    AnalyticsUtility::ReportGameStart(static_cast<int>(Scenes::Type::WriteQuestion), AnalyticsUtility::NotGiven,
        AnalyticsUtility::NotGiven, AnalyticsUtility::NotGiven);
}

void OpenNoReviewPopup(const std::u16string& description)
{
    OverlayUIManager::Instance().F().Popup().OpenSimple(u"確認", description);
}
} // namespace

engine::Routine DictationReviewQuestionMenuStateController::LoadRoutine()
{
    // Must come before SetView, which uses the service without a null check.
    rwQuestionService = ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>();
    SetView();
    SetFinishLoading(true);
    co_return;
}

void DictationReviewQuestionMenuStateController::SetView()
{
    const int readCount = rwQuestionService->LoadUserReviewReadQuestion()->ReviewDatas().Count();
    const int writeCount = rwQuestionService->LoadUserReviewWriteQuestion()->ReviewDatas().Count();
    readCountText->SetText(TextFormat::Format(u"{0:#,0}問", readCount));
    writeCountText->SetText(TextFormat::Format(u"{0:#,0}問", writeCount));
    // An empty list disables both of its buttons: with readCount 0 and writeCount 3, the read pair
    // is off and the write pair on.
    reviewReadQuestionButton->SetInteractable(readCount > 0);
    reviewReadListButton->SetInteractable(readCount > 0);
    reviewWriteQuestionButton->SetInteractable(writeCount > 0);
    reviewWriteListButton->SetInteractable(writeCount > 0);
}

void DictationReviewQuestionMenuStateController::OnEndLoading()
{
    if (sceneOperatingInstructionController)
        sceneOperatingInstructionController->InitilizeOpen();
    if (UserDataManager::Instance().IsAdShow()) {
        GameLog::Log(u"@@@NET 広告表示中 => ネットワークチェック");
        // The result is not used here; each start button asks again through NetworkAllows.
        NetworkCheckUtility::CheckNetworkAvailable();
    }
}

// On false the popup has already been opened, so a caller only has to return.
bool DictationReviewQuestionMenuStateController::NetworkAllows()
{
    if (NetworkCheckUtility::CheckNetworkAvailable())
        return true;
    OpenNetworkCheckPopup();
    return false;
}

void DictationReviewQuestionMenuStateController::OpenNetworkCheckPopup()
{
    // The base class name is needed: this method hides the base one, so the bare name would find
    // this method again.
    networkCheckPopup = SceneStateController::OpenNetworkCheckPopup();
}

void DictationReviewQuestionMenuStateController::OnClickReadQuestionButton()
{
    if (!NetworkAllows())
        return;
    // The button state dates from the last SetView, so the service is asked again at the moment of
    // the tap.
    if (!rwQuestionService->IsExistsUserReviewReadQuestion()) {
        OpenNoReviewPopup(u"読み問題の\nチェックデータはありません。");
        return;
    }
    StartReview(Category::ReviewReadQuestion, Scenes::Type::WriteQuestion);
    ReportReviewStart();
}

void DictationReviewQuestionMenuStateController::OnClickWriteQuestionButton()
{
    if (!NetworkAllows())
        return;
    if (!rwQuestionService->IsExistsUserReviewWriteQuestion()) {
        OpenNoReviewPopup(u"書き問題の\nチェックデータはありません。");
        return;
    }
    StartReview(Category::ReviewWriteQuestion, Scenes::Type::WriteQuestion);
    ReportReviewStart();
}

void DictationReviewQuestionMenuStateController::OnClickReadListButton()
{
    // Unlike the test button, this one neither asks for existing data nor reports to analytics.
    // For an empty list it relies on SetView having disabled the button.
    if (NetworkAllows())
        StartReview(Category::ReviewReadQuestion, Scenes::Type::DictationReviewQuestionList);
}

void DictationReviewQuestionMenuStateController::OnClickWriteListButton()
{
    if (NetworkAllows())
        StartReview(Category::ReviewWriteQuestion, Scenes::Type::DictationReviewQuestionList);
}

void DictationReviewQuestionMenuStateController::OnClickReturnButton()
{
    // Going back slides Left, the opposite of the Right used by StartReview, and needs no network
    // check.
    SceneTransitionManager::Instance().LoadAsyncAdditive(Scenes::Type::DictationQuestionMenu, Transition::Left);
}

} // namespace game
