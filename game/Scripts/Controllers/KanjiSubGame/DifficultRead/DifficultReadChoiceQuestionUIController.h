#pragma once
// The difficult-reading kana-choice game on the dictation question screen: the reading is tapped kana
// by kana on ten chips against an answer timer. A wrong chip costs half the question's points and
// thins the chips to one dummy; a second wrong chip, or the end of the time, shows the answer.
#include "Controllers/Commons/GameTimerGauge.h"
#include "Controllers/KanjiSubGame/DifficultRead/DifficultReadScreen.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadChoiceQuestionCondition.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

class DifficultReadChoiceQuestionUIController
    : public DifficultReadScreen<DifficultReadChoiceQuestionCondition,
          SceneTransitionManager::Scenes::Type::DifficultReadChoiceQuestion> {
public:
    static constexpr float WrongChipSeconds = 1.0f;

    // The game's name on the title bar: 難読駅名-選択, 難読漢字-選択, いろんな漢字-選択.
    static std::u16string GameName(Enums::KanjiGameType type);

    GameTimerGauge answerTimerScript;
    engine::Ref<engine::Button> timerResetButton;
    engine::Ref<engine::Text> timerButtonCoinText;
    std::vector<engine::Ref<engine::Button>> choiceButtons;
    std::vector<engine::Ref<engine::Text>> choiceButtonTexts;
    std::vector<engine::Ref<engine::GameObject>> choiceCrossMarks;
    engine::Ref<engine::GameObject> passButtonObject;

    void Initialize(Enums::KanjiGameType type, std::shared_ptr<DifficultReadChoiceQuestionCondition> state) override;
    void ResumeCondition(std::shared_ptr<DifficultReadChoiceQuestionCondition> saved);
    void OnEndLoading() override;

    // Bound to the chips, behind the answer gate.
    void OnClickChoiceButton(int index);
    void OnClickTimerButton();
    void OnClickAnswerButton();
    // Resumes (true) or stops (false) the answer timer.
    void GameTimerStartOrStop(bool isStart);
    bool IsChipEnabled(int index) const;

    void SettingQuestion() override;
    void SettingQuestionIndex() override;
    void SetTitle() override { SetTitleAfter(GameName(kanjiGameType)); }
    bool NextSettingQuestion() override;
    void addQuestionAnswerList() override;
    void ConditionWatchedAnswer() override;

protected:
    void Update() override;
    const Key& PlayStateKey() const override { return Keys::DifficultRead::CHOICE_QUESTION_CONDITION; }

private:
    void ShowChips();
    void DisableChip(int index);
    void RefreshTimerResetButton();
    void OnWrongChip(int index);
    // The reading characters still to enter plus one dummy stay; the other dummies go.
    void RemoveDummies(int tapped);
    bool IsAnswerChip(int index) const;
};

} // namespace game
