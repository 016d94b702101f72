/*
 * Sets up, draws, suspends and resumes the questions of an odd-one-out stage. Initialize takes the
 * stage data from the memory store and either builds a shuffled grid or restores a suspended one,
 * and both ways meet in OpenQuestion, which unlocks input and refreshes the captions. Two shared
 * objects carry the state: questionCondition is the live play, and recordQuestionCondition is the
 * mirror that gets saved, so changes to the first have to be copied to the second. The first
 * question's timer waits for MismatchKanjiQuestionFirstStarted, while later questions start theirs
 * in OpenQuestion.
 */
#include "Controllers/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionViewController.h"

#include "Commons/Const.h"
#include "Commons/Enums.h"
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/KanjiSubGame/Common/ResumePastJudgement.h"
#include "Controllers/KanjiSubGame/MismatchKanji/MismatchSelectionController.h"
#include "Framework/Extensions/ListExtensions.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Routines/Wait.h"
#include "Services/KanjiSubGame/MismatchKanjiQuestionTransactionService.h"
#include "Time/Time.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Utility/AnalyticsUtility.h"

#include <cmath>

namespace game {

namespace {

using Scene = SceneTransitionManager::Scenes::Type;
using Status = MismatchQuizSelectionStatus;
using Type = MismatchQuizSelectionType;

// The type and status lists hold plain integers, so the enum values are cast once here for the
// comparisons below.
constexpr int Selected = static_cast<int>(Status::enSelectionStatusSelected);
constexpr int Target = static_cast<int>(Type::enSelectionCorrectKanji);

MismatchKanjiQuestionTransactionService& Service()
{
    return *ApplicationComponentManager::Instance().Get<MismatchKanjiQuestionTransactionService>();
}

std::u16string Red(const std::u16string& kanji) { return u"<color=red>" + kanji + u"</color>"; }

} // namespace

// ---- load

void MismatchKanjiQuestionViewController::Initialize()
{
    // The question data must be loaded before CurrentQuestionStartInit, which is handed this
    // manager.
    mismatchQuestionDataManager.LoadMismatchKanjiQuestionData();
    questionCondition = ApplicationMemoryStorageManager::Instance()
                            .PopLoad<std::shared_ptr<MismatchKanjiModeResultData>>(
                                Keys::MismatchKanjiQuestion::MISMATCH_KANJI_MODE_QUESTION_DATA)
                            .GetOrException();
    MismatchKanjiModeResultData& data = *questionCondition;
    // Copied because the flag in the data is cleared further down, while the branches in between
    // still need the answer.
    const bool isResume = data.isGameResumeMode;
    GameLog::Log(u"中断データからの再開:{0}", isResume);
    data.CurrentQuestionStartInit(mismatchQuestionDataManager, isResume);
    answerTimerScript.Initialize();
    // The limit depends on the stage, so it is set before a new or resumed question initialises
    // the timer and draws its gauge.
    answerTimerScript.setKanjiGameAnswerLimitTime(
        static_cast<float>(MismatchKanjiQuestionDataManager::mismatchKanjiQuizModeAnswerLimitTime(data.quizStageNo)));
    recordQuestionCondition->ModeResultDataStageInit(data);
    recordQuestionCondition->ModeResultDataStartInit(data);
    recordQuestionCondition->SetQuestionAnswerPhase(data.answerPhase);
    // A fresh stage replaces the retry record with its own starting state. A resumed one leaves
    // the existing record alone, since its mirror already describes a stage under way.
    if (!isResume) {
        Service().DeleteRetryCondition();
        Service().SaveRetryCondition(recordQuestionCondition, Scene::MismatchKanjiQuestion);
    }
    ShowJudgement(false);
    if (isResume)
        ResumeQuestion();
    else
        setNewQuestion(true);
    // The same data object is handed on to the result scene at the stage end, so the resume flag
    // must not stay set in it.
    data.isGameResumeMode = false;
    (void)ApplicationMemoryStorageManager::Instance().PopLoad<bool>(Keys::Common::IS_RESUME);
    if (!isResultPending) {
        topbarTitleUpdate();
        topbarRightButtonTitleUpdate();
    }
    // From here on OnAppPause may save. Before this point the mirror is not fully filled in.
    isLoaded = true;
}

void MismatchKanjiQuestionViewController::MismatchKanjiQuestionFirstStarted()
{
    // The last question was already decided before the suspend, so there is nothing to play. The
    // flag is cleared first and the stage end runs in place of the starting sound and timer.
    if (isResultPending) {
        isResultPending = false;
        finishQuestion();
        return;
    }
    PlaySE("se_toujyou");
    // A question resumed after its free answering ended stays in the display phase, so its timer
    // must not run again.
    if (questionCondition->answerPhase == Phase::enQuestionAnswerWait && !inputLock.IsDecided())
        answerTimerScript.startQuestionAnswerTime();
}

// ---- question set-up

void MismatchKanjiQuestionViewController::setNewQuestion(bool isFirstStart)
{
    MismatchKanjiModeResultData& data = *questionCondition;
    // The pair and target count come first, because the slots, the cells and the result entry
    // below all read them.
    data.CurrentQuestionInfoInit(mismatchQuestionDataManager, data.currentAnswerLevel);
    data.answerPhase = Phase::enQuestionAnswerWait;
    ShowSlots(0);
    // Builds one type per cell with the targets in front, then shuffles. With 3 targets in the 25
    // cells, the list starts as three Target values and 22 zeros, and a zero marks a look-alike.
    List<std::int32_t> types;
    for (int i = 0; i < MismatchKanjiModeResultData::GridKanjiNum; ++i)
        types.Add(i < data.answerKanjiNum ? Target : 0);
    framework::ListExtensions::Shuffle(types);
    data.SetQuestionSelectionTypeList(types);
    // The statuses of the previous question must be cleared before the cells are refreshed, or its
    // pressed cells would show as pressed in the new grid.
    List<std::int32_t> statuses;
    for (int i = 0; i < MismatchKanjiModeResultData::GridKanjiNum; ++i)
        statuses.Add(0);
    data.SetQuestionSelectionStatusList(statuses);
    SetAllSelectionButtonStatusWithStatusList();
    answerTimerScript.answerTimerStartInit();
    answerTimerScript.answerTimeGaugeUpdate();
    // Comes after the shuffle, because the entry records the positions of the targets.
    mismatchKanjiQuestionOneResultDataInit(data.currentQuestionNo);
    OpenQuestion(isFirstStart);
}

// A suspended question: a decided one is over, and the play goes on past it; an open one comes back
// with its cells, slots and time, its timer and refill only while it was still answered freely.
void MismatchKanjiQuestionViewController::ResumeQuestion()
{
    if (IsDecidedEntry()) {
        // No question is reopened here. NextStep(true) either builds the next one without sound or
        // timer, as the slide-in is still to end, or marks the result as pending.
        ResumePastJudgement::Resume(true, inputLock, {.reopenQuestion = nullptr, .finishQuestion = nullptr,
                                                         .nextQuestion = [this] { NextStep(true); }});
        return;
    }
    MismatchKanjiModeResultData& data = *questionCondition;
    // With 2 of 4 targets found, slots 0 and 1 are filled and the underline sits on slot 2.
    ShowSlots(data.selectedAnswerCount);
    SetAllSelectionButtonStatusWithStatusList();
    answerTimerScript.answerTimerStartInit();
    // The elapsed time is put back after the timer's init and before the gauge is drawn, so that
    // the gauge shows the time left at the suspend.
    answerTimerScript.SetQuestionAnswerTimeResume(data.questionPassTime);
    answerTimerScript.answerTimeGaugeUpdate();
    ResumePastJudgement::Resume(false, inputLock, {});
    // Passing true leaves the sound and the timer to MismatchKanjiQuestionFirstStarted.
    OpenQuestion(true);
}

// Common end of a new and a resumed question. isFirstStart means that the scene is still loading,
// so the sound and the timer are held back until the slide-in has ended.
void MismatchKanjiQuestionViewController::OpenQuestion(bool isFirstStart)
{
    MismatchKanjiModeResultData& data = *questionCondition;
    if (contentMaskView)
        contentMaskView->SetActive(false);
    if (!isFirstStart)
        PlaySE("se_toujyou");
    // The lock opens before UpdateTimerButton, which treats a decided question as closed and would
    // leave the refill button disabled.
    inputLock.Open();
    UpdateTimerButton();
    data.isQuestionTimerStopped = false;
    if (!isFirstStart && data.answerPhase == Phase::enQuestionAnswerWait)
        answerTimerScript.startQuestionAnswerTime();
    questionCommentTextUpdate(data.answerKanjiNum);
    topbarTitleUpdate();
    topbarRightButtonTitleUpdate();
    // The mirror now matches the question on screen, so a suspend before the first tap can be
    // resumed.
    recordQuestionCondition->SetQuestionInfo(data);
    recordQuestionCondition->SetQuestionAnswerSelectInfo(data, false);
}

// Redraws the grid from the type and status lists, for new and resumed questions alike. Each cell
// is initialised first and pressed afterwards, as its stored status would otherwise be lost. The
// flag given with the text tells the cell whether it is a target, which the tap handling later
// asks the cell for.
void MismatchKanjiQuestionViewController::SetAllSelectionButtonStatusWithStatusList()
{
    const MismatchKanjiModeResultData& data = *questionCondition;
    const std::u16string target = data.currentQuestionCorrectString();
    const std::u16string fake = data.currentQuestionFakeString();
    for (std::size_t i = 0; i < selectionControllerScripts.size(); ++i) {
        MismatchSelectionController* cell = selectionControllerScripts[i].get();
        const int index = static_cast<int>(i);
        if (!cell || index >= data.selectionTypeList.Count())
            continue;
        const bool isTarget = data.selectionTypeList[index] == Target;
        cell->setSelectionText(isTarget ? target : fake, isTarget);
        cell->setSelectionButtonInitialize();
        if (index < data.selectionStatusList.Count() && data.selectionStatusList[index] == Selected)
            cell->setSelectionPressed();
    }
}

// Fills the result entry of a question from the live data, so the pair, the target count and the
// shuffled types must be set by then. A question number without an entry is skipped.
void MismatchKanjiQuestionViewController::mismatchKanjiQuestionOneResultDataInit(int questionNo)
{
    const auto entry = questionCondition->Entry(questionNo);
    if (!entry)
        return;
    const std::u16string target = questionCondition->currentQuestionCorrectString();
    const std::u16string fake = questionCondition->currentQuestionFakeString();
    entry->questionStringsInit();
    entry->mismatchKanjiQuestionCorrectString = target;
    entry->mismatchKanjiQuestionFakeString = fake;
    entry->questionKanjiNum = MismatchKanjiModeResultData::GridKanjiNum;
    entry->correctKanjiNum = questionCondition->answerKanjiNum;
    for (int i = 0; i < questionCondition->selectionTypeList.Count(); ++i)
        if (questionCondition->selectionTypeList[i] == Target)
            entry->addCorrectKanjiIndexList(i);
}

void MismatchKanjiQuestionViewController::questionCommentTextUpdate(int n)
{
    // Full-width digits for counts of 0 to 5. A count outside that range leaves the text
    // unchanged, which also keeps the index inside the table.
    static const char16_t* const digits[] = {u"０", u"１", u"２", u"３", u"４", u"５"};
    if (questionCommentText && n >= 0 && n <= 5)
        questionCommentText->SetText(TextFormat::Format(u" 仲間はずれの漢字を{0}個探そう", digits[n]));
}

// Stage and question numbers count from 0 inside and from 1 on screen: stage 0, question 2 is
// shown as 1-3.
void MismatchKanjiQuestionViewController::topbarTitleUpdate()
{
    if (titleText)
        titleText->SetText(TextFormat::Format(
            u"仲間はずれ漢字{0}-{1}", questionCondition->quizStageNo + 1, questionCondition->currentQuestionNo + 1));
}

// Usable only while the question is answered freely; the cost in red when the coins fall short.
void MismatchKanjiQuestionViewController::UpdateTimerButton()
{
    const bool open = questionCondition->answerPhase == Phase::enQuestionAnswerWait && !inputLock.IsDecided();
    if (open) {
        SetTimerButton(CanAfford(Const::TimerStopUseCoin));
        return;
    }
    // A closed question still shows the cost, without the check against the player's coins.
    if (timerResetButton)
        timerResetButton->SetInteractable(false);
    if (timerButtonCoinText)
        timerButtonCoinText->SetText(TextFormat::Format(u"{0}", Const::TimerStopUseCoin));
}

// Bonus multiplier by the timer's display number, where 0 is the best. A clean solve worth 20
// points earns a bonus of 40 at 0, 20 at 1 and nothing after that.
int MismatchKanjiQuestionViewController::GetBonusRate() const
{
    switch (answerTimerScript.TimerDispNo()) {
    case 0: return 2;
    case 1: return 1;
    default: return 0;
    }
}

// ---- slots

void MismatchKanjiQuestionViewController::ShowSlots(int filled)
{
    const int n = questionCondition->answerKanjiNum;
    const std::u16string target = questionCondition->currentQuestionCorrectString();
    for (std::size_t i = 0; i < answerTextItemList.size(); ++i) {
        TextWithUnderLineController& slot = *answerTextItemList[i];
        const int index = static_cast<int>(i);
        slot.SetVisible(index < n);
        if (index < filled)
            slot.updateAnswerDispText(target);
        else
            slot.initAnswerDispText();
        // The underline marks the next slot to fill. With n = 3 and filled = 1 it is on slot 1,
        // and with every slot filled there is none.
        slot.changeUnderLineVisible(index == filled && index < n);
    }
}

// Writes into the slot numbered selectedAnswerCount, so a correct answer must call this before the
// count goes up. A wrong kanji is shown in red.
void MismatchKanjiQuestionViewController::setAnswerTextCurrentPosition(const std::u16string& kanji, bool isCorrect)
{
    const auto index = static_cast<std::size_t>(questionCondition->selectedAnswerCount);
    if (index < answerTextItemList.size())
        answerTextItemList[index]->updateAnswerDispText(isCorrect ? kanji : Red(kanji));
}

// Called after the count has gone up, so the underline moves to the slot that the next target will
// fill.
void MismatchKanjiQuestionViewController::updateUnderLineAnswerTextPosition()
{
    for (std::size_t i = 0; i < answerTextItemList.size(); ++i)
        answerTextItemList[i]->changeUnderLineVisible(static_cast<int>(i) == questionCondition->selectedAnswerCount);
}

// Fills in red what was not found while answering freely. With 5 targets and an answerKanjiCount
// of 2, slots 2 to 4 turn red and slots 0 and 1 keep their text.
void MismatchKanjiQuestionViewController::ShowAnswer()
{
    const std::u16string target = Red(questionCondition->currentQuestionCorrectString());
    for (std::size_t i = 0; i < answerTextItemList.size(); ++i) {
        const int index = static_cast<int>(i);
        if (index >= questionCondition->answerKanjiCount && index < questionCondition->answerKanjiNum)
            answerTextItemList[i]->updateAnswerDispText(target);
        answerTextItemList[i]->changeUnderLineVisible(false);
    }
}

// ---- suspend

void MismatchKanjiQuestionViewController::OnAppPause(bool paused)
{
    if (!isLoaded || !questionCondition)
        return;
    if (paused) {
        GameLog::Log(u"中断する 中断情報");
        KanjiGameResumeSave();
    } else {
        // The app came back with the play still in memory, so the suspend data is no longer needed
        // and must not be offered as a resume later.
        Service().DeleteCondition();
    }
}

// Brings the phase and the elapsed time up to date just before saving. The cells and slots are
// mirrored as they change, but the running time is not.
void MismatchKanjiQuestionViewController::KanjiGameResumeSave()
{
    GameLog::Log(u"現在の解答状態 AnswerPhase:{0}", static_cast<int>(questionCondition->answerPhase));
    GameLog::Log(u"現在の経過時間 PassTime:{0}", answerTimerScript.AnswerPassTime());
    recordQuestionCondition->SetQuestionAnswerPhase(questionCondition->answerPhase);
    recordQuestionCondition->SetQuestionPassTime(answerTimerScript.AnswerPassTime());
    Service().SaveCondition(recordQuestionCondition, Scene::MismatchKanjiQuestion);
}

// Copies the slots, the cell statuses and the phase together, so that a suspend right after a
// phase change restores a matching set.
void MismatchKanjiQuestionViewController::MirrorCells()
{
    recordQuestionCondition->SetQuestionAnswerSelectInfo(*questionCondition, false);
    recordQuestionCondition->SaveQuestionSelectionStatusList(*questionCondition);
    recordQuestionCondition->SetQuestionAnswerPhase(questionCondition->answerPhase);
}

// An answer type is set when the question is decided, so eNoData means it is still open. A missing
// entry counts as open too.
bool MismatchKanjiQuestionViewController::IsDecidedEntry() const
{
    const auto entry = questionCondition->CurrentEntry();
    return entry && entry->answerType != AnswerType::eNoData;
}

// ---- leaving

void MismatchKanjiQuestionViewController::OnClickReturnButton()
{
    ConfirmPopupWindow* popup = OverlayUIManager::Instance().F().Popup().OpenConfirm(
        u"確認", u"問題を終了してメニューへ\n戻ります。よろしいですか？", true, true);
    questionEndConfirmPopup = popup;
    if (!popup)
        return;
    // Leaving happens in the OK handler alone, so closing the popup any other way leaves the stage
    // as it is.
    popup->OnOkEvent.Add(*this, [this] {
        AnalyticsUtility::ReportLevelQuitForKanjiGame(static_cast<int>(Scene::MismatchKanjiQuestion),
            static_cast<int>(Enums::KanjiGameType::MismatchKanjiQuiz), questionCondition->quizStageNo,
            questionCondition->currentQuestionNo, -1);
        SceneTransitionManager::Instance().LoadAsyncAdditive(
            Scene::KanjiGameTopMenu, SceneTransitionManager::TransitionType::Type::Left);
    });
}

} // namespace game
