#pragma once
// The memory question's display phase: a row of kanji drawn from the pool, shown against the answer
// timer; the limit or either shared button moves on to the question screen, exactly once.
#include "Controllers/Commons/GameTimerGauge.h"
#include "Framework/CustomBehaviour.h"
#include "Framework/List.h"

#include <memory>
#include <vector>

namespace game {

class DictationQuestionCondition;
class RememberFirstViewQuestionCellController;

class RememberFirstViewController final : public CustomBehaviour {
public:
    static constexpr float DefaultTimeLimit = 180;

    GameTimerGauge answerTimerScript;
    std::vector<engine::Ref<RememberFirstViewQuestionCellController>> cells;
    float timeLimit = DefaultTimeLimit;

    void Initialize(std::shared_ptr<DictationQuestionCondition> playState);
    void SettingQuestion();
    // Hands the play state to the question screen; a second call (the timer and a press in the same
    // moment) does nothing.
    void GoToNextScene();
    void ClickRightButton() { GoToNextScene(); }
    void ClickBottomButton() { GoToNextScene(); }
    void StartQuestionAnswerTime() { answerTimerScript.startQuestionAnswerTime(); }
    void GameTimerStartOrStop(bool isStart);

    float QuestionPassTime() const { return questionPassTime; }
    bool HasMovedOn() const { return hasMovedOn; }

protected:
    void Update() override;

private:
    std::shared_ptr<DictationQuestionCondition> condition;
    float questionPassTime = 0;
    bool hasMovedOn = false;
};

} // namespace game
