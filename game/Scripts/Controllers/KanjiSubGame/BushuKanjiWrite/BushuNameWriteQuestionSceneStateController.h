#pragma once
// The scene controller of writing kanji from a radical (scene 450): loads the view, opens the how-to
// page once the slide has ended, and asks before leaving for the menu.
#include "Controllers/Commons/SceneStateController.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/KanjiSubGame/BushuKanjiWrite/BushuNameWriteQuestionViewController.h"
#include "Core/Ref.h"

namespace game {

class BushuNameWriteQuestionSceneStateController final : public SceneStateController {
public:
    engine::Ref<SceneOperatingInstructionController> sceneOperatingInstructionController;
    engine::Ref<BushuNameWriteQuestionViewController> questionViewController;
    bool isQuestionStarted = false;

    // The finish button: a confirmation, then the level-quit event and the slide to the menu.
    void OnClickReturnButton();

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override { isQuestionStarted = false; }
    void OnEndLoading() override;
};

} // namespace game
