#include "BushuChoiceQuestionScene.h"

#include "ChoiceQuizScene.h"
#include "Controllers/KanjiSubGame/BushuChoice/BushuChoiceQuestionSceneStateController.h"
#include "Core/GameObject.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Scene/Scene.h"
#include "Services/KanjiSubGame/BushuChoiceQuestionTransactionService.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Theme/UiLayout.h"

namespace game {
namespace {
std::shared_ptr<BushuChoiceQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<BushuChoiceQuestionTransactionService>();
}
} // namespace

KanjiGameStartEntry BushuChoiceQuestionScene::StartEntry()
{
    return KanjiGameStartEntry::StageQuiz<BushuChoiceQuestionCondition>(
        SceneTransitionManager::Scenes::Type::BushuChoiceQuestion, BushuChoiceQuestionConditions::FileNameText,
        Keys::BushuChoice::QUESTION_CONDITION, KanjiGameStartEntry::SelectedTypeWrite::OnResultResume,
        [] { return Service()->LoadCondition(); }, [] { Service()->DeleteCondition(); });
}

void BushuChoiceQuestionScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "BushuChoiceQuestionSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& screen = *engine::GameObject::Create("BushuChoiceQuestionUI", &content)
                        ->AddComponent<BushuChoiceQuestionUIController>();
    ChoiceQuizScene::Build(content, screen, {},
        {.choice = [&screen](int index) { screen.OnClickChoiceButton(index); },
            .watchAnswer = [&screen] { screen.OnClickWatchAnswer(); },
            .timerRefill = [&screen] { screen.OnClickTimerButton(); },
            .finish = [&screen] { screen.OnClickFinishButton(); }});

    auto& controller = *holder.AddComponent<BushuChoiceQuestionSceneStateController>();
    controller.questionUI = &screen;
    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = HowToPage;
    controller.sceneOperatingInstructionController = &howTo;
}

} // namespace game
