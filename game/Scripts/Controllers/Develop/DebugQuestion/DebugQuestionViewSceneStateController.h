#pragma once
// Scene 802, the developer question viewer, opened from the developer menu on the write (menu index 0)
// or the read questions.
#include "Controllers/Commons/SceneStateController.h"
#include "Core/Ref.h"

namespace game {

class DebugQuestionViewController;

class DebugQuestionViewSceneStateController final : public SceneStateController {
public:
    engine::Ref<DebugQuestionViewController> dbgQuestionViewController;

    int MenuSelectedIndex() const { return dbgQuestionMenuSelectedIndex; }
    bool IsWriteModeQuestion() const { return isWriteModeQuestion; }
    void OnClickReturnButton();

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override {}

private:
    int dbgQuestionMenuSelectedIndex = 0;
    bool isWriteModeQuestion = true;
};

} // namespace game
