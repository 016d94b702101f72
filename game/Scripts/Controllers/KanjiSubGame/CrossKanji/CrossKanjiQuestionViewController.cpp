/*
 * Sets the stage up and keeps it running between answers. Initialize settles the data source, the
 * condition and the timer, then either restores the saved question or draws a new one; later
 * questions come through setNextCrossKanjiQuestion, which fills the texts and choices, writes them
 * into the current result entry and starts the timer. In browse mode there is no in-play data and
 * questionResultData stays null, so code that reads it first checks for that mode or for null.
 * Update carries the timer's time into the in-play data, and an app pause saves the condition
 * while the return deletes it.
 */
#include "Controllers/KanjiSubGame/CrossKanji/CrossKanjiQuestionViewController.h"

#include "Commons/Const.h"
#include "Controllers/KanjiSubGame/Common/ResumePastJudgement.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Framework/GameLog.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiSelectionDraw.h"
#include "Services/KanjiSubGame/CrossKanjiQuestionTransactionService.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiStageData.h"
#include "Time/Time.h"
#include "Tweens/Tween.h"
#include "Tweens/TweenSpec.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Views/SelectionButtonController.h"

namespace game {
namespace {
// The lookup result is dereferenced directly, so the service must be registered with the component
// manager before a stage is set up or paused.
CrossKanjiQuestionTransactionService& Transaction()
{
    return *ApplicationComponentManager::Instance().Get<CrossKanjiQuestionTransactionService>();
}

// Text references may be unset in a layout; those are skipped.
void SetText(const engine::Ref<engine::Text>& text, const std::u16string& value)
{
    if (text)
        text->SetText(value);
}
} // namespace

// isDebugDispOn must be set before this call, as it decides where the questions come from and
// whether in-play data is loaded at all.
void CrossKanjiQuestionViewController::Initialize()
{
    // Binds the text references to the first page before anything is drawn; ShowDisp writes only
    // through them.
    UsePage(currentQuestionPageIndex);
    kanjiQuestionDataManager = std::make_shared<CrossKanjiQuestionDataManager>();
    kanjiQuestionDataManager->loadCrossKanjiQuestionData();
    bool isResume = false;
    if (isDebugDispOn) {
        kanjiQuestionDataManager->initCrossKanjiQuestionDebugData();
    } else {
        ApplicationMemoryStorageManager& memory = ApplicationMemoryStorageManager::Instance();
        // Popping takes the data out of the store, and finishQuestion puts the same object back
        // under this key for the result screen.
        questionResultData = memory.PopLoad<std::shared_ptr<CrossKanjiModeResultData>>(
                                      Keys::CrossKanjiQuestion::CROSS_KANJI_MODE_QUESTION_DATA)
                                 .GetOrException();
        // A next stage suspended before its first question starts as the result screen handed it on.
        const int question = questionResultData->currentQuestionNo;
        // All three must hold for a resume: the flag, a question number inside the result list and
        // a saved answer. The range test comes before Entry so that Entry is not asked for a
        // number past the end. Flagged data at question 0 with an empty answer string therefore
        // starts fresh.
        isResume = questionResultData->isResumeData &&
            question < questionResultData->questionResultListData->kanjiGameResultDataNum() &&
            !questionResultData->Entry(question).AnswerString().empty();
        kanjiQuestionDataManager->initCrossKanjiQuestionListData(questionResultData->questionKanjiList);
        // The same object goes on to the result screen at the stage end, so the flag must not stay
        // set in it.
        questionResultData->isResumeData = false;
        // The value is ignored; the call is there to take the flag out of the store.
        memory.PopLoad<bool>(Keys::Common::IS_RESUME);
    }
    crossKanjiQuestionModeStartInit(isResume);
    // Comes after the start-up above, which fills the condition that the snapshot saves. A resumed
    // stage is skipped, since its state is no longer the stage's start.
    if (!isResume && !isDebugDispOn)
        SaveRetrySnapshot();
    SetTitle();
}

// Brings the in-play data, the condition and the timer to one starting state and shows the first
// question. The question list must be loaded already, as its size becomes totalQuestionNum.
void CrossKanjiQuestionViewController::crossKanjiQuestionModeStartInit(bool isResume)
{
    if (debugPrevQuestionButtonObject)
        debugPrevQuestionButtonObject->SetActive(isDebugDispOn);
    if (debugNextQuestionButtonObject)
        debugNextQuestionButtonObject->SetActive(isDebugDispOn);
    ShowJudgement(false);
    totalQuestionNum = kanjiQuestionDataManager->getQuestionKanjiListDataNum();
    currentQuestionNo = 0;
    resumedPassTime = 0;
    // Without in-play data (browse mode) answerSettingRandomSelectionNum keeps its default of 7.
    if (questionResultData) {
        answerSettingRandomSelectionNum = CrossKanjiStageData::WrongSelectionNum - questionResultData->quizDummySelectionNum;
        if (isResume) {
            currentQuestionNo = questionResultData->currentQuestionNo;
            resumedPassTime = questionResultData->questionPassTime;
        } else {
            // A fresh stage overwrites the number, count and phase that the handed-on data may
            // still carry from before.
            questionResultData->currentQuestionNo = 0;
            questionResultData->allQuestionNum = totalQuestionNum;
            questionResultData->answerPhase = Phase::enQuestionAnswerWait;
        }
        // Runs after both branches, so the condition takes over the settled question number and
        // phase.
        questionCondition->ModeResultDataStageInit(*questionResultData);
        questionCondition->ModeResultDataStartInit(*questionResultData);
        questionCondition->SetQuestionAnswerPhase(questionResultData->answerPhase);
    }
    answerTimerScript.Initialize();
    // The limit depends on the stage number, which only the in-play data holds.
    if (!isDebugDispOn)
        answerTimerScript.setKanjiGameAnswerLimitTime(
            CrossKanjiQuestionDataManager::crossKanjiQuizModeLimitTime(questionResultData->quizStageNo));
    answerTimerScript.answerTimerStartInit();
    // resumedPassTime is 0 for a fresh stage, so one path serves both cases.
    answerTimerScript.SetQuestionAnswerTimeResume(resumedPassTime);
    answerTimerScript.answerTimeGaugeUpdate();
    if (isResume)
        ResumeQuestion();
    else
        setNextCrossKanjiQuestion(currentQuestionNo, true, false);
}

// A question judged before the suspend counts as answered: on to the next one, or to the result.
void CrossKanjiQuestionViewController::ResumeQuestion()
{
    // The entry gets an answer type only from setCrossKanjiQuestionAnswerRecord, so any other
    // value than eNoData means the question was scored before the suspend and must not be scored
    // again.
    const bool judged = CurrentEntry().AnswerType() != AnswerType::eNoData;
    ResumePastJudgement::Resume(judged, inputLock,
        {.reopenQuestion = [this] { setNextCrossKanjiQuestion(currentQuestionNo, true, true); },
            .finishQuestion = nullptr,
            .nextQuestion = [this] {
                // With five questions and currentQuestionNo 4, 4 + 1 reaches 5 and no question is
                // left to show. The result is only marked as pending here; OnEndLoading opens it
                // once the slide-in is over.
                if (currentQuestionNo + 1 >= totalQuestionNum) {
                    isResultPending = true;
                    return;
                }
                // Clears the judged question's time in the timer and in the data, so that the next
                // question does not begin with it.
                answerTimerScript.SetQuestionAnswerTimeResume(0);
                questionResultData->questionPassTime = 0;
                ++currentQuestionNo;
                questionResultData->currentQuestionNo = currentQuestionNo;
                // Must precede the set-up of the question, which reads the phase for the button
                // caption and for starting the timer.
                SetPhase(Phase::enQuestionAnswerWait);
                setNextCrossKanjiQuestion(currentQuestionNo, true, false);
            }});
}

// The flag is cleared before the call, so a second call does not finish the stage twice.
void CrossKanjiQuestionViewController::OnEndLoading()
{
    if (isResultPending) {
        isResultPending = false;
        finishQuestion();
    }
}

void CrossKanjiQuestionViewController::CrossKanjiQuestionFirstStarted() { PlaySE("se_toujyou"); }

// isFirst means the page is already in place: no slide runs and input opens at once. Otherwise the
// caller must have taken inputLock, which SlidePageIn gives back when the page has arrived.
// isResume picks the saved question instead of a new draw and keeps its recorded answers.
void CrossKanjiQuestionViewController::setNextCrossKanjiQuestion(int questionIndex, bool isFirst, bool isResume)
{
    currentQuestionNo = questionIndex;
    if (isResume)
        RestoreSavedQuestion(isFirst);
    else
        BuildNewQuestion(isFirst);
    if (isFirst)
        inputLock.Open();
    // The entry is written first, so the condition takes its question info from data that already
    // describes this question.
    if (questionResultData) {
        crossKanjiQuestionOneResultDataInit(isResume);
        questionCondition->SetQuestionInfo(*questionResultData);
    }
    // While the next page slides in the question takes no input, the refill neither: it is offered
    // with the choices once the page is in place.
    if (inputLock.IsDecided() && timerResetButton)
        timerResetButton->SetInteractable(false);
    else
        InitializeTimerStopButton();
    SetRightButtonText();
    // Browse mode ends here, as everything below needs the in-play data and the timer.
    if (isDebugDispOn)
        return;
    questionResultData->ChangeQuestionTimerStoppedFlag(false);
    // The first question's timer was already prepared by crossKanjiQuestionModeStartInit, together
    // with any resumed time.
    if (!isFirst)
        answerTimerScript.answerTimerStartInit();
    answerTimerScript.answerTimeGaugeUpdate();
    // A question restored with its answer on show has no time left to count, so its timer stays
    // stopped.
    if (questionResultData->answerPhase != Phase::enQuestionAnswerDisp)
        answerTimerScript.startQuestionAnswerTime();
}

// Takes neighbours and choices from the saved entry instead of drawing again, so the player finds
// the same cross and the same button order as before the suspend.
void CrossKanjiQuestionViewController::RestoreSavedQuestion(bool isFirst)
{
    const CrossKanjiResultQuestionData& saved = CurrentEntry();
    // Kept as a bare pointer into the data manager, so the manager must outlive its use.
    currentQuestionBodyData = &kanjiQuestionDataManager->getCrossKanjiQuestionBodyData(saved.AnswerString());
    currentDispQuestion.answerString = u"○";
    currentDispQuestion.questionUpString = saved.QuestionUpString();
    currentDispQuestion.questionLeftString = saved.QuestionLeftString();
    currentDispQuestion.questionDownString = saved.QuestionDownString();
    currentDispQuestion.questionRightString = saved.QuestionRightString();
    answerSelectionList = saved.questionSelectionKanjiList();
    correctSelectionNo = answerSelectionList.IndexOf(saved.AnswerString());
    if (!isFirst)
        SlidePageIn(1);
    ShowDisp();
    ShowSelections();
    // The buttons disabled by a hint or a miss come from the in-play data and go to the screen and
    // to the condition, which a later pause saves.
    disableSelectionIndexList = questionResultData->GetSelectionDisableButtonIndexListData();
    ApplyDisabledSelections();
    questionCondition->SetSelectionButtonDisableList(disableSelectionIndexList);
    // Matches the centre that OpenQuestionAfterHint leaves on screen in this phase.
    if (questionResultData->answerPhase == Phase::enQuestionHintAnswerWait)
        SetCentre(std::u16string(cNormalColorTag) + u"○</color>");
}

// Draws in dependent steps: the answer kanji by question number, its body, the neighbours to show,
// then the choices, which are made with those neighbours at hand.
void CrossKanjiQuestionViewController::BuildNewQuestion(bool isFirst)
{
    const std::u16string& answer = kanjiQuestionDataManager->getQuestionKanjiString(currentQuestionNo);
    currentQuestionBodyData = &kanjiQuestionDataManager->getCrossKanjiQuestionBodyData(answer);
    currentDispQuestion = CrossKanjiSelectionDraw::MakeDisp(*currentQuestionBodyData, isDebugDispOn);
    const CrossKanjiSelection selection = CrossKanjiSelectionDraw::MakeSelection(
        *kanjiQuestionDataManager, *currentQuestionBodyData, currentDispQuestion, answerSettingRandomSelectionNum);
    answerSelectionList = selection.choices;
    correctSelectionNo = selection.correctSelectionNo;
    // The slide must start before ShowDisp: it points the text references at the incoming page, so
    // the new kanji land there and the leaving page keeps the old ones.
    if (!isFirst)
        SlidePageIn(isDebugDispOn && debugStepBack ? -1 : 1);
    ShowDisp();
    ShowSelections();
    disableSelectionIndexList.Clear();
}

// Stores the question as shown in the current entry, from which RestoreSavedQuestion can rebuild
// it.
void CrossKanjiQuestionViewController::crossKanjiQuestionOneResultDataInit(bool isResume)
{
    CrossKanjiResultQuestionData& entry = CurrentEntry();
    entry.setQuestionAnswerString(currentQuestionBodyData->AnswerKanji());
    entry.setQuestionDispString(currentDispQuestion.questionUpString, currentDispQuestion.questionDownString,
        currentDispQuestion.questionLeftString, currentDispQuestion.questionRightString);
    entry.setSelectionKanjiList(answerSelectionList);
    entry.SetCorrectSelectionNo(correctSelectionNo);
    // A resumed question keeps its earlier taps, time and disabled buttons; the clearing below is
    // for new ones.
    if (isResume)
        return;
    entry.ClearAnswerInfoData();
    // Written again so that the entry holds it whatever the clearing above resets.
    entry.SetCorrectSelectionNo(correctSelectionNo);
    questionCondition->ClearSelectionButtonDisableList();
    questionResultData->SetSelectionDisableButtonIndexList(disableSelectionIndexList);
}

void CrossKanjiQuestionViewController::ShowDisp()
{
    SetCentre(currentDispQuestion.answerString);
    SetText(questionUpText, currentDispQuestion.questionUpString);
    SetText(questionLeftText, currentDispQuestion.questionLeftString);
    SetText(questionDownText, currentDispQuestion.questionDownString);
    SetText(questionRightText, currentDispQuestion.questionRightString);
}

void CrossKanjiQuestionViewController::SetCentre(const std::u16string& markup) { SetText(questionAnswerText, markup); }

void CrossKanjiQuestionViewController::ShowSelections()
{
    SetChoiceCaptions(answerSelectionList);
    for (int i = 0; i < choiceNum(); ++i)
        SetActiveChoiceButtonBatsu(i, false);
}

// The next question comes in on the other page from the side while the old one leaves the other
// way; taps wait until both are in place (the slides take the same time).
void CrossKanjiQuestionViewController::SlidePageIn(int direction)
{
    // Must be read before UsePage, which replaces questionPage.
    engine::RectTransform* outgoing = questionPage.get();
    // Flips between the two pages: 1 - 0 is 1 and 1 - 1 is 0.
    UsePage(1 - currentQuestionPageIndex);
    engine::RectTransform* incoming = questionPage.get();
    if (!incoming)
        return;
    // Direction 1 gives 640: the old page goes from 0 to -640 and the new one from 640 to 0.
    // Direction -1 mirrors both.
    const float side = PageWidth * static_cast<float>(direction);
    // If the other page is not laid out, UsePage leaves questionPage as it was; outgoing and
    // incoming are then the same, and only the slide-in runs.
    if (outgoing && outgoing != incoming)
        SlidePage(*outgoing, 0, -side, nullptr);
    SlidePage(*incoming, side, 0, [this] {
        PlaySE("se_toujyou");
        inputLock.Open();
        InitializeTimerStopButton();
    });
}

// index must be 0 or 1. A page that is not laid out leaves the earlier text references in force.
void CrossKanjiQuestionViewController::UsePage(int index)
{
    currentQuestionPageIndex = index;
    const CrossKanjiQuestionPage& page = questionPages[static_cast<std::size_t>(index)];
    if (!page.page)
        return;
    questionPage = page.page;
    questionAnswerText = page.answer;
    questionUpText = page.up;
    questionLeftText = page.left;
    questionDownText = page.down;
    questionRightText = page.right;
}

void CrossKanjiQuestionViewController::SlidePage(
    engine::RectTransform& page, float fromX, float toX, std::function<void()> onComplete)
{
    const float y = page.anchoredPosition().y;
    // The tween outlives this call, so it holds a reference that it can test on each update
    // instead of the parameter.
    engine::Ref<engine::RectTransform> target = &page;
    engine::TweenSpec<engine::Vector2> tween;
    tween.from = {fromX, y};
    tween.to = {toX, y};
    tween.seconds = pageChangeAnimationDuration;
    tween.ease = engine::Ease::InOutSine;
    tween.onUpdate = [target](engine::Vector2 position) {
        if (target)
            target->SetAnchoredPosition(position);
    };
    tween.onComplete = std::move(onComplete);
    // Places the page at its start now, without waiting for the tween's first update.
    page.SetAnchoredPosition(tween.from);
    engine::Tween::Value(*this, tween);
}

// Numbers count from 0 inside and from 1 on screen: stage 2 with question 0 shows as 3-1, and
// question 0 in browse mode as 1.
void CrossKanjiQuestionViewController::SetTitle()
{
    if (!barTitleText)
        return;
    if (isDebugDispOn)
        barTitleText->SetText(TextFormat::Format(u"{0}{1}", GameName, currentQuestionNo + 1));
    else
        barTitleText->SetText(
            TextFormat::Format(u"{0}{1}-{2}", GameName, questionResultData->quizStageNo + 1, currentQuestionNo + 1));
}

// The caption names what the next press does in the current phase, so it has to stay in step with
// the switch in OnClickTopBarRightButton.
void CrossKanjiQuestionViewController::SetRightButtonText()
{
    if (isDebugDispOn) {
        SetText(barRightButtonText, u"更新");
        return;
    }
    switch (questionResultData->answerPhase) {
    case Phase::enQuestionAnswerWait: SetText(barRightButtonText, u"四択"); break;
    case Phase::enQuestionHintAnswerWait: SetText(barRightButtonText, u"答え"); break;
    case Phase::enQuestionAnswerDisp: SetText(barRightButtonText, u"パス"); break;
    }
}

// Offered while the question takes answers, when the coins allow (else its price in red).
void CrossKanjiQuestionViewController::InitializeTimerStopButton()
{
    // The browse flag is tested first because questionResultData is null in that mode.
    if (isDebugDispOn || questionResultData->answerPhase == Phase::enQuestionAnswerDisp)
        StopAnswerTimer();
    else
        SetTimerButton(CanAfford(Const::TimerStopUseCoin));
}

// A fresh stage: the retry snapshot is this stage's start (the run's totals so far with it).
void CrossKanjiQuestionViewController::SaveRetrySnapshot()
{
    CrossKanjiQuestionTransactionService& transaction = Transaction();
    transaction.DeleteRetryCondition();
    KanjiGameResultRecordData& record = *questionCondition->GetKanjiGameResultRecodData();
    record.SetTotalPlayTime(questionResultData->Record().TotalPlayTime());
    record.SetTotalScoreValue(questionResultData->Record().TotalScoreValue());
    transaction.SaveRetryCondition(questionCondition);
}

void CrossKanjiQuestionViewController::StepDebugQuestion(int step)
{
    // An empty list would make the remainder below a division by zero.
    if (!isDebugDispOn || totalQuestionNum == 0)
        return;
    // Set before the question is built, as BuildNewQuestion picks the slide direction from it.
    debugStepBack = step < 0;
    // Adding the total keeps the left side from going negative: with 100 questions, -1 from
    // question 0 gives 99 % 100 = 99, and 1 from 99 gives 0.
    const int next = (currentQuestionNo + step + totalQuestionNum) % totalQuestionNum;
    (void)inputLock.Decide();
    setNextCrossKanjiQuestion(next, false, false);
    SetTitle();
}

void CrossKanjiQuestionViewController::Update()
{
    // While the timer is not started only the gauge is redrawn, and questionPassTime keeps its
    // last value.
    if (isDebugDispOn || !questionResultData || !answerTimerScript.IsAnswerTimerStarted()) {
        answerTimerScript.answerTimeGaugeUpdate();
        return;
    }
    if (answerTimerScript.questionAnswerTimerFunc(engine::Time::deltaTime()))
        OnTimeOut();
    questionResultData->questionPassTime = answerTimerScript.AnswerPassTime();
    answerTimerScript.answerTimeGaugeUpdate();
}

// The saved condition is only for a run that does not come back; after a return, play goes on from
// memory and the save is deleted.
void CrossKanjiQuestionViewController::OnAppPause(bool paused)
{
    if (isDebugDispOn || !questionResultData)
        return;
    if (paused) {
        GameLog::Log(u"Pause!!!");
        CrossKanjiGameResumeSave();
    } else {
        GameLog::Log(u"Resume!!!");
        Transaction().DeleteCondition();
    }
}

void CrossKanjiQuestionViewController::CrossKanjiGameResumeSave()
{
    questionCondition->SetQuestionAnswerPhase(questionResultData->answerPhase);
    questionCondition->SetQuestionPassTime(answerTimerScript.AnswerPassTime());
    // Copies the entries up to and including the current question, so question 2 saves entries 0,
    // 1 and 2; the second test keeps the loop inside the result list.
    for (int i = 0; i <= currentQuestionNo && i < questionResultData->questionResultListData->kanjiGameResultDataNum(); ++i)
        questionCondition->ReplaceCrossKanjiResultQuestionData(
            std::dynamic_pointer_cast<CrossKanjiResultQuestionData>(questionResultData->questionResultListData->getGameResultData(i)), i);
    Transaction().SaveCondition(questionCondition);
}

} // namespace game
