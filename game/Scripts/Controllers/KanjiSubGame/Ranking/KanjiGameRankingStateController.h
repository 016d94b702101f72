#pragma once
// Scene 402, the ranking of one sub-game: after a play (its new row blinking and renamable, the
// interstitial the result screen requested) or, from the menus, browsing the games' rankings.
#include "Commons/Enums.h"
#include "Controllers/Commons/SceneStateController.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/KanjiSubGame/Ranking/KanjiGameRankingViewController.h"
#include "Core/Ref.h"

namespace game {

class KanjiGameRankingStateController : public SceneStateController {
public:
    engine::Ref<SceneOperatingInstructionController> sceneOperatingInstructionController;
    engine::Ref<KanjiGameRankingViewController> viewController;

    // Back to the menu the game belongs to: the practice menus of the tour and the idiom-writing
    // games, else the sub-game menu.
    void OnClickBackToMenuButton();
    void SceneOperatingInstructionInitializeOpen();

    bool IsRankingBrowseMode() const { return isRankingBrowseMode; }

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override;
    void OnEndLoading() override;

private:
    Enums::KanjiGameType kanjiGameType = Enums::KanjiGameType::CrossKanjiQuiz;
    bool isRankingBrowseMode = false;
};

} // namespace game
