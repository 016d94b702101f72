#pragma once
// The totals, the rewarded video and the ad hiding of the achievements screen: the video button is
// usable while a video is loaded (a failed load is tried again after 3 s), a watched video pays
// Const::AdExchangeRewardVideoCoin, and Const::AdHideUseCoin hides the ads for a day with a countdown.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Routines/RoutineHandle.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

class ChronologyListController;
class CustomAreaLayout;
class GetCoinPopupWindow;
class TimeCounter;

class ChronologyUIController final : public CustomBehaviour {
public:
    engine::Ref<engine::Text> playDaysText;
    engine::Ref<engine::Text> coinNumText;
    engine::Ref<engine::Text> mileNumText;
    engine::Ref<engine::Text> adExchangeRewardText;
    engine::Ref<engine::Button> rewardVideoButton;
    engine::Ref<engine::GameObject> adHideArea;
    engine::Ref<engine::Text> adHideInfoText;
    engine::Ref<engine::Button> adHide24hButton;
    engine::Ref<engine::Text> adHideCoinUseText;
    engine::Ref<TimeCounter> adHideTimeCounter;
    engine::Ref<CustomAreaLayout> customAreaLayout;
    engine::Ref<ChronologyListController> listController;
    engine::RoutineHandle adRequestRoutine;
    engine::Ref<GetCoinPopupWindow> rewardResultPopup;

    void Initialize();
    void StartAdRewardVideoRequestRoutine();
    void AdRewardOnLoaded();
    void AdRewardOnLoadedFailed();
    void SetInformation();
    void SetUsetDataInfo();
    void SetAdHideInfomation();
    void InitializeList();
    void OnClickAdRewardVideoButton();
    void OnClickAdHideButton();
    void CloseRewardResultPopupWindow();

private:
    void AdRewardClosed(bool isReward);
    void AdHideConfirmed();
    void ReRunAreaLayout();
    engine::Routine AdRewardVideoReloadRoutine();
};

} // namespace game
