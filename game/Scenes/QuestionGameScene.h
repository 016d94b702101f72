#pragma once
// Builds a writing game's scene on the dictation question screen's layout (title bar, sentence with
// its description, answer/hint/pen buttons, pad): the screen component named screenName, its loader
// under holderName with the play state's key, and the answer button behind the screen's answer gate.
// The hint button does nothing until the game binds it. Returns the screen for the game's own bindings.
#include "Controllers/KanjiSubGame/Common/QuestionScreenSceneStateController.h"
#include "Core/GameObject.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "Views/Prefabs/FreeHandSettingPopupWindowPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"
#include "WriteQuestionScene.h"

namespace game {

template <class Screen, class PlayStateT>
Screen& BuildWritingGameScene(const char* holderName, const char* screenName, const Key& playStateKey)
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
    return screen;
}

} // namespace game
