#pragma once
// Scene 202, the score ranking of the dictation test. Opened from the dictation menu it browses the
// three rankings (switch and return buttons); opened after a result it shows that test's ranking
// (finish button), with the newest row blinking and open to renaming when the test entered it, and
// the interstitial the result screen requested.
#include "Controllers/Commons/SceneStateController.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingUIController.h"
#include "Core/Ref.h"
#include "Views/Layout/CustomAreaLayout.h"

namespace game {

class ScoreRankingStateController : public SceneStateController {
public:
    engine::Ref<SceneOperatingInstructionController> sceneOperatingInstructionController;
    engine::Ref<ScoreRankingUIController> scoreRankingUI;
    engine::Ref<CustomAreaLayout> customAreaLayout;

    void OnClickReturnButton();
    // Where the finish button leads once the test's ranking has been seen: the dictation menu.
    void OnClickFinishButton();

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override;
    void OnEndLoading() override;

private:
    void OpenInstruction();
};

} // namespace game
