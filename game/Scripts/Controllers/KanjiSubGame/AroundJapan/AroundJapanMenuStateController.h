#pragma once
// Scene 430, the menu of the writing tour of Japan: the challenge (its highest cleared stage as its
// badge), one practice button per category with its best score at the chosen difficulty, the three
// difficulty toggles, the tour's ranking and the way back to the sub-game menu. It offers to resume a
// suspended tour once per visit.
#include "Commons/Enums.h"
#include "Controllers/Commons/SceneStateController.h"
#include "Core/Ref.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class ScrollRect;
class Toggle;
} // namespace engine

namespace game {

class AroundJapanQuestionTransactionService;
class KanjiGamePlayRecordData2;
class MenuButtonController;
class SceneOperatingInstructionController;
class ToggleSE;

class AroundJapanMenuStateController final : public SceneStateController {
public:
    static constexpr int CategoryCount = 13;
    static constexpr int ChallengeCrownStage = 30;

    engine::Ref<SceneOperatingInstructionController> sceneOperatingInstructionController;
    engine::Ref<MenuButtonController> charangeMenuButtonController;
    std::array<engine::Ref<MenuButtonController>, CategoryCount> menuButtonControllers;
    std::array<engine::Ref<engine::Toggle>, 3> diffcultyToggles;
    std::array<engine::Ref<ToggleSE>, 3> diffcultyToggleSes;
    engine::Ref<engine::ScrollRect> menuScrollRect;

    // 0 the challenge, 1-13 the categories.
    void OnClickMenuButton(int index);
    void OnValueChangedDiffcultyToggle();
    void OnClickScoreButton();
    void OnClickReturnButton();
    void MenuScrollOnValueChanged(float x, float y);

    Enums::Difficulty SelectedDifficulty() const { return difficulty; }
    // The category's name in the resume prompt; empty for a value outside 0-13.
    static std::u16string GetCategoryName(Enums::AroundJapanCategory category);
    // The best-score key of the play record: "HighScore", the category's and the difficulty's names.
    static std::u16string HighScoreKey(Enums::AroundJapanCategory category, Enums::Difficulty difficulty);

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override {}
    void OnEndLoading() override;

private:
    void SetView();
    void UpdateButton();
    void CheckTransaction();
    void SaveMenuCurrentScrollPosition();
    // The first toggle that is on, Beginner when none is.
    Enums::Difficulty ToggledDifficulty() const;

    float currentMenuScrollPositionY = 1;
    Enums::Difficulty difficulty = Enums::Difficulty::Beginner;
    std::shared_ptr<KanjiGamePlayRecordData2> aroudJapanRecord;
    std::shared_ptr<AroundJapanQuestionTransactionService> transactionService;
    bool isTransactionChecked = false;
};

} // namespace game
