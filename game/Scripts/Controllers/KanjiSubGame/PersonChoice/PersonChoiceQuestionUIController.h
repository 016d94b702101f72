#pragma once
// The person choice games (prime ministers, grand champions, shoguns) on the dictation question
// screen: a sentence about a person with the name left blank, answered by one of 4 or 6 name buttons
// against a 20-second timer. A wrong name costs half the question's points and thins the buttons to
// half; a second wrong name, or the end of the time, shows the answer.
#include "Controllers/Commons/GameTimerGauge.h"
#include "Controllers/DictationQuestion/WriteQuestionUIController.h"
#include "Controllers/KanjiSubGame/Common/QuestionInputLock.h"
#include "Managers/Storage/Keys.h"
#include "Models/KanjiSubGame/PersonChoice/PersonChoiceQuestionCondition.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

class PersonQuestionTransactionService;

class PersonChoiceQuestionUIController : public WriteQuestionUIController {
public:
    static constexpr float WrongChoiceSeconds = 1.0f;

    GameTimerGauge answerTimerScript;
    engine::Ref<engine::Button> timerResetButton;
    engine::Ref<engine::Text> timerButtonCoinText;
    std::vector<engine::Ref<engine::Button>> choiceButtons;
    std::vector<engine::Ref<engine::Text>> choiceButtonTexts;
    std::vector<engine::Ref<engine::GameObject>> choiceCrossMarks;
    engine::Ref<engine::GameObject> passButtonObject;

    // The title bar's name: 歴代内閣総理大臣, 歴代横綱, 征夷大将軍.
    static std::u16string GameName(Enums::KanjiGameType type);

    const std::shared_ptr<PersonChoiceQuestionCondition>& PlayState() const { return playState; }
    Enums::KanjiGameType GameType() const { return kanjiGameType; }
    // The game's how-to page among the scene's pages: prime ministers, yokozuna, shoguns.
    int HowToPageIndex() const
    {
        switch (kanjiGameType) {
        case Enums::KanjiGameType::YokodunaChoice: return 1;
        case Enums::KanjiGameType::ShogunChoice: return 2;
        default: return 0;
        }
    }
    const QuestionInputLock& InputLock() const { return inputLock; }
    bool IsButtonEnabled(int index) const;

    std::shared_ptr<PersonChoiceQuestionCondition> NewPlayState() const;
    void InitializeLoaded(std::shared_ptr<PersonChoiceQuestionCondition> state);
    void Initialize(Enums::KanjiGameType type, std::shared_ptr<PersonChoiceQuestionCondition> state);
    void SetResultStartInit() { playState->SetResultStartInit(kanjiGameType); }
    void ResumeCondition(std::shared_ptr<PersonChoiceQuestionCondition> saved);
    void OnEndLoading();

    // Bound to the scene's buttons, behind the answer gate.
    void OnClickChoiceButton(int index);
    void OnClickTimerButton();
    void OnClickAnswerButton();
    void GameTimerStartOrStop(bool isStart);

    State currenState() const override { return playState->currentState; }
    void SetCurrenState(State value) override;
    std::u16string currentSentence() const override { return playState->currentSentence; }
    void SetCurrentSentence(std::u16string value) override { playState->currentSentence = std::move(value); }
    std::u16string currentAnswer() const override { return playState->currentAnswer; }
    void SetCurrentAnswer(std::u16string value) override { playState->currentAnswer = std::move(value); }
    int currentAnswerIndex() const override { return 0; }
    void SetCurrentAnswerIndex(int) override {}
    List<std::shared_ptr<WriteQuestionAnswer>>& writeQuestionAnswers() override { return playState->questionAnswers; }
    bool currentUseHint() const override { return playState->currentUseHint; }
    void SetCurrentUseHint(bool value) override { playState->currentUseHint = value; }

    void LoadQuestion() override;
    void SettingQuestion() override;
    void SettingQuestionIndex() override;
    void SetTitle() override;
    void SetBg() override {}
    void SetDescription() override;
    void ConditionRightedAnswer(float answerTime) override { playState->RightedAnswer(answerTime); }
    bool NextSettingQuestion() override;
    void addQuestionAnswerList() override { playState->AddQuestionAnswerList(currentWriteQuestion); }
    void ConditionWatchedAnswer() override;
    void ConditionUsePass() override {}
    void ReturnMenu() override;
    void ReturnTo(SceneTransitionManager::Scenes::Type prevSceneType) override;
    void GoToResult() override;
    void OnAppPause(bool pause) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowButtons();
    void DisableButton(int index);
    void ShowSentenceWithAnswerArea(const std::u16string& name, const std::u16string& shown);
    void OnWrongChoice(int index);
    // Disables random buttons other than the right one until half of the stage's stay enabled.
    void ThinButtons();
    void RefreshTimerResetButton();
    bool IsQuestionOpen() const;
    void StartStageTimer(float passTime);
    void FinishJudgedQuestion();
    void HandOverToResult();
    int AnswerSelectionNum() const;

    std::shared_ptr<PersonChoiceQuestionCondition> playState;
    std::shared_ptr<PersonQuestionTransactionService> pqTransactionService;
    QuestionInputLock inputLock;
    int currentSelectIndex = -1;
};

} // namespace game
