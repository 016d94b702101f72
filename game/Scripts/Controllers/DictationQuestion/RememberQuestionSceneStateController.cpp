/*
 * Hosts the two phases of the memory question and decides at loading which one to show. A
 * condition waiting in the memory storage means the recall, either fresh or resumed; without one,
 * a new condition is made and the display phase begins. The chosen view is initialized with that
 * condition before it is filled, and the shared buttons are then passed to it according to
 * rememberState. The display timer starts in OnEndLoading, after LoadRoutine has prepared the row.
 */
#include "Controllers/DictationQuestion/RememberQuestionSceneStateController.h"

#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/DictationQuestion/RememberAnswerEntryViewController.h"
#include "Controllers/DictationQuestion/RememberFirstViewController.h"
#include "Controllers/Overlay/OverlayUIManagerFunctions.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Framework/GameLog.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "UI/Text.h"
#include "Utility/AnalyticsUtility.h"
#include "Utility/NetworkCheckUtility.h"

namespace game {
namespace {
using Scenes = SceneTransitionManager::Scenes;

ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }
} // namespace

engine::Routine RememberQuestionSceneStateController::LoadRoutine()
{
    const auto handed =
        Memory().PopLoad<std::shared_ptr<DictationQuestionCondition>>(Keys::Question::DICTATION_QUESTION_CONDITION);
    bool resume = false;
    if (handed.IsDefined()) {
        condition = handed.Get();
        rememberState = RememberState::AnswerEntryView;
        // A missing resume flag counts as false, so a plain hand-over draws new choice buttons,
        // while a resumed one keeps the buttons and answers it had.
        resume = Memory().PopLoad<bool>(Keys::Common::IS_RESUME).GetOrElse(false);
    } else {
        condition = std::make_shared<DictationQuestionCondition>();
        rememberState = RememberState::FirstView;
        // The menu's other keys (mode, maxima) stay for the question screen.
        condition->category = Memory().PopLoad<Enums::Category>(Keys::Question::CATEGORY).Get();
    }
    // The phase must be settled by now, as the active view and the labels are chosen from it.
    InitializeCommonView();
    if (rememberState == RememberState::AnswerEntryView) {
        answerEntryView->Initialize(condition);
        if (resume)
            answerEntryView->ResumeQuestion();
        else
            answerEntryView->SettingQuestion();
    } else {
        firstView->Initialize(condition);
        firstView->SettingQuestion();
    }
    // This comes last because a screen being left takes the finished loading as the sign that its
    // play state has arrived; by now the condition is held and the view is filled.
    SetFinishLoading(true);
    co_return;
}

void RememberQuestionSceneStateController::InitializeCommonView()
{
    // The two views are switched as opposites, so exactly one of them is active.
    const bool display = rememberState == RememberState::FirstView;
    firstView->gameObject().SetActive(display);
    answerEntryView->gameObject().SetActive(!display);
    SetRightButton();
    SetBottomButton();
}

void RememberQuestionSceneStateController::SetRightButton()
{
    rightButtonText->SetText(rememberState == RememberState::FirstView ? u"次へ" : u"答え");
}

void RememberQuestionSceneStateController::SetBottomButton()
{
    bottomButtonText->SetText(rememberState == RememberState::FirstView ? u"次へ" : u"消す（最初から）");
}

void RememberQuestionSceneStateController::OnEndLoading()
{
    // Starting the timer here keeps loading time out of the display time. The recall has no timer
    // to start, and the operating instructions are opened for the display phase alone.
    if (rememberState == RememberState::FirstView) {
        firstView->StartQuestionAnswerTime();
        if (sceneOperatingInstructionController)
            sceneOperatingInstructionController->InitilizeOpen();
    }
    // The network check is made just for players who are shown ads.
    if (UserDataManager::Instance().IsAdShow()) {
        GameLog::Log(u"@@@NET 広告表示中 => ネットワークチェック");
        NetworkCheckUtility::CheckNetworkAvailable();
    }
}

// 答え turns the right button into 次へ under the finger: a second press at once is not taken.
void RememberQuestionSceneStateController::OnClickRightButton()
{
    // The guard stands before the phase check, so it covers the right button in both phases.
    if (!rightButtonGuard.Accept())
        return;
    if (rememberState == RememberState::FirstView)
        firstView->ClickRightButton();
    else
        answerEntryView->ClickRightButton();
}

void RememberQuestionSceneStateController::OnClickBottomButton()
{
    if (rememberState == RememberState::FirstView)
        firstView->ClickBottomButton();
    else
        answerEntryView->ClickBottomButton();
}

void RememberQuestionSceneStateController::OnCkickFinishButton()
{
    ConfirmPopupWindow* popup = OverlayUIManager::Instance().F().Popup().OpenConfirm(
        u"確認", u"問題を終了してメニューへ\n戻ります。よろしいですか？", true, true);
    questionEndConfirmPopup = popup;
    // The handler is added only if a popup was opened, and leaving happens through its OK event;
    // opening the popup changes nothing in the question itself.
    if (popup)
        popup->OnOkEvent.Add(*this, [this] { ReturnMenu(); });
}

void RememberQuestionSceneStateController::ReturnMenu()
{
    SceneTransitionManager::Instance().LoadAsyncAdditive(
        Scenes::Type::DictationQuestionMenu, SceneTransitionManager::TransitionType::Type::Left);
    // The report is built from the condition, which this controller still holds after the menu has
    // been requested. Nothing is put in the memory storage on this way out.
    AnalyticsUtility::ReportLevelQuitForDictationQuestion(static_cast<int>(Scenes::Type::RememberQuestion),
        static_cast<int>(condition->category), condition->TotalQuestionCount());
}

} // namespace game
