#pragma once
// Scene 400, the sub-game menu: the list of the 22 games with the player's totals, the way to the
// sub-game ranking in browse mode (shown "準備中" while that screen is not in this build) and back to
// the title. The play totals it loads stay in the memory store for the result screen.
#include "Controllers/Commons/SceneStateController.h"
#include "Core/Ref.h"

namespace engine {
class Button;
class CanvasScaler;
class GameObject;
class RectTransform;
} // namespace engine

namespace game {

class CustomAreaLayout;
class KanjiGameMenuController;
class SceneOperatingInstructionController;
class SimplePopupWindow;

class KanjiSubGameMenuStateController final : public SceneStateController {
public:
    engine::Ref<SceneOperatingInstructionController> sceneOperatingInstructionController;
    engine::Ref<KanjiGameMenuController> menuViewController;
    engine::Ref<engine::RectTransform> mainCanvas;
    engine::Ref<engine::CanvasScaler> mainCanvasScaler;
    engine::Ref<CustomAreaLayout> customAreaLayout;
    engine::Ref<SimplePopupWindow> networkCheckPopup;
    engine::Ref<engine::Button> rankingButton;
    engine::Ref<engine::GameObject> rankingComingBadge;

    void OnClickMoveToRankingViewButton();
    void OnClickReturnTitleButton();
    void MenuJumpNetworkDisableAction();
    // Whether the ranking screen is in this build.
    static bool IsRankingAvailable();

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override {}
    void OnEndLoading() override;

private:
    void ShowRankingButton();
    void LogScreenMetrics() const;
};

} // namespace game
