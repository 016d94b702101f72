#pragma once
// Scene 401, the shared result screen of the sub-games: loads the result view and its list, requests
// the interstitial that the ranking screen shows, then stamps the stage and runs the achievement
// check once the screen is in.
#include "Controllers/Commons/SceneStateController.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultController.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultListController.h"
#include "Core/Ref.h"

namespace game {

class KanjiSubGameResultStateController : public SceneStateController {
public:
    engine::Ref<KanjiGameResultController> resultViewController;
    engine::Ref<KanjiGameResultListController> resultListController;

    void NetworkUnavailableAction(KanjiGameResultController& controller);

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override;
    void OnEndLoading() override;

private:
    engine::Ref<SimplePopupWindow> networkCheckPopup;
    bool isAchievementChecked = false;
};

} // namespace game
