// The odd-one-out puzzle's answers: cell taps, the answer and pass button, the timer with its refill,
// the scoring of a decided question, the waits after it and the stage end.
#include "Commons/Const.h"
#include "Commons/Enums.h"
#include "Controllers/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionViewController.h"
#include "Controllers/KanjiSubGame/MismatchKanji/MismatchSelectionController.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Routines/Wait.h"
#include "Time/Time.h"
#include "UI/Button.h"

#include <cmath>

namespace game {

namespace {
constexpr int Selected = static_cast<int>(MismatchQuizSelectionStatus::enSelectionStatusSelected);
}

// Advances the timer while it runs. A time-out leads to the same phase as the answer button, and
// since ShowAnswerPhase stops the timer, the time-out is handled once. The gauge is still redrawn
// in that last frame.
void MismatchKanjiQuestionViewController::Update()
{
    if (!questionCondition || !answerTimerScript.IsAnswerTimerStarted())
        return;
    if (answerTimerScript.questionAnswerTimerFunc(engine::Time::deltaTime())) {
        GameLog::Log(u"制限時間終了");
        PlaySE("se_pass");
        ShowAnswerPhase();
    }
    answerTimerScript.answerTimeGaugeUpdate();
}

void MismatchKanjiQuestionViewController::OnCliskTimerStopButton()
{
    // The refill belongs to free answering, so a tap that arrives after the phase changed or the
    // question was decided costs nothing.
    if (questionCondition->answerPhase != Phase::enQuestionAnswerWait || inputLock.IsDecided())
        return;
    // The timer is refilled only after the coins have been taken.
    if (CanAfford(Const::TimerStopUseCoin) && UserDataManager::Instance().UseCoin(Const::TimerStopUseCoin)) {
        // The time before the refill is still time played.
        questionCondition->Record()->addPlayTime(answerTimerScript.AnswerPassTime());
        *recordQuestionCondition->gameResultRecordData = *questionCondition->Record();
        // The reset must follow the adding of the play time, as it restarts the elapsed time. With
        // a refill at 40 seconds and a decision 15 seconds later, 40 is added here and 15 in
        // recordPlayTime, 55 in all.
        answerTimerScript.resetQuestionAnswerTime();
    }
    // Runs whether or not the coins were spent, because the cost may now have to turn red.
    UpdateTimerButton();
}

void MismatchKanjiQuestionViewController::onClickSelectionButton(int index)
{
    if (index < 0 || index >= static_cast<int>(selectionControllerScripts.size()) || inputLock.IsDecided())
        return;
    MismatchSelectionController* cell = selectionControllerScripts[static_cast<std::size_t>(index)].get();
    // A cell counts once: a target already found or a look-alike already greyed out is ignored.
    if (!cell || cell->IsPressed())
        return;
    cell->setSelectionPressed();
    // The status is stored before the answer is handled, because a wrong answer mirrors the whole
    // list from inside ShowAnswerPhase.
    questionCondition->SetSelectionStatusAtIndex(index, Selected);
    if (cell->IsSelectionCorrect())
        setAnswerCorrect(index);
    else
        setAnswerIncorrect(index);
    // A correct answer does not mirror the cell statuses itself, so they are copied here after
    // either outcome.
    recordQuestionCondition->SaveQuestionSelectionStatusList(*questionCondition);
}

// One button with two uses: the first press ends free answering, and a press in the display phase
// passes the question.
void MismatchKanjiQuestionViewController::OnClickTopBarRightButton()
{
    MismatchKanjiModeResultData& data = *questionCondition;
    if (data.answerPhase != Phase::enQuestionAnswerDisp) {
        ShowAnswerPhase();
        return;
    }
    // Stops a press on a question that the last target or an earlier press has already decided,
    // which would otherwise be scored twice.
    if (!inputLock.Decide())
        return;
    if (contentMaskView)
        contentMaskView->SetActive(true);
    ShowAnswer();
    DecideQuestion(HalfCreditType(AnswerType::ePassQuestion));
    answerRoutine = StartRoutine(PassNextQuestionAction());
}

// Presses every look-alike, leaving the targets open to taps. The statuses are stored as well, so
// that a resumed question shows the same greyed cells.
void MismatchKanjiQuestionViewController::setFakeKanjiSelectionAllDisable()
{
    for (std::size_t i = 0; i < selectionControllerScripts.size(); ++i) {
        MismatchSelectionController* cell = selectionControllerScripts[i].get();
        if (!cell || cell->IsSelectionCorrect())
            continue;
        cell->setSelectionPressed();
        if (static_cast<int>(i) < questionCondition->selectionStatusList.Count())
            questionCondition->SetSelectionStatusAtIndex(static_cast<int>(i), Selected);
    }
}

void MismatchKanjiQuestionViewController::setAnswerIncorrect(int)
{
    MismatchKanjiModeResultData& data = *questionCondition;
    if (data.answerPhase == Phase::enQuestionAnswerDisp)
        return;
    // selectedAnswerCount does not go up for a mistake, so the next target found overwrites the
    // red kanji in this same slot.
    setAnswerTextCurrentPosition(data.currentQuestionFakeString(), false);
    PlaySE("se_mistake");
    ShowAnswerPhase();
}

// Free answering ends: the timer stops, the refill goes, the look-alikes grey out and the button passes.
void MismatchKanjiQuestionViewController::ShowAnswerPhase()
{
    answerTimerScript.stopQuestionAnswerTime();
    // The phase must change before the two updates below, since the refill button and the caption
    // both read it. The mirroring comes last to include the greyed cells.
    questionCondition->answerPhase = Phase::enQuestionAnswerDisp;
    UpdateTimerButton();
    topbarRightButtonTitleUpdate();
    setFakeKanjiSelectionAllDisable();
    MirrorCells();
}

void MismatchKanjiQuestionViewController::setAnswerCorrect(int)
{
    MismatchKanjiModeResultData& data = *questionCondition;
    const bool isAnswerDisp = data.answerPhase == Phase::enQuestionAnswerDisp;
    // The slot is written before the count goes up, and the underline moves after it.
    setAnswerTextCurrentPosition(data.currentQuestionCorrectString(), true);
    data.IncSelectedAnswerCount();
    const bool complete = data.setQuestionCorrectResult(isAnswerDisp);
    recordQuestionCondition->SetQuestionAnswerSelectInfo(data, true);
    if (isAnswerDisp)
        PlaySE("se_botan");
    if (!complete) {
        if (!isAnswerDisp)
            PlaySE("se_seikai");
        updateUnderLineAnswerTextPosition();
        return;
    }
    // The last target was found. The lock keeps the pass button from deciding the question a
    // second time during the waits that follow.
    if (!inputLock.Decide())
        return;
    if (contentMaskView)
        contentMaskView->SetActive(true);
    updateUnderLineAnswerTextPosition();
    // Completing the grid after free answering has ended is no clean solve: it earns half credit
    // or counts as incorrect.
    if (isAnswerDisp) {
        DecideQuestion(HalfCreditType(AnswerType::eIncorrect));
        answerRoutine = StartRoutine(PassNextQuestionAction());
    } else {
        DecideQuestion(AnswerType::eNormalCorrect);
        answerRoutine = StartRoutine(CorrectQuestionAction());
    }
}

// Half credit when at least half of the targets were found while answering freely.
MismatchKanjiQuestionViewController::AnswerType MismatchKanjiQuestionViewController::HalfCreditType(AnswerType below) const
{
    // Rounded up, so 5 targets need 3 found, 4 need 2 and 1 needs 1.
    const int half = static_cast<int>(std::ceil(questionCondition->answerKanjiNum * 0.5));
    return questionCondition->answerKanjiCount >= half ? AnswerType::eSecondCorrect : below;
}

// Callers close the input lock first. The timer stops before scoring, as the bonus and the play
// time both read it, and the mirror is written last so that it holds the finished points and time.
void MismatchKanjiQuestionViewController::DecideQuestion(AnswerType type)
{
    answerTimerScript.stopQuestionAnswerTime();
    UpdateTimerButton();
    if (const auto entry = questionCondition->CurrentEntry())
        entry->setQuestionAnswerType(type);
    setMismatchKanjiQuestionAnswerRecord(type);
    recordPlayTime();
    recordQuestionCondition->SetQuestionAnswerInfo(*questionCondition, questionCondition->currentQuestionNo, type);
}

void MismatchKanjiQuestionViewController::setMismatchKanjiQuestionAnswerRecord(AnswerType type)
{
    MismatchKanjiModeResultData& data = *questionCondition;
    KanjiGameResultRecordData& record = *data.Record();
    record.addMismatchKanjiQuizStageClearCount(type);
    if (const auto entry = data.CurrentEntry())
        entry->selectedAnswerNum = data.answerKanjiCount;
    int bonus = 0;
    if (type == AnswerType::eNormalCorrect) {
        record.AddMismatchKanjiQuizGameScoreValue(type, 0);
        record.incrementQuestionCorrectNum();
        bonus = BaseScore * GetBonusRate();
    } else if (type == AnswerType::eSecondCorrect) {
        // Integer division fixes the points per target before multiplying. With 2 of 3 targets
        // found, 20 / 3 gives 6 each and 12 points in all, and the bonus is 12 times the rate.
        const int points = data.answerKanjiCount * (BaseScore / data.answerKanjiNum);
        record.AddMismatchKanjiQuizGameScoreValue(type, points);
        bonus = points * GetBonusRate();
    }
    // A rate of 0, or a question without points, adds no bonus and opens no popup.
    if (bonus > 0) {
        record.addBonusScore(bonus);
        ShowBonus(bonus);
    }
}

// Adds the time since the last refill, as the time before it was added when the coins were spent.
void MismatchKanjiQuestionViewController::recordPlayTime()
{
    questionCondition->Record()->addPlayTime(answerTimerScript.AnswerPassTime());
}

// The mark is shown after 0.25 seconds, stays for 0.8 and is followed by a 0.3 second pause, so
// the next step comes after about 1.35 seconds. The question is already scored and mirrored by
// then.
engine::Routine MismatchKanjiQuestionViewController::CorrectQuestionAction()
{
    PlaySE("se_seikai");
    co_await engine::Wait::Seconds(CorrectStartWait);
    ShowJudgement(true, Mark::Maru);
    PlaySE("se_maru");
    co_await engine::Wait::Seconds(CorrectMarkTime);
    ShowJudgement(false);
    co_await engine::Wait::Seconds(CorrectNextWait);
    NextStep(false);
}

engine::Routine MismatchKanjiQuestionViewController::PassNextQuestionAction()
{
    co_await engine::Wait::Seconds(PassWait);
    NextStep(false);
}

// Every decided question moves its level's pick-up index on, the stage's last one included, so the
// next stage of that level starts with a new pair.
void MismatchKanjiQuestionViewController::NextStep(bool whileLoading)
{
    MismatchKanjiModeResultData& data = *questionCondition;
    // Question numbers count from 0: with five questions, number 3 leads on to 4, and number 4
    // ends the stage.
    if (data.currentQuestionNo + 1 < data.allQuestionNum) {
        GameLog::Log(u"次の問題:{0}", data.currentQuestionNo + 1);
        data.answerPhase = Phase::enQuestionAnswerWait;
        data.setNextCurrentQuestionNo();
        // whileLoading becomes isFirstStart, so a question reached during a resume waits for the
        // slide-in before its sound and timer.
        setNewQuestion(whileLoading);
        return;
    }
    GameLog::Log(u"問題終了");
    data.SetNextQuestionKanjiListIndex();
    if (whileLoading)
        isResultPending = true;
    else
        finishQuestion();
}

void MismatchKanjiQuestionViewController::finishQuestion()
{
    MismatchKanjiModeResultData& data = *questionCondition;
    KanjiGameResultRecordData& record = *data.Record();
    // The clear check comes first, because the stage number below is stored only for a cleared
    // stage.
    record.checkKanjiGameStageCleared();
    record.calcTotalScore();
    record.addTotalPlayTime(record.PlayTime());
    // The cleared stage is stored counting from 1, so clearing stage 0 stores 1.
    if (record.IsStageCleared())
        record.SetClearStageNo(data.quizStageNo + 1);
    GameLog::Log(u"ステージクリア判定:{0} トータルスコア:{1}", record.IsStageCleared(), record.TotalScoreValue());
    // The next scene gets its input through the memory store, so everything is saved before the
    // transition is requested.
    ApplicationMemoryStorageManager& memory = ApplicationMemoryStorageManager::Instance();
    memory.Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, Enums::KanjiGameType::MismatchKanjiQuiz);
    memory.Save(Keys::MismatchKanjiQuestion::MISMATCH_KANJI_MODE_QUESTION_DATA, questionCondition);
    memory.Save(Keys::MismatchKanjiQuestion::MISMATCH_KANJI_QUESTION_CONDITION, recordQuestionCondition);
    SceneTransitionManager::Instance().LoadAsyncAdditive(SceneTransitionManager::Scenes::Type::KanjiGameResult,
        SceneTransitionManager::TransitionType::Type::Right);
}

} // namespace game
