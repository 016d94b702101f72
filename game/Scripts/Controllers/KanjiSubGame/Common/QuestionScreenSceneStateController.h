#pragma once
// Loads a sub-game on the dictation question screen: the play state the menu or the result screen
// left (a resumed one, the next stage's, or none for a new run), then the first question. Screen is
// the game's screen; it makes a new run's play state (NewPlayState) and takes the loaded one
// (InitializeLoaded), reading what else it needs from the memory store. The play state travels
// under playStateKey. A screen that names HowToPageIndex chooses its game's how-to page among the
// scene's pages; the page opens once the slide-in has ended, the first time only.
#include "Controllers/Commons/SceneStateController.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Core/Ref.h"
#include "Entities/DictationQuestion/WriteQuestionScreen.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Utility/NetworkCheckUtility.h"

#include <memory>

namespace game {

template <class Screen, class PlayStateT>
class QuestionScreenSceneStateController : public SceneStateController {
public:
    engine::Ref<SceneOperatingInstructionController> sceneOperatingInstructionController;
    engine::Ref<Screen> questionUI;
    const Key* playStateKey = nullptr;

protected:
    engine::Routine LoadRoutine() override
    {
        auto& memory = ApplicationMemoryStorageManager::Instance();
        const auto stored = memory.PopLoad<std::shared_ptr<PlayStateT>>(*playStateKey);
        const bool handed = stored.IsDefined() && stored.Get();
        const bool resumed = handed && memory.PopLoad<bool>(Keys::Common::IS_RESUME).GetOrElse(false);
        auto condition = handed ? stored.Get() : questionUI->NewPlayState();
        questionUI->InitializeLoaded(condition);
        if constexpr (requires(const Screen& screen) { screen.HowToPageIndex(); })
            if (sceneOperatingInstructionController)
                sceneOperatingInstructionController->InitializeIndex(questionUI->HowToPageIndex());
        // A next stage suspended before its first question starts as the result screen handed it on.
        const bool resume = resumed && questionUI->currenState() != WriteQuestionScreen::State::GotoResult;
        if (resume) {
            questionUI->ResumeCondition(condition);
        } else {
            questionUI->LoadQuestion();
            if (!handed)
                questionUI->SetResultStartInit();
            questionUI->SettingQuestion();
        }
        SetFinishLoading(true);
        co_return;
    }
    void OnReady() override {}
    void OnEndLoading() override
    {
        questionUI->OnEndLoading();
        if (sceneOperatingInstructionController)
            sceneOperatingInstructionController->InitilizeOpen();
        if (UserDataManager::Instance().IsAdShow())
            NetworkCheckUtility::CheckNetworkAvailable();
    }
};

} // namespace game
