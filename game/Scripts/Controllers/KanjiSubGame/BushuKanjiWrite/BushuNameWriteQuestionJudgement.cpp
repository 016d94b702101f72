// The end of a question of scene 450: its judgement, its score, the waits with the mark, the next
// question or the stage end, and the suspend file.
#include "Controllers/KanjiSubGame/BushuKanjiWrite/BushuNameWriteQuestionViewController.h"

#include "Commons/Enums.h"
#include "Framework/GameLog.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Routines/Wait.h"
#include "Services/KanjiSubGame/BushuKanjiWriteQuestionTransactionService.h"
#include "Time/Time.h"
#include "UI/Image.h"
#include "Views/FreeHand/FreeHand.h"

#include <utility>

namespace game {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;
using Phase = BushuKanjiWriteQuestionAnswerPhase;
using Status = BushuKanjiAnswerStatus;
} // namespace

bool BushuNameWriteQuestionViewController::IsCurrentQuestionJudged() const
{
    const auto entry = questionCondition->GetBushuKanjiWriteQuestionResultData(questionCondition->CurrentQuestionNo());
    return entry && entry->answerType != AnswerType::eNoData;
}

void BushuNameWriteQuestionViewController::EvaluateQuestion()
{
    if (!inputLock.Decide())
        return;
    const int correct = questionCondition->GetAnswerNormalCorrectNum();
    if (correct == questionCondition->questionAnswerInfoListData().Count())
        QuestionCorrectAction(true);
    else if (correct == 0)
        QuestionPassAction();
    else
        QuestionCorrectAction(false);
}

void BushuNameWriteQuestionViewController::QuestionCorrectAction(bool isCompleteCorrect)
{
    if (contentMaskView)
        contentMaskView->SetActive(true);
    AnswerType answerType = isCompleteCorrect ? AnswerType::eNormalCorrect : AnswerType::eHintCorrect;
    if (questionCondition->AnswerPhase() == Phase::enQuestionAnswerDisp)
        answerType = questionCondition->GetAnswerNormalCorrectNum() == 0 ? AnswerType::ePassQuestion
                                                                          : AnswerType::eHintCorrect;
    if (answerType == AnswerType::ePassQuestion) {
        QuestionPassAction();
        return;
    }
    RecordAnswer(answerType);
    StopRoutine(answerRoutine);
    answerRoutine = StartRoutine(CorrectRoutine(isCompleteCorrect));
}

void BushuNameWriteQuestionViewController::QuestionPassAction()
{
    if (contentMaskView)
        contentMaskView->SetActive(true);
    RecordAnswer(AnswerType::ePassQuestion);
    StopRoutine(answerRoutine);
    answerRoutine = StartRoutine(PassRoutine());
}

// The question's outcome, score and time go into the play state at once, before any wait.
void BushuNameWriteQuestionViewController::RecordAnswer(AnswerType answerType)
{
    Condition& condition = *questionCondition;
    if (const auto entry = condition.GetBushuKanjiWriteQuestionResultData(condition.CurrentQuestionNo()))
        entry->answerType = answerType;
    KanjiGameResultRecordData& record = *condition.GetKanjiGameResultRecordDataClass();
    if (answerType == AnswerType::eNormalCorrect)
        record.incrementQuestionCorrectNum();
    record.addBushuKanjiWriteQuizStageClearCount(answerType);
    record.AddBushuKanjiWriteQuizGameScoreValue(answerType, KanjiGameResultRecordData::cAnswerHintCorrectScoreValue);
    condition.AddQuesntionAnswerTime(engine::Time::time());
}

engine::Routine BushuNameWriteQuestionViewController::CorrectRoutine(bool isCompleteCorrect)
{
    PlaySE("se_seikai");
    co_await engine::Wait::Seconds(maruStartWait);
    if (questionMaruImage)
        questionMaruImage->SetSprite(isCompleteCorrect ? maruImageSprite : triangleImageSprite);
    if (rightAnswerView)
        rightAnswerView->SetActive(true);
    PlaySE("se_maru");
    co_await engine::Wait::Seconds(maruImageDispTime);
    if (rightAnswerView)
        rightAnswerView->SetActive(false);
    co_await engine::Wait::Seconds(nextQuestionWait);
    NextQuestion();
}

engine::Routine BushuNameWriteQuestionViewController::PassRoutine()
{
    PlaySE("se_pass");
    co_await engine::Wait::Seconds(passQuestionWait);
    NextQuestion();
}

void BushuNameWriteQuestionViewController::NextQuestion()
{
    Condition& condition = *questionCondition;
    if (condition.CurrentQuestionNo() + 1 >= condition.AllQuestionNum()) {
        finishQuestion();
        return;
    }
    condition.SetNextCurrentQuestionNo();
    setNextQuestion(false, false);
    ShowQuestion();
    if (freeHand)
        freeHand->Clear();
}

void BushuNameWriteQuestionViewController::finishQuestion()
{
    if (isStageFinished)
        return;
    isStageFinished = true;
    Condition& condition = *questionCondition;
    KanjiGameResultRecordData& record = *condition.GetKanjiGameResultRecordDataClass();
    record.checkKanjiGameStageCleared();
    if (record.IsStageCleared())
        record.SetClearStageNo(condition.CurrentStageNo() + 1);
    record.calcTotalScore();
    record.addTotalPlayTime(record.PlayTime());
    GameLog::Log(u"部首から書き取り: ステージ{0} 終了 clearStageNo={1}", condition.CurrentStageNo() + 1,
        record.ClearStageNo());
    BushuKanjiWriteModeDataManager::SaveQuestionConditionData(questionCondition);
    ApplicationMemoryStorageManager::Instance().Save(
        Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, Enums::KanjiGameType::BushuKanjiWrite);
    SceneTransitionManager::Instance().LoadAsyncAdditive(
        Scene::KanjiGameResult, SceneTransitionManager::TransitionType::Type::Right);
}

// A pause after the stage end names the result screen: the stage is already totalled, so a resume
// must not play (and total) it again.
void BushuNameWriteQuestionViewController::OnAppPause(bool pause)
{
    if (!questionCondition || !bushuKanjiWriteTransactionService)
        return;
    if (pause) {
        GameLog::Log(u"Pause!!!");
        bushuKanjiWriteTransactionService->SaveCondition(
            questionCondition, isStageFinished ? Scene::KanjiGameResult : Scene::BushuNameWriteQuestion);
        savedOnPause = true;
    } else {
        GameLog::Log(u"Resume!!!");
        if (std::exchange(savedOnPause, false))
            bushuKanjiWriteTransactionService->DeleteCondition();
    }
}

} // namespace game
