/*
 * Builds the family-crest quiz and describes to the sub-game menu how it is started and resumed.
 * Build makes the crest picture itself and leaves the rest of the quiz to ChoiceQuizScene, steered
 * by a layout and a set of callbacks into the screen. StartEntry works apart from the scene: its
 * callbacks reach the saved condition through the transaction service.
 */
#include "FamilyCrestQuestionScene.h"

#include "ChoiceQuizScene.h"
#include "Controllers/KanjiSubGame/FamilyCrest/FamilyCrestQuestionSceneStateController.h"
#include "Core/GameObject.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Scene/Scene.h"
#include "Services/KanjiSubGame/FamilyCrestQuestionTransactionService.h"
#include "Services/QuestionResource.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Image.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

namespace game {
namespace {
using Self = FamilyCrestQuestionScene;

constexpr float CrestTop = ChoiceQuizScene::HeaderHeight + 16;

// Looks the service up anew at each call, so nothing holds on to it between uses. The callers
// dereference the result at once, so the service must be registered before they run.
std::shared_ptr<FamilyCrestQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<FamilyCrestQuestionTransactionService>();
}

// Stacks the quiz below the crest. With the header height as H, the crest starts at H + 16, the
// sentence at H + 16 + 240 + 12 = H + 268 and the gauge at H + 268 + 128 + 20 = H + 416. Choices
// 88 high at a pitch of 102 leave 14 between them.
ChoiceQuizScene::Layout CrestLayout()
{
    ChoiceQuizScene::Layout layout;
    layout.sentenceTop = CrestTop + Self::CrestSize + 12;
    layout.sentenceHeight = 128;
    layout.sentenceFontSize = 38;
    layout.gaugeTop = layout.sentenceTop + layout.sentenceHeight + 20;
    layout.choiceHeight = 88;
    layout.choicePitch = 102;
    layout.choiceFontSize = 32;
    return layout;
}

// The crest picture on its paper disc; sprite i is picture i + 1 of the crest list.
FamilyCrestImageController& BuildCrest(engine::GameObject& content)
{
    engine::GameObject& frame = ChoiceQuizScene::TopRow(content, "FamilyCrest", CrestTop, Self::CrestSize, Self::CrestSize);
    engine::GameObject& picture = UiLayout::Fill(frame, "CrestImage");
    engine::Image& image = *picture.AddComponent<engine::Image>();
    // The picture is for looking at and takes no touches.
    image.SetRaycastTarget(false);
    auto& crest = *frame.AddComponent<FamilyCrestImageController>();
    crest.image = &image;
    // The crest list is loaded here just for its count. The sprites are appended in list order, so
    // a sprite's position equals its crest index; skipping one would shift those after it. An
    // empty list leaves no sprites.
    const auto crests = QuestionResource::Load<FamilyCrestQuestions>(FamilyCrestQuestions::ResourcePath);
    for (int i = 0; i < crests.familyCrestQuestions.Count(); ++i)
        crest.sprites.push_back(engine::SpriteLibrary::Shared().Load(FamilyCrestQuestions::PicturePath(i)));
    return crest;
}
} // namespace

KanjiGameStartEntry FamilyCrestQuestionScene::StartEntry()
{
    // The two lambdas call Service() when they run, not when the entry is made, so the start table
    // can be filled before the service is needed. The condition type, its file name and its key
    // must belong together, as they describe the same saved quiz.
    return KanjiGameStartEntry::StageQuiz<FamilyCrestQuestionCondition>(
        SceneTransitionManager::Scenes::Type::FamilyCrestQuestion, FamilyCrestQuestionConditions::FileNameText,
        Keys::FamilyCrest::QUESTION_CONDITION, KanjiGameStartEntry::SelectedTypeWrite::OnResultResume,
        [] { return Service()->LoadCondition(); }, [] { Service()->DeleteCondition(); });
}

void FamilyCrestQuestionScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "FamilyCrestQuestionSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& screen = *engine::GameObject::Create("FamilyCrestQuestionUI", &content)
                        ->AddComponent<FamilyCrestQuestionUIController>();
    // The crest controller is handed to the screen before the shared quiz parts are added.
    screen.crestImageController = &BuildCrest(content);
    // The callbacks capture the screen by reference. The screen is a component in the scene's own
    // tree, not a local object, so the reference stays good after Build returns.
    ChoiceQuizScene::Build(content, screen, CrestLayout(),
        {.choice = [&screen](int index) { screen.OnClickChoiceButton(index); },
            .watchAnswer = [&screen] { screen.OnClickWatchAnswer(); },
            .timerRefill = [&screen] { screen.OnClickTimerButton(); },
            .finish = [&screen] { screen.OnClickFinishButton(); }});

    auto& controller = *holder.AddComponent<FamilyCrestQuestionSceneStateController>();
    controller.questionUI = &screen;
    // The how-to controller shares the holder with the state controller, and the page name is set
    // before the state controller gets its pointer.
    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = HowToPage;
    controller.sceneOperatingInstructionController = &howTo;
}

} // namespace game
