#pragma once
// Loads the question screen: takes what the previous scene left in the memory store (mode, play
// state, resume flag, category, maxima, a question to check) and sets up the first question.
#include "Commons/Enums.h"
#include "Controllers/Commons/SceneStateController.h"
#include "Core/Ref.h"

namespace game {

class SceneOperatingInstructionController;
class WriteQuestionUIController;

class WriteQuestionSceneStateController : public SceneStateController {
public:
    static constexpr int ReviewQuestionMaxCount = 5;

    engine::Ref<SceneOperatingInstructionController> sceneOperatingInstructionController; // may be absent
    engine::Ref<WriteQuestionUIController> writeQuestionUI;
    Enums::Category category {};

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override {}
    void OnEndLoading() override;

private:
    void LoadQuestions(bool resume);
    void OpenHowToPage();

    bool resumed = false;
};

} // namespace game
