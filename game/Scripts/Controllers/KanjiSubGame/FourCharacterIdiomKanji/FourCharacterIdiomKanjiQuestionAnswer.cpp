// The answers of the idiom fill-in screen: a choice's flight and judgement, the miss, hint, reveal and
// reset, the time-up, "答え" and "パス", the scoring, the way on to the next question or the result, the
// refill and the suspend file.
#include "Commons/Const.h"
#include "Controllers/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiQuestionViewController.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Framework/Extensions/ListExtensions.h"
#include "Framework/GameLog.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Routines/Wait.h"
#include "Services/KanjiSubGame/FourCharacterIdiomKanjiQuestionTransactionService.h"
#include "Time/Time.h"
#include "Tweens/Tween.h"
#include "Utility/AnalyticsUtility.h"

namespace game {
namespace {
using Self = FourCharacterIdiomKanjiQuestionViewController;
using Scene = SceneTransitionManager::Scenes::Type;

// The flight is started and stopped by this name, so both places must use the same string.
constexpr const char* MoveAnimationName = "QuestionAnswerMoveAnimation";
constexpr int FirstTryBonus = 40;
constexpr int QuarterBonus = 20;
} // namespace

// Claims the input for one action; on false the caller must stop, because another action holds it.
// After true, some later step has to reach ReleaseInput or leave the question, or the screen stays
// locked.
bool Self::TakeInput()
{
    if (!inputLock.Decide())
        return false;
    changeContentViewEnable(false);
    return true;
}

void Self::ReleaseInput()
{
    // While a result is pending the input stays shut, even when a sequence ends here.
    if (isResultPending)
        return;
    inputLock.Open();
    changeContentViewEnable(true);
}

void Self::StartSequence(engine::Routine routine)
{
    // One sequence runs at a time: stopping the old one keeps its delayed step from firing into
    // the state the new one sets up.
    StopRoutine(sequenceRoutine);
    sequenceRoutine = StartRoutine(std::move(routine));
}

// Runs one member function after a delay. The seconds are passed by value, so a later change to
// maruStartWait does not alter a wait already under way.
engine::Routine Self::WaitThen(float seconds, void (Self::*step)())
{
    co_await engine::Wait::Seconds(seconds);
    (this->*step)();
}

// ---- placing a choice

void Self::OnClickAnswerSelectionButton(int selectedIndex)
{
    if (!questionCondition || selectedIndex < 0 || selectedIndex >= questionCondition->AnswerSelectionNum())
        return;
    const int blank = questionCondition->GetQuestionAnswerMinimumPositionIndex();
    // The blank is looked up before the lock is taken, so a tap with nothing left to fill does not
    // leave the input locked. The blank's list index is then turned into its position in the
    // idiom, which is what the views use.
    if (blank < 0 || !TakeInput())
        return;
    startAnswerSelectionAutoMove(selectedIndex, questionCondition->GetQuestionAnswerPositionNumber(blank));
}

void Self::startAnswerSelectionAutoMove(int selectionIndex, int targetPosition)
{
    // The completion handler takes no arguments, so the choice and its target are kept in fields.
    // isSelectionMoving is set before any exit, which makes Update hold back a time-up reveal
    // until the choice has landed.
    answerActionSelectionIndex = selectionIndex;
    answerActionTargetIndex = targetPosition;
    isSelectionMoving = true;
    AnswerSelectionContentViewController& view = CurrentSelectionView();
    engine::RectTransform* button = view.GetAnswerSelectionTransformAtIndex(selectionIndex);
    engine::RectTransform* box = CurrentQuestionView().GetQuestionKanjiDispTransform(targetPosition);
    // With nothing to animate the choice is judged at once, so the tap still gets its result
    // instead of leaving the input locked.
    if (!button || !box) {
        OnCompleteAnswerSelectionMove();
        return;
    }
    engine::TweenSpec<engine::Vector3> tween;
    tween.from = button->position();
    tween.to = box->position();
    tween.seconds = selectionMoveDuration;
    tween.ease = engine::Ease::InOutSine;
    tween.name = MoveAnimationName;
    // The tween writes through a raw pointer, so the button must outlive the flight.
    tween.onUpdate = [button](engine::Vector3 at) { button->SetPosition(at); };
    tween.onComplete = [this] { OnCompleteAnswerSelectionMove(); };
    engine::Tween::Value(*this, tween);
}

void Self::OnCompleteAnswerSelectionMove()
{
    engine::Tween::StopByName(MoveAnimationName);
    // True means the choice was right and a blank remains. After a miss or the last blank it is
    // false, because those have started a sequence of their own that a time-up reveal must not
    // replace.
    const bool stillOpen = questionAnswerCheckAction(answerActionSelectionIndex, answerActionTargetIndex);
    isSelectionMoving = false;
    // The time ran out while the choice flew: its reveal follows now, without the time-up sound.
    if (stillOpen && isAnswerTimeOver)
        AnswerTimerTimeupAction();
}

// Judges one placed choice and returns whether the question still waits for another. With two
// blanks, a right first choice moves the highlighted frame to the second blank and returns true; a
// right second choice finds no open blank, goes to setAnswerCorrect and returns false.
bool Self::questionAnswerCheckAction(int selectionIndex, int position)
{
    Condition& condition = *questionCondition;
    Entry& entry = CurrentEntry();
    const int blank = entry.GetAnswerInfoDataIndex(position);
    if (blank < 0)
        return false;
    const std::u16string& kanji = condition.GetQuestionSelectionStringAtListIndex(selectionIndex);
    QuestionContentViewController& view = CurrentQuestionView();
    AnswerSelectionContentViewController& selections = CurrentSelectionView();
    view.SetQuestionMaskTextAndVisible(position, kanji);
    // The choice is written into the blank before it is judged, so a miss is visible in the box
    // until ClearIncorrectBlanks takes it out.
    condition.SetQuestionAnswerSelectionInfo(selectionIndex, blank, position);
    if (!checkQuesitonAnswer(kanji, blank)) {
        entry.SetSelectionTypeAtIndex(Selection::eIncorrectSelected, selectionIndex);
        condition.SetQuestionAnswerStatus(blank, Status::enStatusIncorrect);
        selections.ChangeAnswerSelectionButtonOverrideImageVisible(selectionIndex, true);
        setAnswerIncorrect();
        return false;
    }
    entry.SetSelectionTypeAtIndex(Selection::eCorrectSelected, selectionIndex);
    condition.SetQuestionAnswerStatus(blank, Status::enStatusCorrect);
    selections.ChangeAnswerSelectionVisible(selectionIndex, false);
    // The hidden button goes home now, so it is in its place whenever it is shown again.
    selections.ResetAnswerSelectionLocatePosition(selectionIndex);
    const int next = condition.GetQuestionAnswerMinimumPositionIndex();
    if (next >= 0) {
        view.ChangeQuestionMaskFrameColor(position, false);
        view.ChangeQuestionMaskFrameColor(condition.GetQuestionAnswerPositionNumber(next), true);
        // Input reopens only on this branch; a miss or a finished idiom keeps it locked until its
        // sequence has run.
        ReleaseInput();
        return true;
    }
    if (condition.CheckAllAnswerPositionCorrect())
        setAnswerCorrect();
    else
        setAnswerIncorrect();
    return false;
}

bool Self::checkQuesitonAnswer(const std::u16string& kanji, int blankIndex) const
{
    // Compares with this blank's character alone. If the blanks need A and then B, tapping B first
    // is a miss, although IsRightCharacter still accepts B.
    return questionCondition->GetQuestionAnswerStringAtListIndex(blankIndex) == kanji;
}

// ---- a miss, and what follows it

void Self::setAnswerIncorrect()
{
    changeContentViewEnable(false);
    PlaySE("se_mistake");
    maruStartWait = 0.5f;
    // Each miss moves the question one phase on: the first leads to the hint, the second to the
    // shown answer, and later ones only clear the box. The phase changes before the half-second
    // wait, so a suspend during the wait already saves the new phase.
    switch (questionCondition->AnswerPhase()) {
    case Phase::enQuestionAnswerWait:
        questionCondition->SetAnswerPhase(Phase::enQuestionHintAnswerWait);
        changeTimerStopButtonDisable(true, true, !CanAfford(Const::TimerStopUseCoin));
        answerTimerScript.stopQuestionAnswerTime();
        StartSequence(WaitThen(maruStartWait, &Self::AnswerSelectionHintAction));
        break;
    case Phase::enQuestionHintAnswerWait:
        questionCondition->SetAnswerPhase(Phase::enQuestionAnswerDisp);
        changeTimerStopButtonDisable(true, true, !CanAfford(Const::TimerStopUseCoin));
        answerTimerScript.stopQuestionAnswerTime();
        StartSequence(WaitThen(maruStartWait, &Self::IncorrectQuestionAction));
        break;
    case Phase::enQuestionAnswerDisp: StartSequence(WaitThen(maruStartWait, &Self::IncorrectQuestionResetAction)); break;
    }
}

// Asks whether the choice fits any blank of the idiom, filled or not, and so decides which buttons
// survive the hint and the reveal.
bool Self::IsRightCharacter(int selectionIndex) const
{
    const auto answers = questionCondition->GetQuestionAnswerStringListData();
    return answers.Contains(questionCondition->GetQuestionSelectionStringAtListIndex(selectionIndex));
}

void Self::ReturnSelection(int selectionIndex)
{
    AnswerSelectionContentViewController& view = CurrentSelectionView();
    view.ChangeAnswerSelectionVisible(selectionIndex, true);
    view.ResetAnswerSelectionLocatePosition(selectionIndex);
}

void Self::ClearIncorrectBlanks()
{
    CurrentSelectionView().AnswerSelectionButtonOverrideImageAllClear();
    // The entries are shared pointers, so these writes change the play state itself. Blanks
    // already filled correctly are skipped and keep their character.
    for (const auto& info : questionCondition->GetQuestionAnswerInfoDataList()) {
        if (info->answerStatus != Status::enStatusIncorrect)
            continue;
        info->answerStatus = Status::enStatusNoAnswer;
        info->answerString = u"";
        CurrentQuestionView().SetQuestionMaskTextAndVisible(info->answerPosition, u"");
    }
}

// Narrows the choices after the first miss to the right ones plus one wrong one. With ten choices,
// two of them right and one wrong one tapped, seven untouched wrong ones are candidates; six get
// disabled.
void Self::AnswerSelectionHintAction()
{
    ClearIncorrectBlanks();
    Entry& entry = CurrentEntry();
    AnswerSelectionContentViewController& view = CurrentSelectionView();
    List<int> candidates;
    for (int j = 0; j < questionCondition->AnswerSelectionNum(); ++j) {
        const Selection type = entry.GetSelectionTypeListDataAtIndex(j);
        if (type == Selection::eNoSelected && !IsRightCharacter(j)) {
            candidates.Add(j);
        } else if (type == Selection::eIncorrectSelected) {
            ReturnSelection(j);
            // A missed choice that belongs to another blank comes back enabled and keeps its type
            // until a later placement overwrites it; one that fits nowhere is disabled for the
            // rest of the question.
            view.ChangeAnswerSelectionEnabled(j, IsRightCharacter(j));
            if (!IsRightCharacter(j))
                entry.SetSelectionTypeAtIndex(Selection::eSelectionDisabled, j);
        }
    }
    framework::ListExtensions::Shuffle(candidates);
    // Starts at 1 to spare the first candidate, which the shuffle has made a random one. With no
    // candidate or just one, nothing is disabled.
    for (int k = 1; k < candidates.Count(); ++k) {
        entry.SetSelectionTypeAtIndex(Selection::eSelectionDisabled, candidates[k]);
        view.ChangeAnswerSelectionEnabled(candidates[k], false);
    }
    // Past the limit already (it ran out during the flight), the next tick reveals the answer.
    answerTimerScript.resumeQuestionAnswerTime();
    UpdateTimerStopButton();
    ReleaseInput();
}

void Self::IncorrectQuestionAction() { ShowRightChoices(false); }

void Self::IncorrectQuestionResetAction()
{
    ClearIncorrectBlanks();
    Entry& entry = CurrentEntry();
    // A missed button was never hidden, so moving it home is enough. Its type and enabled state
    // stay, and it can be tapped again.
    for (int j = 0; j < questionCondition->AnswerSelectionNum(); ++j)
        if (entry.GetSelectionTypeListDataAtIndex(j) == Selection::eIncorrectSelected)
            CurrentSelectionView().ResetAnswerSelectionLocatePosition(j);
    ReleaseInput();
}

void Self::AnswerTimerTimeupAction()
{
    // From this phase on, completing the idiom is recorded as eIncorrect, so it must be set before
    // the input reopens.
    questionCondition->SetAnswerPhase(Phase::enQuestionAnswerDisp);
    topbarRightButtonTitleUpdate();
    ChangeAnswerSelectionCorrectDisp();
}

void Self::ChangeAnswerSelectionCorrectDisp() { ShowRightChoices(true); }

// The answer shown: the right choices stay to be placed; the wrong ones are disabled, or hidden at
// the time-up (which leaves their selection types alone).
void Self::ShowRightChoices(bool hideWrong)
{
    ClearIncorrectBlanks();
    Entry& entry = CurrentEntry();
    AnswerSelectionContentViewController& view = CurrentSelectionView();
    for (int j = 0; j < questionCondition->AnswerSelectionNum(); ++j) {
        const Selection type = entry.GetSelectionTypeListDataAtIndex(j);
        // Choices already placed correctly or disabled earlier keep their state; only untouched
        // and missed ones are sorted here.
        if (type != Selection::eNoSelected && type != Selection::eIncorrectSelected)
            continue;
        if (type == Selection::eIncorrectSelected)
            ReturnSelection(j);
        if (IsRightCharacter(j)) {
            view.ChangeAnswerSelectionEnabled(j, true);
        } else if (hideWrong) {
            view.ChangeAnswerSelectionVisible(j, false);
        } else {
            view.ChangeAnswerSelectionEnabled(j, false);
            entry.SetSelectionTypeAtIndex(Selection::eSelectionDisabled, j);
        }
    }
    questionCondition->QuestionAnswerInfoAnswerStatusIncorrectClear();
    topbarRightButtonTitleUpdate();
    UpdateTimerStopButton();
    CurrentQuestionView().ChangeQuestionReadTextVisible(true);
    // The question is not over yet: the player still places the right characters or passes, so the
    // input has to reopen.
    ReleaseInput();
}

// ---- deciding the question

void Self::OnClickTopBarRightButton()
{
    if (!questionCondition || !TakeInput())
        return;
    changeTimerStopButtonDisable(true, true, !CanAfford(Const::TimerStopUseCoin));
    answerTimerScript.stopQuestionAnswerTime();
    // The button has two meanings. Once the answer is shown it records a pass and goes on; before
    // that it only reveals the answer, and the question stays open.
    if (questionCondition->AnswerPhase() == Phase::enQuestionAnswerDisp) {
        setFourIdiomKanjiQuestionAnswerRecord(AnswerType::ePassQuestion);
        recordPlayTime();
        maruStartWait = 0.5f;
        StartSequence(WaitThen(maruStartWait, &Self::GoOnAfterQuestion));
        return;
    }
    questionCondition->SetAnswerPhase(Phase::enQuestionAnswerDisp);
    maruStartWait = 0.25f;
    StartSequence(WaitThen(maruStartWait, &Self::IncorrectQuestionAction));
}

void Self::setAnswerCorrect()
{
    changeContentViewEnable(false);
    const Phase phase = questionCondition->AnswerPhase();
    // A completion after the reveal gets no mark and no bonus. The second miss, the answer button
    // and the time-up each stop the timer on their way into this phase, so it is not stopped again
    // here.
    if (phase == Phase::enQuestionAnswerDisp) {
        setFourIdiomKanjiQuestionAnswerRecord(AnswerType::eIncorrect);
        recordPlayTime();
        maruStartWait = 0.5f;
        StartSequence(WaitThen(maruStartWait, &Self::GoOnAfterQuestion));
        return;
    }
    changeTimerStopButtonDisable(true, true, !CanAfford(Const::TimerStopUseCoin));
    answerTimerScript.stopQuestionAnswerTime();
    // The phase tells the attempt: still in the first phase means no miss so far, otherwise the
    // hint was used.
    setFourIdiomKanjiQuestionAnswerRecord(
        phase == Phase::enQuestionAnswerWait ? AnswerType::eNormalCorrect : AnswerType::eSecondCorrect);
    recordPlayTime();
    maruStartWait = 0.25f;
    maruImageDispTime = 0.8f;
    nextQuestionWait = 0.3f;
    StartSequence(CorrectQuestionAction());
}

// Plays the success in steps: a sound at once, the mark after 0.25 s, shown for 0.8 s, then 0.3 s
// of rest, so the next question comes after 1.35 s. An answer found after the hint gets the
// triangle instead of the circle.
engine::Routine Self::CorrectQuestionAction()
{
    PlaySE("se_seikai");
    co_await engine::Wait::Seconds(maruStartWait);
    QuestionContentViewController& view = CurrentQuestionView();
    for (const auto& info : questionCondition->GetQuestionAnswerInfoDataList())
        view.ChangeQuestionMaskImageColor(info->answerPosition, true);
    view.ChangeQuestionReadTextVisible(true);
    if (questionCondition->AnswerPhase() == Phase::enQuestionHintAnswerWait)
        SetOverrideMaruImageTriangle();
    else
        SetOverrideMaruImageCircle();
    ChangeOverrideMaruImageVisible(true);
    PlaySE("se_maru");
    co_await engine::Wait::Seconds(maruImageDispTime);
    ChangeOverrideMaruImageVisible(false);
    co_await engine::Wait::Seconds(nextQuestionWait);
    GoOnAfterQuestion();
}

void Self::setFourIdiomKanjiQuestionAnswerType(AnswerType type) { CurrentEntry().answerType = type; }

void Self::recordPlayTime()
{
    // Adds the timer's elapsed time, so it must run once for each stretch of the timer. With 12 s
    // before a refill and 5 s after it, the two calls add 17 s.
    questionCondition->GetKanjiGameResultRecordDataClass().addPlayTime(answerTimerScript.AnswerPassTime());
}

// The question is decided: its type and points are in the play state at once, so a suspend from here
// on resumes past it.
void Self::setFourIdiomKanjiQuestionAnswerRecord(AnswerType type)
{
    setFourIdiomKanjiQuestionAnswerType(type);
    KanjiGameResultRecordData& record = questionCondition->GetKanjiGameResultRecordDataClass();
    if (type == AnswerType::eNormalCorrect)
        record.incrementQuestionCorrectNum();
    record.addFourIdiomKanjiQuizStageClearCount(type);
    record.AddFourIdiomKanjiQuizGameScoreValue(type, 0);
    // The other types have their count and score by now; only a first-try answer can earn a time
    // bonus.
    if (type != AnswerType::eNormalCorrect)
        return;
    const int stage = answerTimerScript.TimerDispNo();
    // The bonus falls with the timer's display stage: 40 points at stage 0, 20 at stage 1, and
    // none from then on.
    const int bonus = stage == 0 ? FirstTryBonus : stage == 1 ? QuarterBonus : 0;
    if (bonus == 0)
        return;
    record.addBonusScore(bonus);
    ShowBonus(bonus);
}

void Self::GoOnAfterQuestion()
{
    Condition& condition = *questionCondition;
    // Question numbers start at zero. Of five questions, number 3 gives 4 < 5 and goes on; number
    // 4 gives 5 < 5 and ends the stage.
    if (condition.CurrentQuestionNo() + 1 < condition.AllQuestionNum()) {
        // The phase goes back to the first try before the titles and the next question are set up,
        // so they do not start from the last question's phase.
        condition.SetAnswerPhase(Phase::enQuestionAnswerWait);
        condition.SetNextCurrentQuestionNo();
        topbarTitleUpdate();
        topbarRightButtonTitleUpdate();
        setNextQuestion(condition.CurrentQuestionNo(), false, false);
        return;
    }
    finishQuestion();
}

void Self::finishQuestion()
{
    if (isStageFinished)
        return;
    // Set before anything else, so a second call cannot count the score and time twice, and a
    // pause from now on leaves the suspend file alone.
    isStageFinished = true;
    KanjiGameResultRecordData& record = questionCondition->GetKanjiGameResultRecordDataClass();
    // The cleared check has to come before IsStageCleared is read below. A cleared stage is stored
    // one above QuizStageNo, so 0 becomes 1.
    record.checkKanjiGameStageCleared();
    record.calcTotalScore();
    record.addTotalPlayTime(record.PlayTime());
    if (record.IsStageCleared())
        record.SetClearStageNo(questionCondition->QuizStageNo() + 1);
    FourCharacterIdiomKanjiModeDataManager::SaveQuestionConditionData(questionCondition);
    SceneTransitionManager::Instance().LoadAsyncAdditive(
        Scene::KanjiGameResult, SceneTransitionManager::TransitionType::Type::Right);
}

// ---- timer, refill, suspend

void Self::Update()
{
    if (!questionCondition || !answerTimerScript.IsAnswerTimerStarted())
        return;
    if (answerTimerScript.questionAnswerTimerFunc(engine::Time::deltaTime())) {
        isAnswerTimeOver = true;
        changeTimerStopButtonDisable(true, true, !CanAfford(Const::TimerStopUseCoin));
        answerTimerScript.stopQuestionAnswerTime();
        // During a flight only the flag is set, and the landing decides what follows; otherwise
        // the reveal would rearrange the buttons under a moving choice.
        if (!isSelectionMoving) {
            PlaySE("se_pass");
            AnswerTimerTimeupAction();
        }
    }
    answerTimerScript.answerTimeGaugeUpdate();
}

void Self::GameTimerStartOrStop(bool isStart)
{
    if (isStart)
        answerTimerScript.resumeQuestionAnswerTime();
    else
        answerTimerScript.stopQuestionAnswerTime();
}

void Self::OnCliskTimerStopButton()
{
    // A refill is refused while another action holds the input, after the time has run out and
    // once the answer is shown.
    if (!questionCondition || inputLock.IsDecided() || isAnswerTimeOver ||
        questionCondition->AnswerPhase() == Phase::enQuestionAnswerDisp)
        return;
    // The time already spent stays in the play time; the gauge starts again.
    if (CanAfford(Const::TimerStopUseCoin) && UserDataManager::Instance().UseCoin(Const::TimerStopUseCoin)) {
        // Reached only when UseCoin reports success. The time is recorded before the reset, which
        // starts the elapsed time afresh.
        recordPlayTime();
        answerTimerScript.resetQuestionAnswerTime();
    }
    UpdateTimerStopButton();
}

void Self::KanjiGameResumeSave()
{
    // Once the stage has ended the result screen keeps the suspend file.
    if (!questionCondition || isStageFinished)
        return;
    // The elapsed time lives in the timer, so it is copied into the condition before saving.
    questionCondition->SetQuestionPassTime(answerTimerScript.AnswerPassTime());
    transactionService->SaveCondition(questionCondition);
}

void Self::OnAppPause(bool paused)
{
    if (!questionCondition || !transactionService)
        return;
    // Pausing writes the suspend file; coming back deletes it, as the run goes on from memory.
    // After the stage has ended neither happens.
    if (paused)
        KanjiGameResumeSave();
    else if (!isStageFinished)
        transactionService->DeleteCondition();
}

void Self::SetAnalysticsReport()
{
    AnalyticsUtility::ReportLevelQuitForKanjiGame(static_cast<int>(Scene::FourCharacterIdiomKanjiQuestion),
        static_cast<int>(Enums::KanjiGameType::FourCharacterIdiomKanji), questionCondition->QuizStageNo(),
        questionCondition->CurrentQuestionNo(), -1);
}

} // namespace game
