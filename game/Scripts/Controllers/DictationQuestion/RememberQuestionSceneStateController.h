#pragma once
// Scene 7, the memory question of the total test: the display phase before the questions, the recall
// phase after them. Owns the two shared buttons and the finish button.
#include "Controllers/Commons/SceneStateController.h"
#include "Core/Ref.h"
#include "Views/Buttons/PressGuard.h"

#include <cstdint>
#include <memory>

namespace engine {
class Text;
}

namespace game {

class DictationQuestionCondition;
class RememberAnswerEntryViewController;
class RememberFirstViewController;
class SceneOperatingInstructionController;

class RememberQuestionSceneStateController final : public SceneStateController {
public:
    enum class RememberState : std::int32_t { FirstView = 0, AnswerEntryView = 1 };

    engine::Ref<SceneOperatingInstructionController> sceneOperatingInstructionController;
    engine::Ref<RememberFirstViewController> firstView;
    engine::Ref<RememberAnswerEntryViewController> answerEntryView;
    engine::Ref<engine::Text> rightButtonText;
    engine::Ref<engine::Text> bottomButtonText;

    void InitializeCommonView();
    void SetRightButton();
    void SetBottomButton();
    void OnClickRightButton();
    void OnClickBottomButton();
    void OnCkickFinishButton();
    void ReturnMenu();

    RememberState State() const { return rememberState; }
    const std::shared_ptr<DictationQuestionCondition>& Condition() const { return condition; }

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override {}
    void OnEndLoading() override;

private:
    std::shared_ptr<DictationQuestionCondition> condition;
    RememberState rememberState = RememberState::FirstView;
    PressGuard rightButtonGuard;
};

} // namespace game
