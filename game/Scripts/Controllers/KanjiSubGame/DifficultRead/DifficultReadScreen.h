#pragma once
// What the two difficult-reading screens (writing and kana choice) put into the dictation question
// screen's hooks alike: the per-question state redirected into the game's play state, the question
// list of the game type, the answer gate that follows the screen state, the resume of a saved
// question, the hand-over to the result screen, leaving, and the suspend file.
#include "Controllers/DictationQuestion/WriteQuestionUIController.h"
#include "Controllers/KanjiSubGame/Common/QuestionInputLock.h"
#include "Controllers/KanjiSubGame/Common/ResumePastJudgement.h"
#include "Framework/GameLog.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadChoiceQuestionCondition.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadQuestionCondition.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadQuestionDraw.h"
#include "Services/KanjiSubGame/DifficultReadQuestionTransactionService.h"
#include "UI/Text.h"
#include "Utility/AnalyticsUtility.h"
#include "Views/UnderLineController.h"

#include <memory>
#include <utility>

namespace game {

template <class PlayStateT, SceneTransitionManager::Scenes::Type GameScene>
class DifficultReadScreen : public WriteQuestionUIController {
public:
    using Scenes = SceneTransitionManager::Scenes;
    static constexpr Scenes::Type Scene = GameScene;

    const std::shared_ptr<PlayStateT>& PlayState() const { return playState; }
    Enums::KanjiGameType GameType() const { return kanjiGameType; }
    const QuestionInputLock& InputLock() const { return inputLock; }
    void SetResultStartInit() { playState->SetResultStartInit(kanjiGameType, playState->readQuestionMaxCount); }
    // The transition into the scene has ended: the question's time starts now.
    virtual void OnEndLoading() { playState->InitializeStartTime(); }

    State currenState() const override { return playState->currenState; }
    void SetCurrenState(State value) override
    {
        playState->currenState = value;
        // The question takes answers only while it is open.
        if (value == State::AnswerEntry || value == State::WatchedAnswer)
            inputLock.Open();
        else if (value == State::JudgeView || value == State::GotoResult)
            (void)inputLock.Decide();
    }
    std::u16string currentSentence() const override { return playState->currentSentence; }
    void SetCurrentSentence(std::u16string value) override { playState->currentSentence = std::move(value); }
    std::u16string currentAnswer() const override { return playState->currentAnswer; }
    void SetCurrentAnswer(std::u16string value) override { playState->currentAnswer = std::move(value); }
    int currentAnswerIndex() const override { return playState->currentAnswerIndex; }
    void SetCurrentAnswerIndex(int value) override { playState->currentAnswerIndex = value; }
    List<std::shared_ptr<ReadQuestionAnswer>>& readQuestionAnswers() override { return playState->readQuestionAnswers; }
    bool currentUseHint() const override { return playState->currentUseHint; }
    void SetCurrentUseHint(bool value) override { playState->currentUseHint = value; }

    void LoadQuestion() override
    {
        readQuestionList = drTransactionService->LoadReadQuestion(kanjiGameType);
        playState->readQuestionMaxCount = PlayStateT::QuestionsPerStage;
    }
    void SetBg() override {}
    void SetDescription() override
    {
        if (questionDescriptionText && currentReadQuestion)
            questionDescriptionText->SetText(currentReadQuestion->Description());
    }
    void ConditionRightedAnswer(float answerTime) override { playState->RightedAnswer(answerTime); }
    void ConditionWatchedAnswer() override { playState->WatchedAnswer(); }
    void ConditionUsePass() override { playState->UsePass(); }

    void GoToResult() override
    {
        SetCurrenState(State::GotoResult);
        playState->FinishStage();
        GameLog::Log(u"SetFinishQuestionAnswerRecord:resultRecordData.ClearStageNo={0}",
            playState->resultRecordData().ClearStageNo());
        HandOverToResult();
    }
    void ReturnMenu() override
    {
        drTransactionService->DeleteContinueCondition(kanjiGameType);
        SceneTransitionManager::Instance().LoadAsyncAdditive(Scenes::Type::KanjiGameTopMenu, Left);
        AnalyticsUtility::ReportLevelQuitForKanjiGame(static_cast<int>(Scene), static_cast<int>(kanjiGameType),
            playState->currentStageNo, playState->TotalQuestionCount(), -1);
    }
    void ReturnTo(Scenes::Type prevSceneType) override
    {
        SceneTransitionManager::Instance().LoadAsyncAdditive(prevSceneType, Left);
    }
    void OnAppPause(bool pause) override
    {
        if (!drTransactionService)
            return;
        if (pause) {
            GameLog::Log(u"Pause!!!");
            drTransactionService->SaveCondition(kanjiGameType, playState);
            savedOnPause = true;
        } else {
            GameLog::Log(u"Resume!!!");
            if (std::exchange(savedOnPause, false))
                drTransactionService->DeleteCondition(kanjiGameType);
        }
    }

protected:
    static constexpr auto Left = SceneTransitionManager::TransitionType::Type::Left;

    void Awake() override
    {
        WriteQuestionUIController::Awake();
        playState = std::make_shared<PlayStateT>();
    }

    void InitializeGame(Enums::KanjiGameType type, std::shared_ptr<PlayStateT> state)
    {
        kanjiGameType = type;
        playState = std::move(state);
        mode = Mode::KanjiReadQuestion;
        drTransactionService = ApplicationComponentManager::Instance().Get<DifficultReadQuestionTransactionService>();
    }

    void SetTitleAfter(const std::u16string& gameName)
    {
        if (titleText)
            titleText->SetText(
                gameName + TextFormat::Format(u"{0}-{1}", playState->currentStageNo, playState->readQuestioningCount));
    }

    // Shows the saved question with its saved answer, sentence and state, and returns that state.
    State RestoreSavedQuestion(std::shared_ptr<PlayStateT> saved)
    {
        playState = std::move(saved);
        LoadQuestion();
        const State state = ShowQuestionAsSaved(playState->currentIndex).state;
        if (questionUnderLine && playState->currentWatchAnswer && currentReadQuestion)
            questionUnderLine->Initialize(currentReadQuestion->KanjiChara());
        updateSentenceText();
        playState->InitializeStartTime();
        SetTitle();
        SetBg();
        SetDescription();
        SetWatchAnswerButton();
        return state;
    }

    // After RestoreSavedQuestion: a closed stage only hands over; a question saved while judged is
    // finished and the next one (or the result) follows; an open one takes answers again.
    void ResumeFrom(State state)
    {
        if (state == State::GotoResult) {
            HandOverToResult();
            return;
        }
        ResumePastJudgement::Resume(state == State::JudgeView, inputLock,
            {.reopenQuestion = [this, state] { SetCurrenState(state); },
                .finishQuestion = [this] { FinishJudgedQuestion(); },
                .nextQuestion = [this] { NextSettingQuestion(); }});
    }

    // Records what a judged question had not recorded yet, once. The time before the suspend is not
    // known: the question counts none.
    void FinishJudgedQuestion()
    {
        const int index = playState->currentIndex;
        if (!playState->answerHistoryList.Exists([index](const auto& entry) { return entry.index == index; }))
            playState->RightedAnswer(playState->startQuestionTime);
        if (readQuestionAnswers().Count() < playState->readQuestioningCount)
            addQuestionAnswerList();
    }

    void HandOverToResult()
    {
        auto& memory = ApplicationMemoryStorageManager::Instance();
        memory.Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, kanjiGameType);
        memory.Save(PlayStateKey(), playState);
        SceneTransitionManager::Instance().LoadAsyncAdditive(
            Scenes::Type::KanjiGameResult, SceneTransitionManager::TransitionType::Type::Right);
    }

    virtual const Key& PlayStateKey() const = 0;

    std::shared_ptr<PlayStateT> playState;
    std::shared_ptr<DifficultReadQuestionTransactionService> drTransactionService;
    QuestionInputLock inputLock;
};

} // namespace game
