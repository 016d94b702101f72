#pragma once
// Scene 102, the achievements and coins screen: the player's playing days, coins and miles, the 43
// achievements with their dates, the rewarded video for coins and the coin-bought day without ads.
#include "Controllers/Commons/SceneStateController.h"
#include "Core/Ref.h"

namespace game {

class ChronologyListController;
class ChronologyUIController;
class CustomAreaLayout;
class SceneOperatingInstructionController;
class SimplePopupWindow;

class ChronologyStateController final : public SceneStateController {
public:
    engine::Ref<SceneOperatingInstructionController> sceneOperatingInstructionController;
    engine::Ref<ChronologyUIController> uiController;
    engine::Ref<ChronologyListController> listController;
    engine::Ref<CustomAreaLayout> customAreaLayout;
    engine::Ref<SimplePopupWindow> networkCheckPopup;

    void OnClickReturnButton();

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override {}
    void OnEndLoading() override;
};

} // namespace game
