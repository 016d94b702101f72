/*
 * Runs a menu that shows the player's statistics and starts tests. Loading fetches the question
 * service, fills the texts and sets the review button; when loading ends, a suspended test is
 * looked for and offered for resuming. The handlers that start a test pass their choice on through
 * application memory, so they save category and mode before they start the slide. Starting a test
 * or opening the review menu first asks NetworkAllows, while the score and return buttons do not.
 */
#include "Controllers/DictationQuestion/DictationQuestionMenuStateController.h"

#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Popup/SimplePopupWindow.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/Overlay/OverlayUIManagerFunctions.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Entities/DictationQuestion/WriteQuestionScreen.h"
#include "Entities/User/UserData2.h"
#include "Framework/GameLog.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/DictationQuestion/UserDictationQuestionStatus.h"
#include "Services/DictationQuestion/DictationQuestionTransactionService.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "UI/Button.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "Utility/AnalyticsUtility.h"
#include "Utility/NetworkCheckUtility.h"

#include <cmath>
#include <cstdint>

namespace game {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using Transition = SceneTransitionManager::TransitionType::Type;
using Mode = WriteQuestionScreen::Mode;
using Category = Enums::Category;

ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }

void SlideTo(Scenes::Type scene, Transition transition = Transition::Right)
{
    SceneTransitionManager::Instance().LoadAsyncAdditive(scene, transition);
}

// Only the total test passes a diagnose count; the other starts leave it at NotGiven.
void ReportGameStart(Scenes::Type scene, int diagnoseCount = AnalyticsUtility::NotGiven)
{
    AnalyticsUtility::ReportGameStart(
        static_cast<int>(scene), AnalyticsUtility::NotGiven, AnalyticsUtility::NotGiven, diagnoseCount);
}
} // namespace

std::u16string DictationQuestionMenuStateController::RateText(float rate)
{
    // nearbyint rounds halves to the even integer under the default rounding mode.
    return TextFormat::Format(u"{0}％", static_cast<int>(std::nearbyint(rate)));
}

std::u16string DictationQuestionMenuStateController::GetCategoryName(Category category)
{
    switch (category) {
    case Category::TotalQuestion: return u"Quorrin";
    case Category::WriteQuestion: return u"書き問題";
    case Category::ReadQuestion: return u"読み問題";
    case Category::ReviewReadQuestion: return u"読みチェック問題";
    case Category::ReviewWriteQuestion: return u"書きチェック問題";
    default: return u"";
    }
}

engine::Routine DictationQuestionMenuStateController::LoadRoutine()
{
    // The service has to be in place before SetView, which reads the status and the review records
    // through it.
    rwQuestionService = ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>();
    SetView();
    SetFinishLoading(true);
    co_return;
}

void DictationQuestionMenuStateController::SetView()
{
    SetInfoStatus();
    SetReviewButton();
}

void DictationQuestionMenuStateController::SetInfoStatus()
{
    // Kept as a member because the total test's button reads the diagnose count from it later.
    status = rwQuestionService->LoadUserDictationQuestionStatus();
    diagnoseCountText->SetText(TextFormat::Format(u"{0:#,0}回", status->DiagnoseCount()));
    const std::int32_t asked = status->TotalizerQuestionCount();
    // The rate stays 0 when nothing has been asked, which avoids a division by zero. With 5 right
    // out of 8 it is 62.5: the slider is given 62.5, while RateText rounds the half to the even 62
    // and shows 62％.
    const float rate =
        asked > 0 ? static_cast<float>(status->TotalizerRightAnswerCount()) * 100.0f / static_cast<float>(asked) : 0.0f;
    rightAnswerPercentageText->SetText(RateText(rate));
    rightAnswerPercentageSlider->SetValue(rate);
    coinCountText->SetText(TextFormat::Format(u"{0:#,0}枚", UserDataManager::Instance().UserData()->Coin()));
}

void DictationQuestionMenuStateController::SetReviewButton()
{
    // Either kind of review record is enough to enable the button; the read record is looked up
    // only when there is no write record.
    reviewButton->SetInteractable(
        rwQuestionService->IsExistsUserReviewWriteQuestion() || rwQuestionService->IsExistsUserReviewReadQuestion());
}

void DictationQuestionMenuStateController::OnEndLoading()
{
    if (sceneOperatingInstructionController)
        sceneOperatingInstructionController->InitilizeOpen();
    CheckTransaction();
    if (UserDataManager::Instance().IsAdShow()) {
        GameLog::Log(u"@@@NET 広告表示中 => ネットワークチェック");
        NetworkCheckUtility::CheckNetworkAvailable();
    }
}

void DictationQuestionMenuStateController::CheckTransaction()
{
    // The exchange sets the flag and returns its old value, so a second call leaves here until
    // OnReady clears the flag.
    if (std::exchange(isTransactionChecked, true))
        return;
    auto transactionService = ApplicationComponentManager::Instance().Get<DictationQuestionTransactionService>();
    const auto loaded = transactionService->LoadCondition();
    if (!loaded.IsDefined())
        return;
    const std::shared_ptr<DictationQuestionCondition> condition = loaded.Get();
    ConfirmPopupWindow* popup = OverlayUIManager::Instance().F().Popup().OpenConfirm(
        u"確認", GetCategoryName(condition->category) + u"の中断データが\nあります。再開しますか？");
    // Without a popup no callback is attached, so the stored condition stays as it is.
    if (!popup)
        return;
    // The callbacks run after this function has returned, so they capture the service and the
    // condition by value. The close event deletes the stored condition. The OK event puts the
    // resume mark and the condition into memory before the slide starts, so that the next scene
    // can find them.
    popup->OnCloseEvent.Add(*this, [transactionService] { transactionService->DeleteCondition(); });
    popup->OnOkEvent.Add(*this, [condition] {
        Memory().Save(Keys::Common::IS_RESUME, true);
        Memory().Save(Keys::Question::DICTATION_QUESTION_CONDITION, condition);
        SlideTo(condition->sceneType);
    });
}

bool DictationQuestionMenuStateController::NetworkAllows()
{
    if (NetworkCheckUtility::CheckNetworkAvailable())
        return true;
    OpenNetworkCheckPopup();
    return false;
}

void DictationQuestionMenuStateController::OpenNetworkCheckPopup()
{
    networkCheckPopup = SceneStateController::OpenNetworkCheckPopup();
}

void DictationQuestionMenuStateController::OnClickTotalQuestionButton()
{
    if (!NetworkAllows())
        return;
    Memory().Save(Keys::Question::CATEGORY, Category::TotalQuestion);
    Memory().Save(Keys::Question::QUESTION_MODE, Mode::KanjiReadQuestion);
    // Both limits are 8, so a total test has at most 16 questions, and it begins in read mode.
    Memory().Save(Keys::Question::READ_QUESTION_MAX, TotalQuestionMax);
    Memory().Save(Keys::Question::WRITE_QUESTION_MAX, TotalQuestionMax);
    SlideTo(Scenes::Type::RememberQuestion);
    ReportGameStart(Scenes::Type::RememberQuestion, status->DiagnoseCount());
    if (status->DiagnoseCount() == 0)
        AnalyticsUtility::ReportTutorialStart();
}

void DictationQuestionMenuStateController::OnClickWriteQuestionButton()
{
    if (!NetworkAllows())
        return;
    Memory().Save(Keys::Question::CATEGORY, Category::WriteQuestion);
    Memory().Save(Keys::Question::QUESTION_MODE, Mode::KanjiWriteQuestion);
    SlideTo(Scenes::Type::WriteQuestion);
    ReportGameStart(Scenes::Type::WriteQuestion);
}

void DictationQuestionMenuStateController::OnClickReadQuestionButton()
{
    if (!NetworkAllows())
        return;
    Memory().Save(Keys::Question::CATEGORY, Category::ReadQuestion);
    Memory().Save(Keys::Question::QUESTION_MODE, Mode::KanjiReadQuestion);
    // Read tests go to the same scene as write tests; the saved category and mode tell them apart,
    // and the analytics report names the WriteQuestion scene in both cases.
    SlideTo(Scenes::Type::WriteQuestion);
    ReportGameStart(Scenes::Type::WriteQuestion);
}

void DictationQuestionMenuStateController::OnClickReviewQuestionButton()
{
    if (NetworkAllows())
        SlideTo(Scenes::Type::DictationReviewQuestionMenu);
}

void DictationQuestionMenuStateController::OnClickScoreButton() { SlideTo(Scenes::Type::ScoreRanking); }

void DictationQuestionMenuStateController::OnClickReturnButton() { SlideTo(Scenes::Type::Title, Transition::Left); }

} // namespace game
