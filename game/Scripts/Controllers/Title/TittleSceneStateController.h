#pragma once
// Scene 2, the title menu: counts the playing day, pays the day's login bonus once, checks the
// achievements, and leads to the menus. A button whose screen is not in this build shows "準備中".
#include "Controllers/Commons/SceneStateController.h"
#include "Core/Ref.h"
#include "Core/Template.h"
#include "Managers/SceneTransitionManager.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

class CustomAreaLayout;
class LoginBonusPopupWindow;
class SimplePopupWindow;

class TittleSceneStateController final : public SceneStateController {
public:
    using SceneType = SceneTransitionManager::Scenes::Type;

    // A menu button and the screen it leads to; its "coming" badge shows while that screen is missing.
    struct SceneButton {
        SceneType scene;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::GameObject> comingBadge;
    };

    engine::Template loginBonusPopupTemplate;
    engine::Ref<engine::GameObject> debugButtons;
    engine::Ref<engine::GameObject> debugBuildDate;
    engine::Ref<CustomAreaLayout> customAreaLayout;
    bool isLoginBonusPopupVisible = false;
    engine::Ref<SimplePopupWindow> networkCheckPopup;
    engine::Ref<LoginBonusPopupWindow> loginBonusPopup;
    engine::Ref<SimplePopupWindow> informationPopup;
    bool isDebugIndicator = false;
    std::vector<SceneButton> sceneButtons;

    void OnClickDictationQuestionButton();
    void OnClickKanjiGameButton() { SlideIfAllowed(SceneType::KanjiGameTopMenu); }
    void OnClickChronologyButton() { SlideIfAllowed(SceneType::Chronology); }
    void OnClickPlayerSettingButton() { SlideIfAllowed(SceneType::PlayerSetting); }
    void OnClickHelpButton() { SlideIfAllowed(SceneType::Help); }
    void OnClickInfomationButton();
    // The developer buttons (hidden on every load).
    void OnClickDebugListTestButton() { SlideRight(SceneType::ListTest); }
    void OnClickDebugQuestionViewButton() { SlideRight(SceneType::DebugQuestionTopMenu); }
    void OnClickDebugWevViewButton();
    void OnClickDebugAdInterstitialButton();
    void OnClickDebugAdRewardVideoButton();
    void OnClickDebugIndicatorButton();
    void CloseInformationPopupWindow();
    void OnClickBackKey();
    void OpenNetworkCheckPopup();
    void LoginRewardCheck();

    // Whether the screen has a builder in this program.
    static bool IsAvailable(SceneType scene);

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override {}
    void OnEndLoading() override;

private:
    bool NetworkAllows();
    void SlideIfAllowed(SceneType scene);
    static void SlideRight(SceneType scene);
    void ShowSceneButtons();
    void OnLoginBonusClosed();
};

} // namespace game
