#pragma once
// The frame of the timed choice quizzes, on the play state Condition (its fields named as in
// ChoiceQuizConditionOperations): loading and resume, question set-up, the answer timer with its
// refill, a right answer's judgement with points and bonus, the miss-driven rule (the first miss
// halves the choices, the second or the time-out shows the answer), the stage end's hand-over to the
// result screen, the finish confirmation and the suspend file. A quiz adds its draw, its sentence
// and its names.
//
// A judged question takes no more input (inputLock), and its outcome is in the play state the moment
// it is judged, so a suspend during the one-second judgement resumes past it.
//
// A quiz with another road after a miss (the hint/answer button of the stroke quiz) overrides the
// wrong tap, the watch-answer button and the time-out, and names its open states.
#include "Commons/Const.h"
#include "Commons/Enums.h"
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizView.h"
#include "Controllers/KanjiSubGame/Common/ResumePastJudgement.h"
#include "Models/KanjiSubGame/Common/BoundedDraw.h"
#include "Framework/TextFormat.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Key.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Routines/Routine.h"
#include "Routines/RoutineHandle.h"
#include "Routines/Wait.h"
#include "Time/Time.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Utility/AnalyticsUtility.h"

#include <memory>
#include <string>

namespace game {

template <class Condition>
class ChoiceQuizUIController : public ChoiceQuizView {
public:
    using State = typename Condition::State;
    using Scene = SceneTransitionManager::Scenes::Type;

    static constexpr int PerfectStageBonus = 100;

    std::shared_ptr<Condition> condition;
    int currentSelectIndex = -1;

    // ---- what a quiz names
    virtual std::u16string GameName() const = 0;
    virtual Enums::KanjiGameType GameType() const = 0;
    virtual Scene GameScene() const = 0;
    virtual const Key& ConditionKey() const = 0;
    virtual float TimeLimit() const = 0;

    // ---- loading (the scene controller's steps)
    // Loads the questions of the current stage.
    virtual void LoadQuestion() = 0;
    // Keeps the play state, hides the judgement view, readies the timer and the quiz's data.
    void Initialize(std::shared_ptr<Condition> value)
    {
        condition = std::move(value);
        ShowJudgement(false);
        answerTimerScript.Initialize();
        InitializeQuiz();
    }
    void SetResultStartInit()
    {
        condition->questionMaxCount = Condition::QuestionsPerStage;
        condition->SetResultStartInit(Condition::QuestionsPerStage);
    }
    void SettingQuestion()
    {
        SettingQuestionData();
        condition->StartQuestion();
        SettingQuestionView();
        CurrentState() = State::AnswerEntry;
        inputLock.Open();
        SetTitle();
        SetWatchAnswerButton();
        InitializeTimerButton();
    }
    // The IS_RESUME path. A question saved while its right answer was shown counts as answered: the
    // resume goes on to the next question (or the result, once the slide-in has ended).
    void ResumeCondition(std::shared_ptr<Condition> saved)
    {
        condition = std::move(saved);
        LoadQuestion();
        ResumeView();
        SetTitle();
        SetWatchAnswerButton();
        answerTimerScript.SetQuestionAnswerTimeResume(condition->questionPassTime);
        answerTimerScript.answerTimeGaugeUpdate();
        const bool judgedRight = condition->isRightedAnswer && IsAnswerOpen(CurrentState());
        ResumePastJudgement::Resume(judgedRight, inputLock,
            {.reopenQuestion = nullptr,
                .finishQuestion = [this] { condition->AddQuestionAnswerList(); },
                .nextQuestion = [this] {
                    if (IsStageOver())
                        isResultPending = true;
                    else
                        SettingQuestion();
                }});
        InitializeTimerButton();
    }
    // The slide-in has ended.
    void OnEndLoading()
    {
        if (isResultPending) {
            isResultPending = false;
            GoToResult();
            return;
        }
        StartQuestionAnswerTime();
    }

    // ---- buttons
    void OnClickChoiceButton(int index)
    {
        currentSelectIndex = index;
        if (index < 0 || index >= condition->choicedStringList.Count())
            return;
        CheckSelect(condition->choicedStringList[index]);
    }
    void OnClickWatchAnswer()
    {
        if (CurrentState() == State::WatchedAnswer) {
            if (!inputLock.Decide())
                return;
            NextAfterAnswer();
            return;
        }
        OnAnswerButton();
    }
    void SetAnswerScentence()
    {
        condition->currentSentence = AnswerScentence();
        ShowAnswerScentence();
    }
    void OnClickTimerButton()
    {
        if (!IsAnswerOpen(CurrentState()) || inputLock.IsDecided() ||
            !CanAfford(Const::TimerStopUseCoin)) {
            InitializeTimerButton();
            return;
        }
        if (UserDataManager::Instance().UseCoin(Const::TimerStopUseCoin))
            answerTimerScript.resetQuestionAnswerTime();
        InitializeTimerButton();
    }
    void OnClickFinishButton()
    {
        ConfirmPopupWindow* popup = OverlayUIManager::Instance().F().Popup().OpenConfirm(
            u"確認", u"問題を終了してメニューへ\n戻ります。よろしいですか？", true, true);
        questionEndConfirmPopup = popup;
        if (popup)
            popup->OnOkEvent.Add(*this, [this] { ReturnToMenu(); });
    }
    void GameTimerStartOrStop(bool isStart)
    {
        if (isStart)
            answerTimerScript.resumeQuestionAnswerTime();
        else
            answerTimerScript.stopQuestionAnswerTime();
    }
    void StartQuestionAnswerTime()
    {
        if (IsAnswerOpen(CurrentState()) && !inputLock.IsDecided())
            answerTimerScript.startQuestionAnswerTime();
    }
    void StopAnswerTimer() { answerTimerScript.stopQuestionAnswerTime(); }

protected:
    // ---- what a quiz adds
    // Gets the quiz's services and data lists that do not depend on the stage.
    virtual void InitializeQuiz() {}
    // Draws the current question and the choice captions.
    virtual void SettingQuestionData() = 0;
    // Shows the freshly set-up question's sentence (and picture) with its underline.
    virtual void ShowQuestion() = 0;
    // Puts back the saved sentence and underline after SettingQuestionView on resume.
    virtual void ResumeView() = 0;
    // The tapped caption, before it is judged.
    virtual void OnChoiceTapped(const std::u16string& /*caption*/) {}
    // The sentence after a right tap, and after a wrong one.
    virtual void ShowRightSentence() = 0;
    virtual void ShowWrongSentence() {}
    // The sentence with the answer written in, and its display (the play state holds it already).
    virtual std::u16string AnswerScentence() = 0;
    virtual void ShowAnswerScentence() = 0;
    virtual void SaveCondition() = 0;
    virtual void DeleteCondition() = 0;
    virtual void DeleteContinueCondition() = 0;

    // ---- the road after a miss (the miss-driven rule by default)
    // The states in which the question takes answers (the timer runs, the refill can be bought).
    virtual bool IsAnswerOpen(State state) const { return state == State::AnswerEntry; }
    // The buttons of the current question.
    virtual int ActiveChoiceCount() const { return choiceNum(); }
    // A wrong tap on an open question: the cross, then halving or, after a first miss, the answer.
    virtual void OnWrongChoice()
    {
        if (!inputLock.Decide())
            return;
        ShowWrongSentence();
        StartJudgement(IncorrectAnswerRoutine());
    }
    // The watch-answer button before the answer is shown.
    virtual void OnAnswerButton()
    {
        WatchAnswer();
        ShowWatchedAnswer();
    }
    // The answer timer ran out.
    virtual void OnTimeOver() { OnClickWatchAnswer(); }
    virtual void SetWatchAnswerButton() { SetWatchAnswerCaption(CurrentState() == State::WatchedAnswer); }

    // The question state, whatever the play state names it.
    State& CurrentState() const
    {
        if constexpr (requires { condition->currentGameState; })
            return condition->currentGameState;
        else
            return condition->currentState;
    }

    void SettingQuestionView()
    {
        ShowQuestion();
        SetChoiceCaptions(condition->choicedStringList);
        UpdateChoicesButtonDisable(condition->choiceButtonDisableIndexList);
        answerTimerScript.setKanjiGameAnswerLimitTime(TimeLimit());
        answerTimerScript.answerTimerStartInit();
        answerTimerScript.answerTimeGaugeUpdate();
    }
    void SetTitle()
    {
        if (titleText)
            titleText->SetText(
                GameName() + TextFormat::Format(u"{0}-{1}", condition->currentStageNo, condition->questioningCount));
    }
    void InitializeTimerButton()
    {
        SetTimerButton(CanAfford(Const::TimerStopUseCoin) && IsAnswerOpen(CurrentState()) &&
            !inputLock.IsDecided());
    }
    void StopTimer()
    {
        if (timerResetButton)
            timerResetButton->SetInteractable(false);
        answerTimerScript.stopQuestionAnswerTime();
    }
    int GetBonusRate() const
    {
        switch (answerTimerScript.TimerDispNo()) {
        case 0: return 2;
        case 1: return 1;
        default: return 0;
        }
    }

    void Update() override
    {
        if (!condition || !answerTimerScript.IsAnswerTimerStarted())
            return;
        if (answerTimerScript.questionAnswerTimerFunc(engine::Time::deltaTime())) {
            GameLog::Log(u"制限時間終了");
            PlaySE("se_pass");
            OnTimeOver();
        }
        condition->questionPassTime = answerTimerScript.AnswerPassTime();
        answerTimerScript.answerTimeGaugeUpdate();
    }

    void OnAppPause(bool paused) override
    {
        if (!condition)
            return;
        if (paused) {
            GameLog::Log(u"Pause!!!");
            SaveCondition();
        } else {
            GameLog::Log(u"Resume!!!");
            DeleteCondition();
        }
    }

    // The answer shown, in the play state: only the right button stays, the question counts as not
    // answered and its time is added.
    void WatchAnswer()
    {
        condition->SetDisableIndexForWatchAnswer(ActiveChoiceCount());
        CurrentState() = State::WatchedAnswer;
        condition->WatchedAnswer();
        if constexpr (requires { condition->currentSentence; })
            condition->currentSentence = AnswerScentence();
    }
    void ShowWatchedAnswer()
    {
        ShowAnswerScentence();
        UpdateChoicesButtonDisable(condition->choiceButtonDisableIndexList);
        SetWatchAnswerButton();
        StopTimer();
        SetTimerButton(false);
        inputLock.Open();
    }
    void NextAfterAnswer()
    {
        condition->AddQuestionAnswerList();
        NextSettingQuestion();
    }
    void StartJudgement(engine::Routine routine)
    {
        StopRoutine(answerRoutine);
        answerRoutine = StartRoutine(std::move(routine));
    }
    // The question is answered right: points and bonus, the circle (or the triangle after a miss) for
    // a second, then the next question.
    void JudgeRight()
    {
        if (!inputLock.Decide())
            return;
        StopTimer();
        ShowRightSentence();
        StartJudgement(RightAnswerRoutine());
    }

private:
    void CheckSelect(const std::u16string& caption)
    {
        OnChoiceTapped(caption);
        if (CurrentState() == State::WatchedAnswer) {
            OnClickWatchAnswer();
            return;
        }
        if (!IsAnswerOpen(CurrentState()) || inputLock.IsDecided())
            return;
        if (currentSelectIndex != condition->rightAnswerChoiceIndex) {
            OnWrongChoice();
            return;
        }
        JudgeRight();
    }

    engine::Routine RightAnswerRoutine()
    {
        StopTimer();
        const int rate = GetBonusRate();
        condition->RightedAnswer(rate);
        ShowRightJudgement(condition->currentUseHint, condition->GetBonusScore(rate));
        co_await engine::Wait::Seconds(JudgeSeconds);
        ShowJudgement(false);
        NextAfterAnswer();
    }

    // The miss is recorded when it is judged; the screen follows after the cross has been shown.
    engine::Routine IncorrectAnswerRoutine()
    {
        StopTimer();
        ShowJudgement(true);
        SetActiveChoiceButtonBatsu(currentSelectIndex, true);
        PlaySE("se_mistake");
        const bool secondMiss = condition->currentUseHint;
        if (secondMiss) {
            WatchAnswer();
        } else {
            condition->UseHint();
            ReduceDummyChoice(false);
        }
        co_await engine::Wait::Seconds(JudgeSeconds);
        SetActiveChoiceButtonBatsu(currentSelectIndex, false);
        ShowJudgement(false);
        if (secondMiss) {
            ShowWatchedAnswer();
        } else {
            UpdateChoicesButtonDisable(condition->choiceButtonDisableIndexList);
            inputLock.Open();
            InitializeTimerButton();
            answerTimerScript.resumeQuestionAnswerTime();
        }
        SetWatchAnswerButton();
    }

    // Halving after the first miss: the tapped button and random wrong ones are disabled until at most
    // half of the buttons are left (isAll: every wrong one).
    void ReduceDummyChoice(bool isAll)
    {
        const int n = choiceNum();
        List<std::int32_t>& disabled = condition->choiceButtonDisableIndexList;
        if (isAll) {
            for (int i = 0; i < n; ++i)
                if (i != condition->rightAnswerChoiceIndex && !disabled.Contains(i))
                    disabled.Add(i);
            return;
        }
        List<int> omit;
        omit.Add(condition->rightAnswerChoiceIndex);
        if (currentSelectIndex != condition->rightAnswerChoiceIndex && !disabled.Contains(currentSelectIndex)) {
            disabled.Add(currentSelectIndex);
            omit.Add(currentSelectIndex);
        }
        for (int i : disabled)
            if (!omit.Contains(i))
                omit.Add(i);
        for (int step = 0; step < n && n - disabled.Count() > n / 2 && omit.Count() < n; ++step) {
            const int index = BoundedDraw::Value(0, n, omit, "choice buttons");
            disabled.Add(index);
            omit.Add(index);
        }
    }

    bool IsStageOver() const { return condition->questioningCount >= condition->questionMaxCount; }
    void NextSettingQuestion()
    {
        if (IsStageOver()) {
            GoToResult();
            return;
        }
        SettingQuestion();
        StartQuestionAnswerTime();
    }

    void GoToResult()
    {
        if (condition->IsPerfectStage())
            condition->RecordAddBonusScore(PerfectStageBonus);
        condition->SetFinishQuestionAnswerRecord();
        ApplicationMemoryStorageManager& memory = ApplicationMemoryStorageManager::Instance();
        memory.Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, GameType());
        memory.Save(ConditionKey(), condition);
        SceneTransitionManager::Instance().LoadAsyncAdditive(
            Scene::KanjiGameResult, SceneTransitionManager::TransitionType::Type::Right);
    }

    void ReturnToMenu()
    {
        DeleteContinueCondition();
        SceneTransitionManager::Instance().LoadAsyncAdditive(
            Scene::KanjiGameTopMenu, SceneTransitionManager::TransitionType::Type::Left);
        AnalyticsUtility::ReportLevelQuitForKanjiGame(static_cast<int>(GameScene()), static_cast<int>(GameType()),
            condition->currentStageNo, condition->questioningCount, -1);
    }

    engine::RoutineHandle answerRoutine;
    bool isResultPending = false;
};

} // namespace game
