#pragma once
// Scene 3, the settings: the screen's controls live in PlayerSettingUIController; this controller
// loads the scene, opens the how-to page on the first visit and slides back to the title.
#include "Controllers/Commons/SceneStateController.h"
#include "Core/Ref.h"

namespace game {

class CustomAreaLayout;
class PlayerSettingUIController;
class SceneOperatingInstructionController;
class SimplePopupWindow;

class PlayerSettingStateController final : public SceneStateController {
public:
    engine::Ref<SceneOperatingInstructionController> sceneOperatingInstructionController;
    engine::Ref<PlayerSettingUIController> playerSettingUI;
    engine::Ref<CustomAreaLayout> customAreaLayout;
    engine::Ref<SimplePopupWindow> networkCheckPopup;

    void OnClickReturnButton();

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override {}
    void OnEndLoading() override;
};

} // namespace game
