#pragma once
// Builds a writing game's scene on the dictation question screen's layout (title bar, sentence with
// its description, answer/hint/pen buttons, pad): the screen component named screenName, its loader
// under holderName with the play state's key, and the answer button behind the screen's answer gate.
// The hint button does nothing until the game binds it; the scene's how-to pages are howToPages, the
// first the default. Returns the screen for the game's own bindings.
#include "Controllers/KanjiSubGame/Common/QuestionScreenSceneStateController.h"
#include "Core/GameObject.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "Views/Prefabs/FreeHandSettingPopupWindowPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"
#include "WriteQuestionScene.h"

#include <string>
#include <vector>

namespace game {

// The how-to pages of a question-screen game's scene, on its loader's object.
template <class Controller>
void AddHowToPages(Controller& controller, std::vector<std::string> pages)
{
    auto& howTo = *controller.gameObject().template AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = pages.front();
    howTo.webViewNames = std::move(pages);
    controller.sceneOperatingInstructionController = &howTo;
}

template <class Screen, class PlayStateT>
Screen& BuildWritingGameScene(
    const char* holderName, const char* screenName, const Key& playStateKey, std::vector<std::string> howToPages)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, holderName);
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    engine::Image& background = UiLayout::Backdrop(content, "Background", Theme::Paper);

    auto& screen = *engine::GameObject::Create(screenName, &content)->template AddComponent<Screen>();
    screen.bgImage = &background;
    screen.freeHandPopupTemplate = FreeHandSettingPopupWindowPrefab::Template();
    WriteQuestionScene::BuildQuestionParts(content, screen);
    WriteQuestionScene::BuildAnswerParts(content, screen);
    screen.watchAnswerButton->onClick.Clear();
    screen.watchAnswerButton->onClick.Add(screen, [&screen] {
        if (screen.AcceptAnswerButtonPress())
            screen.OnClickAnswerButton();
    });
    screen.hintButton->onClick.Clear();

    auto& controller = *holder.template AddComponent<QuestionScreenSceneStateController<Screen, PlayStateT>>();
    controller.questionUI = &screen;
    controller.playStateKey = &playStateKey;
    AddHowToPages(controller, std::move(howToPages));
    return screen;
}

} // namespace game
