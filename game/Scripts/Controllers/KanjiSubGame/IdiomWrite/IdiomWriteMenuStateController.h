#pragma once
// The menu of an idiom writing game (scenes 440 and 442): three difficulty tabs, the practice blocks
// with their best scores, the challenge button with the best cleared stage, the ranking and the way
// back to the sub-game menu. On arrival it offers once to resume a suspended game.
#include "Controllers/Commons/SceneStateController.h"
#include "Controllers/KanjiSubGame/IdiomWrite/IdiomWriteGames.h"
#include "Controllers/KanjiSubGame/IdiomWrite/IdiomWriteMenuListController.h"
#include "Core/Ref.h"
#include "Entities/User/KanjiGameTotalPlayRecord2.h"
#include "Views/Layout/CustomAreaLayout.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Toggle;
}

namespace game {

class MenuButtonController;
class SceneOperatingInstructionController;
class ToggleSE;

template <class Condition>
class IdiomWriteMenuStateController : public SceneStateController {
public:
    using Screens = IdiomWriteScreens<Condition>;
    using Manager = typename Screens::Manager;
    static constexpr bool IsFourCharacter = Screens::GameType == Enums::KanjiGameType::FourCharacterIdiomWrite;

    engine::Ref<SceneOperatingInstructionController> sceneOperatingInstructionController;
    engine::Ref<CustomAreaLayout> customAreaLayout;
    engine::Ref<MenuButtonController> charangeMenuButtonController;
    engine::Ref<IdiomWriteMenuListController> menuListController;
    std::vector<engine::Ref<engine::Toggle>> diffcultyToggles;
    std::vector<engine::Ref<ToggleSE>> diffcultyToggleSes;

    void OnClickMenuButton(IdiomWriteMenuCellController& selectedMenuCellController);
    void OnClickMenuChallengeModeButton();
    void OnValueChangedDiffcultyToggle();
    void OnClickScoreButton();
    void OnClickReturnButton();

    Enums::Difficulty Difficulty() const { return difficulty; }
    // The resume prompt's text for a suspended play state.
    static std::u16string ResumeMessage(const Condition& condition);

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override;
    void OnEndLoading() override;

private:
    void SetView();
    void CheckTransaction();
    void SaveCurrentMenuScrollPosition();
    void StartGame(const Manager& manager, int subMenuIndex);

    Enums::Difficulty difficulty = Enums::Difficulty::Beginner;
    Enums::Difficulty prevDifficulty = Enums::Difficulty::Beginner;
    std::shared_ptr<KanjiGamePlayRecordData2> idiomWriteRecord;
    std::shared_ptr<typename Screens::Service> transactionService;
    std::shared_ptr<FourCharacterIdiomWriteScoreRecordData> scoreRecordData;
    float startScrollPosition = 0;
    bool isTransactionChecked = false;
};

class FourCharacterIdiomWriteMenuStateController final
    : public IdiomWriteMenuStateController<FourCharacterIdiomWriteCondition> {};
class ThreeCharacterIdiomWriteMenuStateController final
    : public IdiomWriteMenuStateController<ThreeCharacterIdiomWriteCondition> {};

} // namespace game
