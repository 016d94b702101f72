#pragma once
// Scene 411, the odd-one-out puzzle: the view loads the stage handed in, and its timer starts once the
// slide-in has ended.
#include "Controllers/Commons/SceneStateController.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionViewController.h"
#include "Core/Ref.h"

namespace game {

class MismatchKanjiQuestionSceneStateController final : public SceneStateController {
public:
    engine::Ref<MismatchKanjiQuestionViewController> questionViewController;
    engine::Ref<SceneOperatingInstructionController> sceneOperatingInstructionController;
    bool isQuestionStarted = false;

    void OnClickReturnButton() { questionViewController->OnClickReturnButton(); }

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override;
    void OnEndLoading() override;
};

} // namespace game
