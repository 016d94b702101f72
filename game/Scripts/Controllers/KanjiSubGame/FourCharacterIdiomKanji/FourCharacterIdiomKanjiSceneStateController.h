#pragma once
// The scene controller of the idiom fill-in game (scene 413): lets the screen load its play state,
// opens the how-to page after the slide-in, and leaves for the sub-game menu after a confirmation.
#include "Controllers/Commons/SceneStateController.h"
#include "Core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class FourCharacterIdiomKanjiQuestionViewController;
class SceneOperatingInstructionController;

class FourCharacterIdiomKanjiSceneStateController final : public SceneStateController {
public:
    engine::Ref<SceneOperatingInstructionController> sceneOperatingInstructionController;
    engine::Ref<FourCharacterIdiomKanjiQuestionViewController> questionViewController;
    engine::Ref<engine::Text> leftButtonText;
    bool isQuestionStarted = false;

    void OnClickReturnButton();

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override { isQuestionStarted = false; }
    void OnEndLoading() override;
};

} // namespace game
