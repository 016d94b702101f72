#pragma once
// Scene 201, the name entry screen: the player's name written by hand, stored when the screen goes.
// Its finish button leads back to the screen that opened it (settings), or, when a test record was
// handed over, saves that record under the name and goes on to its ranking.
#include "Controllers/Commons/SceneStateController.h"
#include "Controllers/DictationQuestion/NameEntry/NameEntryUIController.h"
#include "Core/Ref.h"
#include "Managers/SceneTransitionManager.h"
#include "Models/DictationQuestion/UserReadQuestionResult.h"
#include "Models/DictationQuestion/UserTotalQuestionResult.h"
#include "Models/DictationQuestion/UserWriteQuestionResult.h"

#include <memory>

namespace game {

class NameEntryStateController : public SceneStateController {
public:
    engine::Ref<NameEntryUIController> nameEntryUI;

    void OnClickNextButton();

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override;

private:
    void ShowRecord(const UserQuestionResultBase& record, const std::u16string& modeName);

    std::shared_ptr<UserTotalQuestionResult> userTotalQuestionResult;
    std::shared_ptr<UserWriteQuestionResult> userWriteQuestionResult;
    std::shared_ptr<UserReadQuestionResult> userReadQuestionResult;
    SceneTransitionManager::Scenes::Type openerScene = SceneTransitionManager::Scenes::Type::PlayerSetting;
};

} // namespace game
