#include "DifficultReadQuestionScene.h"

#include "Controllers/KanjiSubGame/DifficultRead/DifficultReadSceneStateController.h"
#include "Controllers/KanjiSubGame/DifficultRead/DifficultReadQuestionUIController.h"
#include "Core/GameObject.h"
#include "Scene/Scene.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "Views/Prefabs/FreeHandSettingPopupWindowPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"
#include "WriteQuestionScene.h"

namespace game {

void DifficultReadQuestionScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "DifficultReadQuestionSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    engine::Image& background = UiLayout::Backdrop(content, "Background", Theme::Paper);

    auto& screen = *engine::GameObject::Create("DifficultReadQuestionUI", &content)
                        ->AddComponent<DifficultReadQuestionUIController>();
    screen.bgImage = &background;
    screen.freeHandPopupTemplate = FreeHandSettingPopupWindowPrefab::Template();
    WriteQuestionScene::BuildQuestionParts(content, screen);
    WriteQuestionScene::BuildAnswerParts(content, screen);
    // The answer and hint take input only while the question is open.
    screen.watchAnswerButton->onClick.Clear();
    screen.watchAnswerButton->onClick.Add(screen, [&screen] { screen.OnClickAnswerButton(); });
    screen.hintButton->onClick.Clear();
    screen.hintButton->onClick.Add(screen, [&screen] { screen.OnClickHint(); });

    auto& controller = *holder.AddComponent<
        DifficultReadSceneStateController<DifficultReadQuestionUIController, DifficultReadQuestionCondition>>();
    controller.questionUI = &screen;
    controller.playStateKey = &Keys::DifficultRead::QUESTION_CONDITION;
}

} // namespace game
