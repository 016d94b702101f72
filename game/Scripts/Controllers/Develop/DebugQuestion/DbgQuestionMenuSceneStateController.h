#pragma once
// Scene 801, the developer question menu: the write and read question viewer and the cross-kanji
// puzzle's developer modes. Reached only from the title's hidden developer buttons.
#include "Controllers/Commons/SceneStateController.h"
#include "Core/Ref.h"

namespace game {

class DbgQuestionMenuViewController;

class DbgQuestionMenuSceneStateController final : public SceneStateController {
public:
    engine::Ref<DbgQuestionMenuViewController> dbgMenuViewController;

    void OnClickReturnButton();

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override {}
};

} // namespace game
