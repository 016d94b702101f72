#pragma once
// What every sub-game on the dictation question screen puts into the screen's hooks alike: the
// per-question state redirected into the game's play state, the answer gate that follows the screen
// state, the resume of a question saved while judged, the hand-over to the result screen and the
// suspend file while the app is paused. A game adds its question list, its side (read or write) and
// its transaction service.
#include "Controllers/DictationQuestion/WriteQuestionUIController.h"
#include "Controllers/KanjiSubGame/Common/QuestionInputLock.h"
#include "Controllers/KanjiSubGame/Common/ResumePastJudgement.h"
#include "Framework/GameLog.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"

#include <memory>
#include <utility>

namespace game {

template <class PlayStateT, SceneTransitionManager::Scenes::Type GameScene>
class QuestionScreenGame : public WriteQuestionUIController {
public:
    using Scenes = SceneTransitionManager::Scenes;
    static constexpr Scenes::Type Scene = GameScene;

    const std::shared_ptr<PlayStateT>& PlayState() const { return playState; }
    Enums::KanjiGameType GameType() const { return kanjiGameType; }
    const QuestionInputLock& InputLock() const { return inputLock; }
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
    bool currentUseHint() const override { return playState->currentUseHint; }
    void SetCurrentUseHint(bool value) override { playState->currentUseHint = value; }

    void SetBg() override {}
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
    void ReturnTo(Scenes::Type prevSceneType) override
    {
        SceneTransitionManager::Instance().LoadAsyncAdditive(prevSceneType, Left);
    }
    void OnAppPause(bool pause) override
    {
        if (!gameInitialized)
            return;
        if (pause) {
            GameLog::Log(u"Pause!!!");
            SaveSuspend();
            savedOnPause = true;
        } else {
            GameLog::Log(u"Resume!!!");
            if (std::exchange(savedOnPause, false))
                DeleteSuspend();
        }
    }

protected:
    static constexpr auto Left = SceneTransitionManager::TransitionType::Type::Left;

    void Awake() override
    {
        WriteQuestionUIController::Awake();
        playState = std::make_shared<PlayStateT>();
    }

    // After the saved question is shown again: a closed stage only hands over; a question saved while
    // judged is finished and the next one (or the result) follows; an open one takes answers again.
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

    // Records what a judged question had not recorded yet, once.
    virtual void FinishJudgedQuestion() = 0;

    void HandOverToResult()
    {
        auto& memory = ApplicationMemoryStorageManager::Instance();
        memory.Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, kanjiGameType);
        memory.Save(PlayStateKey(), playState);
        SceneTransitionManager::Instance().LoadAsyncAdditive(
            Scenes::Type::KanjiGameResult, SceneTransitionManager::TransitionType::Type::Right);
    }

    virtual const Key& PlayStateKey() const = 0;
    // The game's suspend file, stamped with the active scene.
    virtual void SaveSuspend() = 0;
    virtual void DeleteSuspend() = 0;

    std::shared_ptr<PlayStateT> playState;
    QuestionInputLock inputLock;
    bool gameInitialized = false;
};

} // namespace game
