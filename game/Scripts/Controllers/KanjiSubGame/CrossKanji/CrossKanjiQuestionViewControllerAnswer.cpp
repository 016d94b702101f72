// The answer phases of the cross-kanji puzzle: taps, the top bar's right button, the time-out and the
// paid refill; scoring, the mark and the bonus; the next question and the stage end.
#include "Controllers/KanjiSubGame/CrossKanji/CrossKanjiQuestionViewController.h"

#include "Commons/Const.h"
#include "Commons/Enums.h"
#include "Framework/Extensions/ListExtensions.h"
#include "Framework/GameLog.h"
#include "Framework/TextFormat.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiSelectionDraw.h"
#include "Routines/Wait.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Utility/AnalyticsUtility.h"
#include "Views/SelectionButtonController.h"

namespace game {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;

// tag must be an opening colour tag, since the closing one is added here.
std::u16string Coloured(const std::u16string& tag, const std::u16string& kanji) { return tag + kanji + u"</color>"; }
} // namespace

void CrossKanjiQuestionViewController::OnClickAnswerSelection(int selectionIndex)
{
    // Decide comes last because it takes the lock: a tap on a disabled button or outside the list
    // must not block the next valid one.
    if (isDebugDispOn || selectionIndex < 0 || selectionIndex >= answerSelectionList.Count() ||
        disableSelectionIndexList.Contains(selectionIndex) || !inputLock.Decide())
        return;
    StopAnswerTimer();
    CrossKanjiResultQuestionData& entry = CurrentEntry();
    // A negative index means that no tap is stored yet. The first tap goes to slot 1 and later
    // ones to slot 2, so after two misses the closing tap on the answer is what slot 2 holds.
    if (entry.SelectedAnswerIndex_1() < 0)
        entry.SetSelectedAnswerIndex_1(selectionIndex);
    else
        entry.SetSelectedAnswerIndex_2(selectionIndex);
    // Copied before the calls below move the phase on; the branches need the phase in which the
    // tap was made.
    const Phase phase = questionResultData->answerPhase;
    const std::u16string& kanji = answerSelectionList[selectionIndex];
    if (selectionIndex == correctSelectionNo) {
        SetCentre(Coloured(cNormalColorTag, kanji));
        // Here the answer is the only choice left, so tapping it counts as incorrect and just
        // leads on, without mark or bonus.
        if (phase == Phase::enQuestionAnswerDisp) {
            setCrossKanjiQuestionAnswerRecord(AnswerType::eIncorrect);
            StartAnswerRoutine(AfterWait(AnswerShownWait, &CrossKanjiQuestionViewController::NextQuestion));
            return;
        }
        PlaySE("se_seikai");
        const bool hinted = phase == Phase::enQuestionHintAnswerWait;
        // Scored before the routine starts, as RightAnswerRoutine shows the bonusPoints that this
        // call works out.
        setCrossKanjiQuestionAnswerRecord(hinted ? AnswerType::eHintCorrect : AnswerType::eNormalCorrect);
        StartAnswerRoutine(RightAnswerRoutine(hinted));
        return;
    }
    SetCentre(Coloured(u"<color=red>", kanji));
    SetActiveChoiceButtonBatsu(selectionIndex, true);
    PlaySE("se_mistake");
    // A first miss leaves four choices; a miss among those four leaves only the answer. No third
    // miss can follow, because every wrong button is then disabled.
    if (phase == Phase::enQuestionAnswerWait) {
        ReduceToFourSelections(selectionIndex);
        StartAnswerRoutine(AfterWait(MissWait, &CrossKanjiQuestionViewController::OpenQuestionAfterHint));
    } else {
        ShowAnswerOnly();
        StartAnswerRoutine(AfterWait(MissWait, &CrossKanjiQuestionViewController::OpenAnswerDisplay));
    }
}

void CrossKanjiQuestionViewController::OnClickTopBarRightButton()
{
    if (isDebugDispOn) {
        // Browse mode makes the neighbours of the same question anew; the choices stay as they
        // are.
        currentDispQuestion = CrossKanjiSelectionDraw::MakeDisp(*currentQuestionBodyData, true);
        ShowDisp();
        return;
    }
    if (!inputLock.Decide())
        return;
    switch (questionResultData->answerPhase) {
    case Phase::enQuestionAnswerWait:
        StopAnswerTimer();
        PlaySE("se_pass");
        // No choice was missed, so -1 matches no index and all the wrong choices can be drawn.
        ReduceToFourSelections(-1);
        StartAnswerRoutine(AfterWait(HintWait, &CrossKanjiQuestionViewController::OpenQuestionAfterHint));
        break;
    case Phase::enQuestionHintAnswerWait:
        StopAnswerTimer();
        PlaySE("se_pass");
        ShowAnswerOnly();
        StartAnswerRoutine(AfterWait(HintWait, &CrossKanjiQuestionViewController::OpenAnswerDisplay));
        break;
    case Phase::enQuestionAnswerDisp:
        // Passing fills in the answer and closes the question as ePassQuestion. The timer needs no
        // stop here, as it does not run in this phase.
        SetCentre(Coloured(cNormalColorTag, currentQuestionBodyData->AnswerKanji()));
        setCrossKanjiQuestionAnswerRecord(AnswerType::ePassQuestion);
        StartAnswerRoutine(AfterWait(AnswerShownWait, &CrossKanjiQuestionViewController::NextQuestion));
        break;
    }
}

void CrossKanjiQuestionViewController::OnTimeOut()
{
    // If a tap took the lock first, that tap decides the question and the time-out is dropped.
    if (!inputLock.Decide())
        return;
    GameLog::Log(u"制限時間終了");
    StopAnswerTimer();
    PlaySE("se_pass");
    // A time-out in the eight-choice phase skips the four-choice step and goes straight to the
    // answer.
    ShowAnswerOnly();
    StartAnswerRoutine(AfterWait(HintWait, &CrossKanjiQuestionViewController::OpenAnswerDisplay));
}

// The refill keeps the time already spent: it is added to the play time before the gauge restarts.
void CrossKanjiQuestionViewController::OnCliskTimerStopButton()
{
    const bool open = !inputLock.IsDecided() && questionResultData &&
        questionResultData->answerPhase != Phase::enQuestionAnswerDisp;
    // UseCoin stands last, so coins are taken only when the question is open and the price is
    // covered, and the refill follows only when the payment succeeds.
    if (open && CanAfford(Const::TimerStopUseCoin) && UserDataManager::Instance().UseCoin(Const::TimerStopUseCoin)) {
        RecordAnswerTime();
        answerTimerScript.resetQuestionAnswerTime();
    }
    // Runs after a refusal as well, so the button shows whether the coins now left cover another
    // refill.
    InitializeTimerStopButton();
}

// Writes the phase to both holders, so that a save made from the condition agrees with the play on
// screen.
void CrossKanjiQuestionViewController::SetPhase(Phase phase)
{
    questionResultData->answerPhase = phase;
    questionCondition->SetQuestionAnswerPhase(phase);
}

// Stops the earlier routine first, so that two waits cannot both lead on to a next step.
void CrossKanjiQuestionViewController::StartAnswerRoutine(engine::Routine routine)
{
    StopRoutine(answerRoutine);
    answerRoutine = StartRoutine(std::move(routine));
}

// The refill is off while an answer is handled; its price keeps its colour.
void CrossKanjiQuestionViewController::StopAnswerTimer()
{
    if (timerResetButton)
        timerResetButton->SetInteractable(false);
    answerTimerScript.stopQuestionAnswerTime();
}

// The time on the gauge since the question began (or since its last refill).
void CrossKanjiQuestionViewController::RecordAnswerTime()
{
    // Adds the time to the run's record, the question's entry and the condition alike. The entry
    // sums up over refills: 12 seconds before a refill and 5 after it make 17. Each stretch must
    // be recorded once only.
    const float time = answerTimerScript.AnswerPassTime();
    questionResultData->Record().addPlayTime(time);
    CurrentEntry().SetAnswerTime(CurrentEntry().AnswerTime() + time);
    questionCondition->RecordPlayTime(time);
}

// The right choice and three others stay; the missed one (or none, for the hint) is among the rest.
void CrossKanjiQuestionViewController::ReduceToFourSelections(int missedIndex)
{
    // With eight choices, answer 2 and miss 5, six candidates remain; after the shuffle the first
    // three stay and the other three are disabled together with the miss, which leaves four.
    // Without a miss there are seven candidates and four are disabled, which leaves four again.
    List<int> candidates;
    for (int i = 0; i < answerSelectionList.Count(); ++i)
        if (i != correctSelectionNo && i != missedIndex)
            candidates.Add(i);
    framework::ListExtensions::Shuffle(candidates);
    disableSelectionIndexList.Clear();
    for (int i = 3; i < candidates.Count(); ++i)
        disableSelectionIndexList.Add(candidates[i]);
    if (missedIndex >= 0)
        disableSelectionIndexList.Add(missedIndex);
    questionCondition->SetSelectionButtonDisableList(disableSelectionIndexList);
    questionResultData->SetSelectionDisableButtonIndexList(disableSelectionIndexList);
    // Data and phase change now, but the buttons wait for OpenQuestionAfterHint.
    SetPhase(Phase::enQuestionHintAnswerWait);
}

// Disables all but the right choice, seven of eight, and moves to the answer phase. The centre and
// the buttons are left alone until OpenAnswerDisplay.
void CrossKanjiQuestionViewController::ShowAnswerOnly()
{
    disableSelectionIndexList.Clear();
    for (int i = 0; i < answerSelectionList.Count(); ++i)
        if (i != correctSelectionNo)
            disableSelectionIndexList.Add(i);
    questionCondition->SetSelectionButtonDisableList(disableSelectionIndexList);
    questionResultData->SetSelectionDisableButtonIndexList(disableSelectionIndexList);
    SetPhase(Phase::enQuestionAnswerDisp);
}

// The marks are cleared first, so that the mark of a miss goes when its button is disabled.
void CrossKanjiQuestionViewController::ApplyDisabledSelections()
{
    for (int i = 0; i < choiceNum(); ++i)
        SetActiveChoiceButtonBatsu(i, false);
    UpdateChoicesButtonDisable(disableSelectionIndexList);
}

// Puts on screen what ReduceToFourSelections decided and gives input back. The phase is already
// the hint phase, so the right button takes its new caption from it.
void CrossKanjiQuestionViewController::OpenQuestionAfterHint()
{
    ApplyDisabledSelections();
    SetCentre(std::u16string(cNormalColorTag) + u"○</color>");
    SetRightButtonText();
    inputLock.Open();
    // The clock goes on from the time it was stopped at; the hint or miss does not give a new
    // limit.
    if (!questionResultData->isQuestionTimerStopped) {
        InitializeTimerStopButton();
        answerTimerScript.resumeQuestionAnswerTime();
    }
}

void CrossKanjiQuestionViewController::OpenAnswerDisplay()
{
    ApplyDisabledSelections();
    SetRightButtonText();
    StopAnswerTimer();
    inputLock.Open();
}

// Books a question's final outcome, so it must run once per question: counts, score and time are
// all added up. The condition is updated last and so receives the finished figures.
void CrossKanjiQuestionViewController::setCrossKanjiQuestionAnswerRecord(AnswerType answerType)
{
    RecordAnswerTime();
    CurrentEntry().setQuestionAnswerType(answerType);
    KanjiGameResultRecordData& record = questionResultData->Record();
    record.addStageClearCount(answerType);
    record.addGameScoreValue(answerType);
    CurrentEntry().SetSelectionButtonDisableList(questionCondition->GetSelectionButtonDisableIndexList());
    if (answerType == AnswerType::eNormalCorrect || answerType == AnswerType::eHintCorrect) {
        // An answer after a hint or a miss can still earn a bonus but does not raise the count of
        // correct questions.
        if (answerType == AnswerType::eNormalCorrect)
            record.incrementQuestionCorrectNum();
        bonusPoints = BonusFor(answerType);
        if (bonusPoints > 0)
            record.addBonusScore(bonusPoints);
        bonusLabel = bonusPoints > 0 ? TextFormat::Format(u"+{0}", bonusPoints) : u"";
    }
    questionCondition->SetQuestionAnswerInfo(*questionResultData, currentQuestionNo, answerType);
}

// The bonus shrinks with the timer's display step: 40, 20, then 0 for a direct answer, and 20, 10,
// then 0 after a hint.
int CrossKanjiQuestionViewController::BonusFor(AnswerType answerType) const
{
    const int full = answerType == AnswerType::eNormalCorrect ? 40 : 20;
    switch (answerTimerScript.TimerDispNo()) {
    case 0: return full;
    case 1: return full / 2;
    default: return 0;
    }
}

// Only the show: the result is already booked, so a suspend during these waits loses nothing. The
// waits add up to 0.25 + 0.8 + 0.3 = 1.35 seconds before the next question.
engine::Routine CrossKanjiQuestionViewController::RightAnswerRoutine(bool hinted)
{
    co_await engine::Wait::Seconds(maruStartWait);
    ShowJudgement(true, hinted ? Mark::Sankaku : Mark::Maru);
    PlaySE("se_maru");
    if (bonusPoints > 0)
        ShowBonus(bonusPoints);
    co_await engine::Wait::Seconds(maruImageDispTime);
    ShowJudgement(false);
    co_await engine::Wait::Seconds(nextQuestionWait);
    NextQuestion();
}

// Runs the given member after the wait. inputLock stays taken meanwhile, so next has to open it or
// lead to a step that does.
engine::Routine CrossKanjiQuestionViewController::AfterWait(float seconds, void (CrossKanjiQuestionViewController::*next)())
{
    co_await engine::Wait::Seconds(seconds);
    (this->*next)();
}

void CrossKanjiQuestionViewController::NextQuestion()
{
    // With five questions, question 4 is the last: 4 + 1 reaches the total.
    if (currentQuestionNo + 1 >= totalQuestionNum) {
        finishQuestion();
        return;
    }
    // Phase, number and time are reset before the set-up, which reads the phase for the caption
    // and the timer and copies the in-play data into the condition.
    SetPhase(Phase::enQuestionAnswerWait);
    questionResultData->currentQuestionNo = currentQuestionNo + 1;
    questionResultData->questionPassTime = 0;
    setNextCrossKanjiQuestion(currentQuestionNo + 1, false, false);
    SetTitle();
}

// The clear check and the total score come before the hand-over, since the result screen gets this
// same data object. It is stored before the scene load starts, so the next scene can find it.
void CrossKanjiQuestionViewController::finishQuestion()
{
    KanjiGameResultRecordData& record = questionResultData->Record();
    record.checkKanjiGameStageCleared();
    record.calcTotalScore();
    record.addTotalPlayTime(record.PlayTime());
    questionCondition->RecordTotalPlayTime(record.TotalPlayTime());
    // Cleared stages count from 1, so clearing stage index 0 records 1.
    if (record.IsStageCleared())
        record.SetClearStageNo(questionResultData->quizStageNo + 1);
    ApplicationMemoryStorageManager& memory = ApplicationMemoryStorageManager::Instance();
    memory.Save(Keys::CrossKanjiQuestion::CROSS_KANJI_MODE_QUESTION_DATA, questionResultData);
    memory.Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, Enums::KanjiGameType::CrossKanjiQuiz);
    SceneTransitionManager::Instance().LoadAsyncAdditive(
        Scene::KanjiGameResult, SceneTransitionManager::TransitionType::Type::Right);
}

// Reads the condition, which exists from construction on, and so does not depend on in-play data
// being loaded.
void CrossKanjiQuestionViewController::ReportLevelQuit() const
{
    AnalyticsUtility::ReportLevelQuitForKanjiGame(static_cast<int>(Scene::CrossKanjiQuestion),
        static_cast<int>(Enums::KanjiGameType::CrossKanjiQuiz), questionCondition->QuizStageNo(),
        questionCondition->CurrentQuestionNo(), -1);
}

} // namespace game
