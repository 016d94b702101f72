/*
 * Runs the idiom-from-meaning quiz as a state machine kept in the condition, so a saved condition
 * also records which step the question had reached. A question goes from Setting to AnswerEntry,
 * may pass through AnswerHalfEntry and WatchedAnswer, and ends in RightAnswer or a pass; then the
 * next question is drawn or the stage goes to the result screen. Buttons, choices and the time-out
 * all drive the same few steps. The input lock lets a question be decided once and opens again
 * with the next one. SettingQuestion doesn't start the clock, which StartQuestionAnswerTime does
 * separately once the screen is ready.
 */
#include "Controllers/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanQuestionUIController.h"

#include "Commons/Const.h"
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/KanjiSubGame/Common/ResumePastJudgement.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Framework/GameLog.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanQuestionDraw.h"
#include "Routines/Wait.h"
#include "Services/KanjiSubGame/FourCharacterIdiomMeanQuestionTransactionService.h"
#include "Time/Time.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Utility/AnalyticsUtility.h"

#include <utility>

namespace game {

const Key& FourCharacterIdiomMeanQuestionUIController::ConditionKey() const
{
    return Keys::FourCharacterIdiomMean::QUESTION_CONDITION;
}

// The condition has to be set before the other methods run, since they read and write the play
// state through it.
void FourCharacterIdiomMeanQuestionUIController::Initialize(std::shared_ptr<Condition> value)
{
    condition = std::move(value);
    ShowJudgement(false);
    answerTimerScript.Initialize();
    transactionService = ApplicationComponentManager::Instance().Get<FourCharacterIdiomMeanQuestionTransactionService>();
}

void FourCharacterIdiomMeanQuestionUIController::LoadQuestion()
{
    fourCharacterIdiomList = FourCharacterIdioms::Load(FourCharacterIdioms::FourCharacterResourcePath);
}

void FourCharacterIdiomMeanQuestionUIController::SetResultStartInit()
{
    condition->questionMaxCount = Condition::QuestionsPerStage;
    condition->SetResultStartInit(Condition::QuestionsPerStage);
}

void FourCharacterIdiomMeanQuestionUIController::SettingQuestion()
{
    State() = GameState::Setting;
    FourCharacterIdiomMeanQuestionDraw::SettingQuestionData(*condition, fourCharacterIdiomList, stageData());
    condition->StartQuestion();
    SettingQuestionView();
    // The state has to be AnswerEntry before the buttons are set up, because InitializeTimerButton
    // enables the refill only in an answering state.
    State() = GameState::AnswerEntry;
    inputLock.Open();
    SetTitle();
    SetChoicesHalfOrWatchAnswerButton();
    InitializeTimerButton();
}

void FourCharacterIdiomMeanQuestionUIController::ResumeCondition(std::shared_ptr<Condition> saved)
{
    condition = std::move(saved);
    // The idiom list is loaded before the view is filled, because the captions of the wrong
    // choices are looked up in it by index.
    LoadQuestion();
    SettingQuestionView();
    SetTitle();
    SetChoicesHalfOrWatchAnswerButton();
    InitializeTimerButton();
    // The elapsed time is restored after SettingQuestionView, which starts the timer afresh and
    // would otherwise wipe it.
    answerTimerScript.SetQuestionAnswerTimeResume(condition->questionPassTime);
    answerTimerScript.answerTimeGaugeUpdate();
    // A next stage suspended before its first question begins as the result screen handed it on.
    if (State() == GameState::Result && condition->questioningCount == 0) {
        SettingQuestion();
        return;
    }
    // A saved Result state means GoToResult had already added the bonus and closed the record, so
    // only the hand-over is left. It waits in pendingResult until the slide-in has ended, and the
    // closed lock keeps input out meanwhile.
    if (State() == GameState::Result) {
        (void)inputLock.Decide();
        pendingResult = PendingResult::HandOver;
        return;
    }
    // RightAnswer is saved when the app pauses while the judgement mark is shown. The score has
    // been counted by then, but the question hasn't been added to the answer list, so the
    // callbacks do that and then go on as RightAnswerRoutine would have. After the last question
    // the closing steps wait for OnEndLoading.
    ResumePastJudgement::Resume(State() == GameState::RightAnswer, inputLock,
        {.reopenQuestion = nullptr,
            .finishQuestion = [this] { condition->AddQuestionAnswerList(); },
            .nextQuestion = [this] {
                if (IsStageOver())
                    pendingResult = PendingResult::Close;
                else
                    SettingQuestion();
            }});
}

void FourCharacterIdiomMeanQuestionUIController::OnEndLoading()
{
    // The pending step is taken and cleared at once, so it can't run a second time.
    const PendingResult pending = std::exchange(pendingResult, PendingResult::None);
    if (pending == PendingResult::Close)
        GoToResult();
    else if (pending == PendingResult::HandOver)
        HandOverToResult();
    else
        StartQuestionAnswerTime();
}

// ---- the question

const FourCharacterIdiomMeanStage& FourCharacterIdiomMeanQuestionUIController::stageData() const
{
    return FourCharacterIdiomMeanStageData::Stage(condition->currentStageNo);
}

void FourCharacterIdiomMeanQuestionUIController::SettingQuestionView()
{
    ShowMeaning(condition->currentQuestion->Mean());
    List<std::u16string> captions;
    for (int i = 0; i < condition->choicedIndexList.Count(); ++i)
        captions.Add(i == condition->rightAnswerChoiceIndex
                ? condition->currentQuestion->QuestionText
                : fourCharacterIdiomList[condition->choicedIndexList[i]]->QuestionText);
    SetChoiceCaptions(captions);
    // On a resume this greys out the choices that were already ruled out before the suspend.
    UpdateChoicesButtonDisable(condition->choiceButtonDisableIndexList);
    // The time limit is set before the timer is started afresh, and the gauge is drawn last so
    // that it shows the new values.
    answerTimerScript.setKanjiGameAnswerLimitTime(stageData().TimeLimit());
    answerTimerScript.answerTimerStartInit();
    answerTimerScript.answerTimeGaugeUpdate();
}

void FourCharacterIdiomMeanQuestionUIController::ShowMeaning(const std::u16string& meaning)
{
    ShowSentence(meaning);
    if (!questionText)
        return;
    // Zero means the laid-out size hasn't been read yet. It is kept once, so a long meaning that
    // was shrunk doesn't make the next one start from the smaller size.
    if (meaningFontSize == 0)
        meaningFontSize = questionText->fontSize();
    const float height = questionText->gameObject().transform().rect().height;
    int size = meaningFontSize;
    questionText->SetFontSize(size);
    // The size drops by one until the text fits the box or the minimum is reached. From 30 it
    // tries 29, 28 and so on; at the minimum the loop ends even if the text is still too tall.
    while (size > MinimumMeaningFontSize && questionText->preferredHeight() > height)
        questionText->SetFontSize(--size);
}

void FourCharacterIdiomMeanQuestionUIController::SetTitle()
{
    if (titleText)
        titleText->SetText(
            u"意味から四字熟語" + TextFormat::Format(u"{0}-{1}", condition->currentStageNo, condition->questioningCount));
}

void FourCharacterIdiomMeanQuestionUIController::SetChoicesHalfOrWatchAnswerButton()
{
    if (!watchAnswerButtonText)
        return;
    switch (State()) {
    case GameState::Setting:
    case GameState::AnswerEntry:
        // The label names how many choices remain after halving: 4 become 二択, 6 三択 and 8 四択.
        // Another count leaves the label as it was.
        switch (choiceCount()) {
        case 4: watchAnswerButtonText->SetText(u"二択"); break;
        case 6: watchAnswerButtonText->SetText(u"三択"); break;
        case 8: watchAnswerButtonText->SetText(u"四択"); break;
        default: break;
        }
        break;
    case GameState::AnswerHalfEntry: watchAnswerButtonText->SetText(u"答え"); break;
    case GameState::WatchedAnswer: watchAnswerButtonText->SetText(u"パス"); break;
    default: break;
    }
}

void FourCharacterIdiomMeanQuestionUIController::InitializeTimerButton()
{
    const bool answering = State() == GameState::AnswerEntry || State() == GameState::AnswerHalfEntry;
    SetTimerButton(CanAfford(Const::TimerStopUseCoin) && answering);
}

void FourCharacterIdiomMeanQuestionUIController::StartQuestionAnswerTime()
{
    // The clock runs only while an answer is still possible, so calling this after the answer was
    // shown or the question decided has no effect.
    if ((State() == GameState::AnswerEntry || State() == GameState::AnswerHalfEntry) && !inputLock.IsDecided())
        answerTimerScript.startQuestionAnswerTime();
}

int FourCharacterIdiomMeanQuestionUIController::GetBonusRate() const
{
    // The earlier the timer's display step, the higher the rate: step 0 gives 2, step 1 gives 1
    // and later steps give no bonus.
    switch (answerTimerScript.TimerDispNo()) {
    case 0: return 2;
    case 1: return 1;
    default: return 0;
    }
}

void FourCharacterIdiomMeanQuestionUIController::SetEnableTimerButton(bool isEnable)
{
    if (timerResetButton)
        timerResetButton->SetInteractable(isEnable);
}

void FourCharacterIdiomMeanQuestionUIController::GameTimerStartOrStop(bool isStart)
{
    if (isStart)
        answerTimerScript.resumeQuestionAnswerTime();
    else
        answerTimerScript.stopQuestionAnswerTime();
}

// ---- buttons

void FourCharacterIdiomMeanQuestionUIController::OnClickChoiceButton(int index)
{
    if (index < 0 || index >= condition->choicedIndexList.Count())
        return;
    const bool right = index == condition->rightAnswerChoiceIndex;
    // The first miss halves the choices and a second one shows the answer. Once the answer is
    // shown, a tap on any choice counts as a pass, even on the right one, so it can't score.
    switch (State()) {
    case GameState::WatchedAnswer: Pass(); break;
    case GameState::AnswerEntry: right ? RightAnswer() : HalveChoices(index); break;
    case GameState::AnswerHalfEntry: right ? RightAnswer() : ShowAnswer(); break;
    default: break;
    }
}

void FourCharacterIdiomMeanQuestionUIController::OnClickChoicesHalfOrWatchAnswer()
{
    switch (State()) {
    // Passing -1 says that the halving was asked for and not caused by a wrong choice.
    case GameState::AnswerEntry: HalveChoices(-1); break;
    case GameState::AnswerHalfEntry: ShowAnswer(); break;
    case GameState::WatchedAnswer: Pass(); break;
    default: break;
    }
}

// The refill is bought only while the question takes answers and the player holds its cost, whatever
// state the button was left in.
void FourCharacterIdiomMeanQuestionUIController::OnClickTimerButton()
{
    const bool answering = State() == GameState::AnswerEntry || State() == GameState::AnswerHalfEntry;
    // UseCoin stands last in the chain, so coins are spent only after the other conditions hold,
    // and the timer is refilled only if the payment succeeded.
    if (answering && !inputLock.IsDecided() && CanAfford(Const::TimerStopUseCoin) &&
        UserDataManager::Instance().UseCoin(Const::TimerStopUseCoin))
        answerTimerScript.resetQuestionAnswerTime();
    // The button is set again because the payment may have left too few coins for another refill.
    InitializeTimerButton();
}

void FourCharacterIdiomMeanQuestionUIController::OnClickFinishButton()
{
    ConfirmPopupWindow* popup = OverlayUIManager::Instance().F().Popup().OpenConfirm(
        u"確認", u"問題を終了してメニューへ\n戻ります。よろしいですか？", true, true);
    questionEndConfirmPopup = popup;
    if (popup)
        popup->OnOkEvent.Add(*this, [this] { ReturnToMenu(); });
}

// ---- the steps of a question

void FourCharacterIdiomMeanQuestionUIController::HalveChoices(int selectIndex)
{
    condition->SetDisableIndexForChoicesHalf(choiceCount(), selectIndex);
    UpdateChoicesButtonDisable(condition->choiceButtonDisableIndexList);
    // The state changes before the label is set, because the label is chosen from it: here it
    // turns to 答え.
    State() = GameState::AnswerHalfEntry;
    SetChoicesHalfOrWatchAnswerButton();
}

// Ends scoring for this question without closing the input lock, since the player still needs a
// tap on パス or a choice to move on. The clock stops here, so the answer can be read without a time
// limit.
void FourCharacterIdiomMeanQuestionUIController::ShowAnswer()
{
    condition->SetDisableIndexForWatchAnswer(choiceCount());
    UpdateChoicesButtonDisable(condition->choiceButtonDisableIndexList);
    State() = GameState::WatchedAnswer;
    SetChoicesHalfOrWatchAnswerButton();
    SetEnableTimerButton(false);
    GameTimerStartOrStop(false);
    condition->WatchedAnswer();
}

void FourCharacterIdiomMeanQuestionUIController::Pass()
{
    // Decide fails when the question is already decided, so a quick second tap can't record it
    // twice or skip the next question.
    if (!inputLock.Decide())
        return;
    condition->AddQuestionAnswerList();
    NextSettingQuestion();
}

void FourCharacterIdiomMeanQuestionUIController::RightAnswer()
{
    if (!inputLock.Decide())
        return;
    SetEnableTimerButton(false);
    // The clock is stopped before the bonus rate is read from it, so the rate belongs to the
    // moment of the answer.
    GameTimerStartOrStop(false);
    const int rate = GetBonusRate();
    // The score is counted before the mark is shown and not after the wait, so a pause during the
    // mark saves a condition that already holds it.
    condition->RightedAnswer(rate);
    State() = GameState::RightAnswer;
    StopRoutine(answerRoutine);
    answerRoutine = StartRoutine(RightAnswerRoutine(condition->GetBonusScore(rate)));
}

engine::Routine FourCharacterIdiomMeanQuestionUIController::RightAnswerRoutine(int bonus)
{
    ShowRightJudgement(condition->currentUseHint, bonus);
    co_await engine::Wait::Seconds(JudgeSeconds);
    ShowJudgement(false);
    // The finished question is recorded before the next one is drawn, because both use the same
    // condition.
    condition->AddQuestionAnswerList();
    NextSettingQuestion();
}

void FourCharacterIdiomMeanQuestionUIController::NextSettingQuestion()
{
    if (IsStageOver()) {
        GoToResult();
        return;
    }
    // The new question resets the state and reopens the lock, and only then can the clock start,
    // as StartQuestionAnswerTime checks both.
    SettingQuestion();
    StartQuestionAnswerTime();
}

void FourCharacterIdiomMeanQuestionUIController::GoToResult()
{
    State() = GameState::Result;
    // The perfect-stage bonus is added before the record is closed, so the closed record includes
    // it.
    if (condition->IsPerfectStage())
        condition->RecordAddBonusScore(PerfectStageBonus);
    condition->SetFinishQuestionAnswerRecord();
    HandOverToResult();
}

// Kept apart from GoToResult so that a stage resumed in the Result state reaches the result screen
// without a second bonus.
void FourCharacterIdiomMeanQuestionUIController::HandOverToResult()
{
    ApplicationMemoryStorageManager& memory = ApplicationMemoryStorageManager::Instance();
    memory.Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, Enums::KanjiGameType::FourCharacterIdiomMean);
    // Game type and condition are stored before the scene load is requested, so they are in memory
    // when the next scene starts.
    memory.Save(ConditionKey(), condition);
    SceneTransitionManager::Instance().LoadAsyncAdditive(
        Scene::KanjiGameResult, SceneTransitionManager::TransitionType::Type::Right);
}

void FourCharacterIdiomMeanQuestionUIController::ReturnToMenu()
{
    // Leaving by choice discards the saved continue state, so the stage isn't picked up again from
    // it.
    transactionService->DeleteContinueCondition();
    SceneTransitionManager::Instance().LoadAsyncAdditive(
        Scene::KanjiGameTopMenu, SceneTransitionManager::TransitionType::Type::Left);
    AnalyticsUtility::ReportLevelQuitForKanjiGame(static_cast<int>(Scene::FourCharacterIdiomMeanQuestion),
        static_cast<int>(Enums::KanjiGameType::FourCharacterIdiomMean), condition->currentStageNo,
        condition->questioningCount, -1);
}

// ---- per frame and app pause

void FourCharacterIdiomMeanQuestionUIController::Update()
{
    if (!condition || !answerTimerScript.IsAnswerTimerStarted())
        return;
    const bool timeUp = answerTimerScript.questionAnswerTimerFunc(engine::Time::deltaTime());
    // The elapsed time is copied into the condition on every running frame, so a save made on
    // pause holds the current value for ResumeCondition.
    condition->questionPassTime = answerTimerScript.AnswerPassTime();
    answerTimerScript.answerTimeGaugeUpdate();
    if (!timeUp)
        return;
    GameLog::Log(u"制限時間終了");
    PlaySE("se_pass");
    // A time-out skips the halving: setting AnswerHalfEntry first makes the following call show
    // the answer even when the question was still in AnswerEntry.
    State() = GameState::AnswerHalfEntry;
    OnClickChoicesHalfOrWatchAnswer();
}

void FourCharacterIdiomMeanQuestionUIController::OnAppPause(bool paused)
{
    if (!condition || !transactionService)
        return;
    // The save is needed only if the app is closed while paused. When it comes back, the condition
    // in memory is still current, so the file is deleted before it can go stale.
    if (paused) {
        GameLog::Log(u"Pause!!!");
        transactionService->SaveCondition(condition);
    } else {
        GameLog::Log(u"Resume!!!");
        transactionService->DeleteCondition();
    }
}

} // namespace game
