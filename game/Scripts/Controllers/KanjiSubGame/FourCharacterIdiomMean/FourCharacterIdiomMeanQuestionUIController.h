#pragma once
// The idiom-from-meaning quiz (scene 414): the meaning of a four-character idiom, and six or eight
// idiom buttons to find it among. One button under the choices steps through three states: it
// halves the choices ("三択" or "四択"; a first wrong tap does the same), then shows the answer
// ("答え"; so do a second wrong tap and the time-out), then moves on ("パス"). Thirty stages of five
// questions; the stage fixes the idiom level, the number of choices and the time.
//
// A right tap is scored the moment it is judged and closes the input lock for the one-second
// display, so a suspend during that second resumes past the question.
#include "Commons/Enums.h"
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizView.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Key.h"
#include "Models/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanQuestionCondition.h"
#include "Models/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanStageData.h"
#include "Routines/RoutineHandle.h"

#include <memory>
#include <string>

namespace game {

class FourCharacterIdiomMeanQuestionTransactionService;

class FourCharacterIdiomMeanQuestionUIController final : public ChoiceQuizView {
public:
    using Condition = FourCharacterIdiomMeanQuestionCondition;
    using GameState = FourCharacterIdiomMeanGameState;
    using Scene = SceneTransitionManager::Scenes::Type;

    static constexpr int PerfectStageBonus = 100;
    // The smallest size the meaning shrinks to when it would overflow its panel.
    static constexpr int MinimumMeaningFontSize = 20;

    std::shared_ptr<Condition> condition;
    List<std::shared_ptr<FourCharacterIdiom>> fourCharacterIdiomList;

    const Key& ConditionKey() const;

    // ---- loading (the scene controller's steps)
    void Initialize(std::shared_ptr<Condition> value);
    // The idiom list, read anew.
    void LoadQuestion();
    void SetResultStartInit();
    void SettingQuestion();
    // The IS_RESUME path: the saved question as it was, or, when it was saved during its right-answer
    // display, on to the next question (or the result once the slide-in has ended).
    void ResumeCondition(std::shared_ptr<Condition> saved);
    // The slide-in has ended.
    void OnEndLoading();
    void StopAnswerTimer() { GameTimerStartOrStop(false); }

    // ---- buttons
    void OnClickChoiceButton(int index);
    void OnClickChoicesHalfOrWatchAnswer();
    void OnClickTimerButton();
    void OnClickFinishButton();

    const FourCharacterIdiomMeanStage& stageData() const;
    int choiceCount() const { return stageData().ChoiceNum(); }
    int GetBonusRate() const;
    void SetEnableTimerButton(bool isEnable);
    void GameTimerStartOrStop(bool isStart);

protected:
    void Update() override;
    void OnAppPause(bool paused) override;

private:
    GameState& State() const { return condition->currentGameState; }
    void SettingQuestionView();
    // The meaning, shrunk until it fits its panel.
    void ShowMeaning(const std::u16string& meaning);
    void SetTitle();
    void SetChoicesHalfOrWatchAnswerButton();
    void InitializeTimerButton();
    void StartQuestionAnswerTime();

    void HalveChoices(int selectIndex);
    void ShowAnswer();
    void Pass();
    void RightAnswer();
    engine::Routine RightAnswerRoutine(int bonus);
    void NextSettingQuestion();
    bool IsStageOver() const { return condition->questioningCount >= condition->questionMaxCount; }
    // Closes the stage in its record, then hands over to the result screen.
    void GoToResult();
    void HandOverToResult();
    void ReturnToMenu();

    std::shared_ptr<FourCharacterIdiomMeanQuestionTransactionService> transactionService;
    engine::RoutineHandle answerRoutine;
    // The meaning's size as laid out, before any shrinking.
    int meaningFontSize = 0;
    // Resumed past the stage's last question, or after it ended: the result follows the slide-in.
    enum class PendingResult { None, Close, HandOver } pendingResult = PendingResult::None;
};

} // namespace game
