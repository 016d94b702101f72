/*
 * Builds the radical choice quiz on the shared ChoiceQuizScene layout and describes how the menu
 * starts it. Button presses go to the UI controller, while the scene controller on the holder gets
 * pointers to that UI, the area layout and the how-to page.
 */
#include "BushuChoiceQuestionScene.h"

#include "ChoiceQuizScene.h"
#include "Controllers/KanjiSubGame/BushuChoice/BushuChoiceQuestionSceneStateController.h"
#include "Core/GameObject.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Scene/Scene.h"
#include "Services/KanjiSubGame/BushuChoiceQuestionTransactionService.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Theme/UiLayout.h"

namespace game {
namespace {
std::shared_ptr<BushuChoiceQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<BushuChoiceQuestionTransactionService>();
}
} // namespace

// The two lambdas look the service up when they are called, not when the entry is made, so
// building the entry does not need the service to be registered yet.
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
    CustomAreaLayout& layout = CustomAreaLayout::AddTo<CustomAreaLayout>(canvas);
    engine::GameObject& holder = UiLayout::Fill(layout.gameArea->gameObject(), "BushuChoiceQuestionSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& screen = *engine::GameObject::Create("BushuChoiceQuestionUI", &content)
                        ->AddComponent<BushuChoiceQuestionUIController>();
    // Shorter than the other quizzes' sentence, so that the four choices stay above the banner area.
    ChoiceQuizScene::Build(content, screen, {.sentenceHeight = 250, .gaugeTop = 400},
        {.choice = [&screen](int index) { screen.OnClickChoiceButton(index); },
            .watchAnswer = [&screen] { screen.OnClickWatchAnswer(); },
            .timerRefill = [&screen] { screen.OnClickTimerButton(); },
            .finish = [&screen] { screen.OnClickFinishButton(); }});

    // The pointers are set only after AddComponent returns, so code that runs during the add
    // cannot use them.
    auto& controller = *holder.AddComponent<BushuChoiceQuestionSceneStateController>();
    controller.questionUI = &screen;
    controller.customAreaLayout = &layout;
    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = HowToPage;
    controller.sceneOperatingInstructionController = &howTo;
}

} // namespace game
