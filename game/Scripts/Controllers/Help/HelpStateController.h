#pragma once
// Scene 101, the help screen: the manual's local pages in a web view over the content area, shown
// once the slide in has ended; the return button hides it and slides back to the title.
#include "Controllers/Commons/SceneStateController.h"
#include "Core/Ref.h"
#include "Routines/RoutineHandle.h"

namespace game {

class CustomAreaLayout;
class HelpUIController;
class SimplePopupWindow;

class HelpStateController final : public SceneStateController {
public:
    engine::Ref<HelpUIController> uiController;
    engine::Ref<CustomAreaLayout> customAreaLayout;
    engine::Ref<SimplePopupWindow> networkCheckPopup;

    void OnClickReturnButton();

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override {}
    void OnEndLoading() override;

private:
    engine::Routine ShowWebViewRoutine();

    engine::RoutineHandle showWebViewRoutine;
};

} // namespace game
