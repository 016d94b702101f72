#pragma once
// Loads an idiom writing question scene: the screen takes the play state the menu or the result
// screen left and shows its question; once the slide has ended the pad starts, the how-to page
// opens on the first visit and the question sounds in.
#include "Controllers/Commons/SceneStateController.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/KanjiSubGame/IdiomWrite/IdiomWriteQuestionViewController.h"
#include "Core/Ref.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Utility/NetworkCheckUtility.h"
#include "Views/Layout/CustomAreaLayout.h"

namespace game {

template <class View>
class IdiomWriteQuestionSceneStateController : public SceneStateController {
public:
    engine::Ref<SceneOperatingInstructionController> sceneOperatingInstructionController;
    engine::Ref<CustomAreaLayout> customAreaLayout;
    engine::Ref<View> questionViewController;

    void OnClickReturnButton()
    {
        if (questionViewController)
            questionViewController->ReturnToMenuAction();
    }

protected:
    engine::Routine LoadRoutine() override
    {
        questionViewController->Initialize();
        SetFinishLoading(true);
        co_return;
    }
    void OnReady() override {}
    void OnEndLoading() override
    {
        questionViewController->EndLoadingFunc();
        if (sceneOperatingInstructionController)
            sceneOperatingInstructionController->InitilizeOpen();
        if (UserDataManager::Instance().IsAdShow())
            NetworkCheckUtility::CheckNetworkAvailable();
    }
};

class FourIdiomWriteQuestionSceneStateController final
    : public IdiomWriteQuestionSceneStateController<FourIdiomWriteQuestionViewController> {};
class ThreeIdiomWriteQuestionSceneStateController final
    : public IdiomWriteQuestionSceneStateController<ThreeIdiomWriteQuestionViewController> {};

} // namespace game
