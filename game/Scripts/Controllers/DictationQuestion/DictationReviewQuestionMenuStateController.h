/*
 * Declares the menu whose loading and button taps share one question service. LoadRoutine has to
 * set that service before SetView or a test button handler runs, as both use it directly.
 */
#pragma once
// Scene 11, the review menu: the sizes of the two review lists, the review tests and the lists.
#include "Controllers/Commons/SceneStateController.h"
#include "Core/Ref.h"

#include <memory>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class ReadWriteQuestionService;
class SceneOperatingInstructionController;
class SimplePopupWindow;

class DictationReviewQuestionMenuStateController final : public SceneStateController {
public:
    engine::Ref<SceneOperatingInstructionController> sceneOperatingInstructionController;
    engine::Ref<engine::Text> readCountText;
    engine::Ref<engine::Text> writeCountText;
    engine::Ref<engine::Button> reviewReadQuestionButton;
    engine::Ref<engine::Button> reviewWriteQuestionButton;
    engine::Ref<engine::Button> reviewReadListButton;
    engine::Ref<engine::Button> reviewWriteListButton;

    void SetView();
    void OnClickReadQuestionButton();
    void OnClickWriteQuestionButton();
    void OnClickReadListButton();
    void OnClickWriteListButton();
    void OnClickReturnButton();
    // Hides the base class method of the same name, calls it and keeps the popup it returns.
    void OpenNetworkCheckPopup();

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override {}
    void OnEndLoading() override;

private:
    // Guards the four start buttons, but not the return button.
    bool NetworkAllows();

    std::shared_ptr<ReadWriteQuestionService> rwQuestionService;
    // Holds the popup from the latest failed check; a further failure replaces it.
    engine::Ref<SimplePopupWindow> networkCheckPopup;
};

} // namespace game
