#pragma once
// The scene controller of the cross-kanji puzzle (scene 410): takes the developer browse flag, lets the
// view set the stage up, opens the how-to page once the slide-in has ended, and leads back to the
// sub-game menu (after the confirmation) or, in browse mode, to the developer menu.
#include "Controllers/Commons/SceneStateController.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/KanjiSubGame/CrossKanji/CrossKanjiQuestionViewController.h"
#include "Core/Ref.h"
#include "UI/Text.h"

namespace game {

class CrossKanjiQuestionSceneStateController final : public SceneStateController {
public:
    engine::Ref<SceneOperatingInstructionController> sceneOperatingInstructionController;
    engine::Ref<CrossKanjiQuestionViewController> crossQuestionViewController;
    engine::Ref<engine::Text> leftButtonText;
    engine::Ref<engine::Text> rightButtonText;
    bool isDebugDispModeOn = false;

    void OnClickReturnButton();

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override {}
    void OnEndLoading() override;
};

} // namespace game
