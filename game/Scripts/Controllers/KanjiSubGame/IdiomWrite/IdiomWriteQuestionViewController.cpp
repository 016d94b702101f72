/*
 * Runs one stage of an idiom writing game, from taking over the play state to leaving for the
 * result or the menu. Initialize loads the state and shows a question; EndLoadingFunc connects the
 * pad afterwards. Recognised characters are written into the state's current blank, and the text
 * and underline are redrawn from that state. A question ends when it is complete or when it is
 * passed with the answer button; both ways take inputLock, write the outcome into the shared
 * record and start a timed routine that ends in NextQuestionStep. The leaving and isSavedOnPause
 * fields decide what a suspend stores or deletes.
 */
#include "Controllers/KanjiSubGame/IdiomWrite/IdiomWriteQuestionViewController.h"

#include "Animation/Animator.h"
#include "Audio/AudioPlayer.h"
#include "Audio/SoundLibrary.h"
#include "Commons/Const.h"
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/FreeHandSettingPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/KanjiSubGame/Common/ResumePastJudgement.h"
#include "Data/PreferenceData.h"
#include "Framework/GameLog.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/GameManager.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Routines/Wait.h"
#include "Time/Time.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Utility/AnalyticsUtility.h"
#include "Views/FreeHand/FreeHand.h"
#include "Views/FreeHand/FreeHandCandidate.h"
#include "Views/LineColorController.h"
#include "Views/UnderLineController.h"

namespace game {
namespace {
using Status = FourKanjiAnswerStatus;
using Transition = SceneTransitionManager::TransitionType::Type;

// Borrows Mean() of a temporary FourCharacterIdiom to turn the raw meaning string into display
// text; the three character game goes through it as well.
std::u16string Lines(const std::u16string& meanString)
{
    FourCharacterIdiom idiom;
    idiom.MeanString = meanString;
    return idiom.Mean();
}
} // namespace

// ---- loading

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::Initialize()
{
    // The state pointer is taken from the manager after both loads, and every later step works on
    // that one shared object.
    questionModeDataManager = std::make_unique<Manager>(false);
    questionModeDataManager->LoadQuestion();
    questionModeDataManager->LoadQuestionConditionData();
    questionCondition = questionModeDataManager->ConditionClass();
    // Copied to a local because the flag in the state is cleared below, while the choice between
    // resuming and starting is still to come.
    const bool resume = questionCondition->isGameResumeMode;
    (void)ApplicationMemoryStorageManager::Instance().PopLoad<bool>(Keys::Common::IS_RESUME);

    idiomWriteTransactionService = ApplicationComponentManager::Instance().Get<typename Screens::Service>();
    if (watchAnswerButton)
        watchAnswerButton->gameObject().SetActive(true);
    if (addPointText)
        addPointText->gameObject().SetActive(false);
    if (lineColor)
        lineColor->Initialize();
    GameManager::Instance().LoadFontAllKanji();
    inputLock.AttachPad(freeHand.get());

    // The retry data is the stage as it was before its first question, which the result screen
    // loads to play the stage again. It is written before setNextQuestion touches the state, and a
    // resumed stage leaves it alone, since its state is already part way through.
    if (!resume) {
        idiomWriteTransactionService->DeleteRetryCondition();
        idiomWriteTransactionService->SaveRetryCondition(questionCondition);
    }
    // Used up here, so a state saved later in this stage does not carry the flag over from this
    // start.
    questionCondition->isGameResumeMode = false;
    if (resume)
        ResumeQuestion();
    else
        setNextQuestion(true);
    if (rightAnswerView)
        rightAnswerView->SetActive(false);
    SetTitle();
    UpdateTopbarRightButtonTitle();
}

// Needs Initialize to have run, as it relies on the lock and the state. Both pad events are
// cleared before a handler is added, so a second call would still leave one handler each and not
// judge a stroke twice. The handlers are wrapped by inputLock, which ties them to whether the
// question still takes input.
template <class Condition>
void IdiomWriteQuestionViewController<Condition>::EndLoadingFunc()
{
    if (freeHand) {
        freeHand->initializeNative(FreeHand::RecgMode::Kanji);
        freeHand->SetRecgSurrogateEnabled(false);
        freeHand->StrokeEndEvents().Clear();
        freeHand->StrokeEndEvents().Add(
            *this, inputLock.WhileOpen([this](const std::u16string& values) { OnStrokeEndFreeHand(values); }));
        freeHand->ClearEvents().Clear();
        freeHand->ClearEvents().Add(*this, inputLock.WhileOpen([this] { FreeHandClearEventHandler(); }));
        if (recognizerUnavailableView)
            recognizerUnavailableView->SetActive(!freeHand->IsRecognizerAvailable());
    }
    // The entry sound that setNextQuestion(true) left out during loading.
    PlaySE("se_toujyou");
    // finishQuestion starts another scene change, so a stage resumed on a judged last question
    // waits until this scene has finished its own. The exchange clears the flag, so this happens
    // once.
    if (std::exchange(isFinishPending, false))
        finishQuestion();
}

// ---- questions

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::setNextQuestion(bool isStartInit)
{
    // Starts a question as unanswered; ResumeQuestion calls ShowQuestion directly instead, which
    // keeps a saved answer phase. The time stored at the end is the start point for
    // AddQuesntionAnswerTime when the question is answered or passed.
    questionCondition->answerPhase = Phase::enQuestionAnswerWait;
    ShowQuestion();
    if (!isStartInit)
        PlaySE("se_toujyou");
    questionCondition->StartWriteQuestionAnswerTime(engine::Time::time());
}

// Fills the view from the state without changing the phase or the blanks, which is why new and
// resumed questions can share it. It ends by lifting the cover and opening the lock, so a caller
// that wants the question closed has to close it again afterwards.
template <class Condition>
void IdiomWriteQuestionViewController<Condition>::ShowQuestion()
{
    Condition& c = *questionCondition;
    UpdateQuestionText();
    if (questionReadText)
        questionReadText->SetText(questionModeDataManager->GetQuestionDataIdiomReadString(c.questionDataNumber));
    if (questionDescriptionText)
        questionDescriptionText->SetText(Lines(questionModeDataManager->GetQuestionDataIdiomMeanString(c.questionDataNumber)));
    if (questionReadObject)
        questionReadObject->SetActive(true);
    QuestionUnderlineUpdate();
    // The result row is filled in as soon as the question appears; the judgement later adds just
    // the answerType. The result screen builds its coloured idiom from this string and these
    // blanks.
    const auto& entry = c.CurrentResultEntry();
    entry->questionString = questionModeDataManager->GetQuestionDataIdiomKanjiString(c.questionDataNumber);
    entry->questionDataIndex = c.questionDataNumber;
    entry->SetAnswerInfoList(c.answerInfoList);
    SetCover(false);
    isQuestionPassEnabled = true;
    inputLock.Open();
}

// A judged question goes on to the next one (or to the result once the scene is shown); an open one
// is shown as saved, its phase and its blanks kept.
template <class Condition>
void IdiomWriteQuestionViewController<Condition>::ResumeQuestion()
{
    const bool judged = questionCondition->IsCurrentQuestionJudged();
    // finishQuestion stays empty because the nextQuestion branch handles the last question itself.
    // With five questions, a judged number 3 gives 4 < 5 and moves on; number 4 gives 5 < 5, which
    // is false, so the finished question is shown and the stage end is left to EndLoadingFunc.
    ResumePastJudgement::Resume(judged, inputLock,
        {.reopenQuestion =
                [this] {
                    ShowQuestion();
                    questionCondition->StartWriteQuestionAnswerTime(engine::Time::time());
                },
            .finishQuestion = {},
            .nextQuestion = [this] {
                if (questionCondition->currentQuestionNo + 1 < questionCondition->allQuestionNum) {
                    NextQuestionStep();
                    return;
                }
                // Shown first because ShowQuestion opens the lock and removes the cover; Decide
                // and SetCover then close both again until the result screen takes over.
                ShowQuestion();
                (void)inputLock.Decide();
                SetCover(true);
                isFinishPending = true;
            }});
}

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::SetTitle()
{
    if (!titleText)
        return;
    const Condition& c = *questionCondition;
    const bool challenge = c.IsGameModeChallenge();
    // Stage, block and question numbers count from 0 in the state and from 1 on screen: challenge
    // stage 0 at question 2 reads "チャレンジ1-3".
    titleText->SetText((challenge ? std::u16string(u"チャレンジ") : std::u16string(Screens::GameName)) +
        TextFormat::Format(u"{0}-{1}", (challenge ? c.challengeStageNo : c.modeMenuBlockIndex) + 1, c.currentQuestionNo + 1));
}

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::UpdateTopbarRightButtonTitle()
{
    // The label names what the next press does: once the answer is displayed, that is to pass.
    if (watchAnswerButtonText)
        watchAnswerButtonText->SetText(questionCondition->answerPhase == Phase::enQuestionAnswerDisp ? u"パス" : u"答え");
}

// The displayed text is derived from the blanks' answers, so code that changes an answer has to
// call this afterwards to make it visible.
template <class Condition>
void IdiomWriteQuestionViewController<Condition>::UpdateQuestionText()
{
    questionCondition->MakeIdiomWriteQuestionText();
    if (questionText)
        questionText->SetText(questionCondition->questionDispText.Value());
}

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::QuestionUnderlineUpdate()
{
    // When the state returns no blank, the underline keeps its last setting.
    const auto blank = questionCondition->GetInputAnswerInfoListTopData();
    if (!blank || !questionUnderLine)
        return;
    if (blank->answerStatus == Status::enStatusNoAnswer)
        questionUnderLine->Initialize(Const::Maru);
    else
        questionUnderLine->Initialize(blank->answerPosition, 1);
}

// ---- answers

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::OnStrokeEndFreeHand(const std::u16string& values)
{
    // Judges one recognition against the current blank. A later recognition for the same blank
    // simply overwrites its answer and status, so a wrong character can be corrected by writing
    // again.
    const auto blank = questionCondition->GetInputAnswerInfoListTopData();
    if (!blank)
        return;
    const bool shown = questionCondition->answerPhase == Phase::enQuestionAnswerDisp;
    bool right = false;
    // Strokes without any candidate still count as an attempt and are stored as Unrecognized,
    // hence wrong. Only an empty result with no strokes on the pad goes to the branch that resets
    // the blank.
    if (!values.empty() || (freeHand && freeHand->StrokeCount() > 0)) {
        std::u16string entry =
            FreeHandCandidate::GetAnswerOneOrFirstString(values, {blank->correctString.Value()}, 2, false);
        if (entry.empty())
            entry = FreeHandCandidate::Unrecognized;
        blank->answerString = entry;
        // The helper is given the expected character along with the candidates, but what counts is
        // an exact match of the string it returns.
        right = entry == blank->correctString.Value();
        if (right)
            PlaySE("se_seikai");
        // The status also keeps whether the answer was already on display: a right character gives
        // enStatusCorrect before that and enStatusPassEnterCorrect after it.
        blank->answerStatus = right ? (shown ? Status::enStatusPassEnterCorrect : Status::enStatusCorrect)
                                    : (shown ? Status::enStatusPassEnterInCorrect : Status::enStatusIncorrect);
    } else {
        blank->answerString = std::u16string();
        // With the answer displayed, an emptied blank goes back to enStatusPass, not to
        // enStatusNoAnswer, so it still counts as revealed.
        blank->answerStatus = shown ? Status::enStatusPass : Status::enStatusNoAnswer;
    }
    UpdateQuestionText();
    QuestionUnderlineUpdate();
    const int correct = questionCondition->CheckIdiomWriteQuestionAnswerCorrect();
    // Both values end the question; QuestionCorrectAction looks at the phase itself to tell a real
    // success from a copied answer. While the question stays open, a right character clears the
    // pad for the next one, and a wrong one leaves its strokes there.
    if (correct == 1 || correct == 2)
        QuestionCorrectAction();
    else if (right && freeHand)
        freeHand->Clear();
}

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::FreeHandClearEventHandler()
{
    // Resets just the current blank, found by its dataIndex; the other blanks are not touched.
    const auto blank = questionCondition->GetInputAnswerInfoListTopData();
    if (!blank)
        return;
    questionCondition->ClearQuestionAnswerInfo(blank->dataIndex);
    UpdateQuestionText();
}

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::QuestionCorrectAction()
{
    // Decide fails when the question has already been closed, so a further recognition cannot
    // score it twice.
    if (!inputLock.Decide())
        return;
    SetCover(true);
    // Writing out a displayed answer completes the question but is recorded as incorrect, so it
    // earns neither a correct count nor the bonus.
    if (questionCondition->answerPhase == Phase::enQuestionAnswerDisp) {
        questionCondition->CurrentResultEntry()->answerType = AnswerType::eIncorrect;
        SetIdiomWriteQuestionAnswerRecord(AnswerType::eIncorrect);
        nextQuestionWait = 0.5f;
        StartEndOfQuestion(PassNextQuestionAction());
        return;
    }
    questionCondition->CurrentResultEntry()->answerType = AnswerType::eNormalCorrect;
    SetIdiomWriteQuestionAnswerRecord(AnswerType::eNormalCorrect);
    questionCondition->AddQuesntionAnswerTime(engine::Time::time());
    // The routine reads these fields while it runs, so they are set before it starts. Together
    // they put 0.25 + 0.8 + 0.3 = 1.35 seconds between the last character and the next question.
    maruStartWait = 0.25f;
    maruImageDispTime = 0.8f;
    nextQuestionWait = 0.3f;
    StartEndOfQuestion(CorrectQuestionAction());
}

// Works in two presses. The first reveals the answer and leaves the lock open, so the player may
// still write it; the second closes the question as passed.
template <class Condition>
void IdiomWriteQuestionViewController<Condition>::OnClickAnswerButton()
{
    if (inputLock.IsDecided())
        return;
    if (questionCondition->answerPhase == Phase::enQuestionAnswerWait) {
        questionCondition->SetQuestionPassAnswerInfo();
        questionCondition->answerPhase = Phase::enQuestionAnswerDisp;
        UpdateQuestionText();
        QuestionUnderlineUpdate();
        UpdateTopbarRightButtonTitle();
        return;
    }
    // The flag is tested first, so a refused press returns without taking the lock.
    if (!isQuestionPassEnabled || !inputLock.Decide())
        return;
    SetCover(true);
    QuestionPassAction();
    // Stays false until ShowQuestion sets it for the next question, which comes no sooner than the
    // half second wait of the routine just started.
    isQuestionPassEnabled = false;
}

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::QuestionPassAction()
{
    questionCondition->CurrentResultEntry()->answerType = AnswerType::ePassQuestion;
    SetIdiomWriteQuestionAnswerRecord(AnswerType::ePassQuestion);
    questionCondition->AddQuesntionAnswerTime(engine::Time::time());
    nextQuestionWait = 0.5f;
    StartEndOfQuestion(PassNextQuestionAction());
}

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::SetIdiomWriteQuestionAnswerRecord(AnswerType answerType)
{
    // Each outcome passes through here once per question, guarded by the lock its callers have
    // taken. The clear count and the score take the answer type for right, wrong and passed alike;
    // the correct count and the extra 20 points at level number 2 need eNormalCorrect.
    KanjiGameResultRecordData& record = *questionCondition->GetKanjiGameResultRecordDataClass();
    if (answerType == AnswerType::eNormalCorrect)
        record.incrementQuestionCorrectNum();
    record.addIdiomWriteQuizStageClearCount(answerType);
    record.AddIdiomWriteQuizGameScoreValue(answerType, 0);
    if (answerType == AnswerType::eNormalCorrect && questionCondition->currentQuestionLevelNo == 2)
        AddPoint(20);
}

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::AddPoint(int point)
{
    // The record gets the points whether or not the scene has a text or an animator to show them.
    // Initialize hides the text, so it is switched on here.
    questionCondition->GetKanjiGameResultRecordDataClass()->addBonusScore(point);
    if (addPointText) {
        addPointText->gameObject().SetActive(true);
        addPointText->SetText(TextFormat::Format(u"+{0}", point));
    }
    if (addPointAnimator)
        addPointAnimator->SetTrigger("Run");
}

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::StartEndOfQuestion(engine::Routine routine)
{
    // Any earlier routine is stopped first: two of them running would each call NextQuestionStep
    // and skip a question.
    StopRoutine(answerRoutine);
    answerRoutine = StartRoutine(std::move(routine));
}

template <class Condition>
engine::Routine IdiomWriteQuestionViewController<Condition>::CorrectQuestionAction()
{
    // Each wait reads its field when it is reached. The mark is visible during the middle wait
    // only.
    co_await engine::Wait::Seconds(maruStartWait);
    if (questionReadObject)
        questionReadObject->SetActive(true);
    if (rightAnswerView)
        rightAnswerView->SetActive(true);
    PlaySE("se_maru");
    co_await engine::Wait::Seconds(maruImageDispTime);
    if (rightAnswerView)
        rightAnswerView->SetActive(false);
    co_await engine::Wait::Seconds(nextQuestionWait);
    NextQuestionStep();
}

template <class Condition>
engine::Routine IdiomWriteQuestionViewController<Condition>::PassNextQuestionAction()
{
    PlaySE("se_pass");
    co_await engine::Wait::Seconds(nextQuestionWait);
    NextQuestionStep();
}

// Moves to the following question or closes the stage. With five questions, number 4 gives 4 + 1
// >= 5 and finishes.
template <class Condition>
void IdiomWriteQuestionViewController<Condition>::NextQuestionStep()
{
    Condition& c = *questionCondition;
    if (c.currentQuestionNo + 1 >= c.allQuestionNum) {
        finishQuestion();
        return;
    }
    c.answerPhase = Phase::enQuestionAnswerWait;
    // The number and the manager's question are advanced before setNextQuestion, because
    // ShowQuestion reads the question data and the result row that belong to them. The title and
    // button label come after, since they depend on the new number and the reset phase.
    c.SetNextCurrentQuestionNo();
    questionModeDataManager->KanjiQuestionNormalModeNextQuestion();
    setNextQuestion(false);
    SetTitle();
    UpdateTopbarRightButtonTitle();
    if (freeHand)
        freeHand->Clear();
}

// ---- stage end and leaving

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::finishQuestion()
{
    SetCover(true);
    // The record has to be closed before the state is saved, as the result screen loads that saved
    // state and reads its totals. Setting leaving before the scene change makes a suspend during
    // the slide reopen the result.
    setFinishQuestionAnswerRecord();
    leaving = Leaving::ToResult;
    questionModeDataManager->SaveQuestionConditionData();
    SceneTransitionManager::Instance().LoadAsyncAdditive(SceneTransitionManager::Scenes::Type::KanjiGameResult, Transition::Right);
}

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::setFinishQuestionAnswerRecord()
{
    KanjiGameResultRecordData& record = *questionCondition->GetKanjiGameResultRecordDataClass();
    if (questionCondition->IsGameModeChallenge()) {
        // The check has to run before IsStageCleared is read. The stored clear number counts from
        // 1: clearing stage index 0 stores 1.
        record.checkKanjiGameStageCleared();
        if (record.IsStageCleared())
            record.SetClearStageNo(questionCondition->challengeStageNo + 1);
    }
    record.calcTotalScore();
    record.addTotalPlayTime(record.PlayTime());
    GameLog::Log(u"SetFinishQuestionAnswerRecord:resultRecordData.ClearStageNo={0}", record.ClearStageNo());
}

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::ReturnToMenuAction()
{
    PreferenceData::SetExternAppEnabledCallUrlScheme(Const::ExtCallEnableNoAppScheme);
    // Opening the prompt leaves the play state as it is; the stage is given up through the OK
    // handler.
    ConfirmPopupWindow* popup = OverlayUIManager::Instance().F().Popup().OpenConfirm(
        u"確認", u"問題を終了してメニューへ\n戻ります。よろしいですか？", true, true);
    questionEndConfirmPopup = popup;
    if (popup)
        popup->OnOkEvent.Add(*this, [this] { ReturnMenu(); });
}

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::ReturnMenu()
{
    SetAnalysticsReport();
    // Set before the suspend data is deleted, because OnAppPause ignores a pause in this state;
    // otherwise one during the slide would write the abandoned stage back.
    leaving = Leaving::ToMenu;
    idiomWriteTransactionService->DeleteCondition();
    SceneTransitionManager::Instance().LoadAsyncAdditive(Screens::MenuScene, Transition::Left);
}

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::SetAnalysticsReport()
{
    const Condition& c = *questionCondition;
    const bool challenge = c.IsGameModeChallenge();
    // Stage and block exclude each other: challenge stage index 3 is reported as 3 and -1,
    // practice block 3 as 0 and 3. These numbers stay zero-based, unlike those in the title.
    AnalyticsUtility::ReportLevelQuitForKanjiGame(static_cast<int>(Screens::QuestionScene),
        static_cast<int>(Screens::GameType), challenge ? c.challengeStageNo : 0, c.currentQuestionNo,
        challenge ? -1 : c.modeMenuBlockIndex);
}

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::OnClickLineColorButton()
{
    auto* popup = OverlayUIManager::Instance().F().Popup().Open<FreeHandSettingPopupWindow>(
        freeHandPopupTemplate, OverlayPopupContainer::NormalLayer);
    handWriteSettingPopup = popup;
    // The new settings are read back from PreferenceData on OK. With automatic recognition on,
    // ExecuteRecognize runs at once, so strokes already on the pad need no further stroke to be
    // judged.
    popup->OnOkEvent.Add(*this, [this] {
        CloseHandWriteSettingPopupWindow();
        if (lineColor)
            lineColor->SetLineColorValue(PreferenceData::LineColorValue());
        if (!freeHand)
            return;
        freeHand->SetLineColor(PreferenceData::LineColor());
        freeHand->SetLineWidth(PreferenceData::LineWidth());
        freeHand->SetRecognize(PreferenceData::RecognizeAuto());
        if (PreferenceData::RecognizeAuto())
            freeHand->ExecuteRecognize();
    });
}

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::OnAppPause(bool isPause)
{
    // Before Initialize there is nothing to save, and on the way to the menu the stage has been
    // dropped. On the way to the result a pause still saves.
    if (!idiomWriteTransactionService || !questionCondition || leaving == Leaving::ToMenu)
        return;
    if (isPause) {
        GameLog::Log(u"Pause!!!");
        KanjiGameResumeSave();
    } else if (std::exchange(isSavedOnPause, false)) {
        GameLog::Log(u"Resume!!!");
        // Play continues from memory after a return, so the file is removed again, but only if
        // this screen wrote it on the pause.
        idiomWriteTransactionService->DeleteCondition();
    }
}

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::KanjiGameResumeSave()
{
    // A closed stage on its way to the result resumes there, never as a question to close again.
    const auto scene = leaving == Leaving::ToResult ? SceneTransitionManager::Scenes::Type::KanjiGameResult
                                                    : Screens::QuestionScene;
    idiomWriteTransactionService->SaveCondition(questionCondition, scene);
    isSavedOnPause = true;
}

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::SetCover(bool shown)
{
    if (contentMaskView)
        contentMaskView->SetActive(shown);
}

template <class Condition>
void IdiomWriteQuestionViewController<Condition>::PlaySE(const std::string& name)
{
    if (!PreferenceData::Se())
        return;
    engine::AudioPlayer::Shared().Play(engine::SoundLibrary::Shared().Load("Sounds/SE/" + name), 1.0f);
}

// The member functions are defined in this source file, so another Condition type needs its own
// line here to link.
template class IdiomWriteQuestionViewController<FourCharacterIdiomWriteCondition>;
template class IdiomWriteQuestionViewController<ThreeCharacterIdiomWriteCondition>;

} // namespace game
