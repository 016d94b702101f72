/*
 * Assembles a choice quiz out of the shared ChoiceQuizScene builder, supplying a layout, the click
 * callbacks and a fixed instruction. The question UI component is created first because the
 * callbacks refer to it and the shared builder fills it in. The state controller on the holder
 * object is then given that UI and the how-to controller. Separately, StartEntry describes how the
 * game is started and reaches its saved condition through the transaction service.
 */
#include "MaxStrokeNumQuestionScene.h"

#include "ChoiceQuizScene.h"
#include "Controllers/KanjiSubGame/MaxStrokeNum/MaxStrokeNumQuestionSceneStateController.h"
#include "Core/GameObject.h"
#include "Data/File/KanjiSubGame/MaxStrokeNumQuestionConditions.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Scene/Scene.h"
#include "Services/KanjiSubGame/MaxStrokeNumQuestionTransactionService.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Theme/UiLayout.h"
#include "Views/UnderLineController.h"

namespace game {
namespace {
// Looks the service up at each call. The returned shared pointer keeps it alive for the whole
// expression in which a caller uses it.
std::shared_ptr<MaxStrokeNumQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<MaxStrokeNumQuestionTransactionService>();
}

// A short instruction over the timer, then the kanji in two columns of four.
ChoiceQuizScene::Layout StrokeLayout()
{
    ChoiceQuizScene::Layout layout;
    layout.sentenceHeight = 120;
    layout.sentenceFontSize = 28;
    // Reads sentenceHeight, so it has to follow the assignment above. With a sentenceTop of 100
    // the gauge would start at 100 + 120 + 30 = 250.
    layout.gaugeTop = layout.sentenceTop + layout.sentenceHeight + 30;
    layout.choiceHeight = 104;
    // The pitch includes the 104 of the button, leaving 16 between rows. Eight choices in two
    // columns make four rows, 3 * 120 + 104 = 464 high.
    layout.choicePitch = 120;
    layout.choiceFontSize = 64;
    layout.choiceCount = MaxStrokeNumQuestionScene::ChoiceCount;
    layout.choiceColumns = 2;
    layout.choiceInfo = true;
    return layout;
}
} // namespace

// The load and delete callbacks call Service() when they run, so creating the entry does not
// itself need the service to be available.
KanjiGameStartEntry MaxStrokeNumQuestionScene::StartEntry()
{
    return KanjiGameStartEntry::StageQuiz<MaxStrokeNumQuestionCondition>(
        SceneTransitionManager::Scenes::Type::MaxStrokeNumQuestion, MaxStrokeNumQuestionConditions::FileNameText,
        Keys::MaxStrokeNum::QUESTION_CONDITION, KanjiGameStartEntry::SelectedTypeWrite::OnResultResume,
        [] { return Service()->LoadCondition(); }, [] { Service()->DeleteCondition(); });
}

void MaxStrokeNumQuestionScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "MaxStrokeNumQuestionSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& screen = *engine::GameObject::Create("MaxStrokeNumQuestionUI", &content)
                        ->AddComponent<MaxStrokeNumQuestionUIController>();
    ChoiceQuizScene::Build(content, screen, StrokeLayout(),
        {.choice = [&screen](int index) { screen.OnClickChoiceButton(index); },
            .watchAnswer = [&screen] { screen.OnClickChoicesHalfOrWatchAnswer(); },
            .timerRefill = [&screen] { screen.OnClickTimerButton(); },
            .finish = [&screen] { screen.OnClickFinishButton(); }});
    // The instruction has no blank to underline.
    if (engine::RectTransform* line = screen.questionUnderLine->targetRectTransform.get())
        line->gameObject().SetActive(false);
    // Like the underline above, the sentence belongs to the parts set up by
    // ChoiceQuizScene::Build, so both steps must stay after that call.
    screen.ShowSentence(u"画数がいちばん多い漢字を選んでください");

    auto& controller = *holder.AddComponent<MaxStrokeNumQuestionSceneStateController>();
    controller.questionUI = &screen;
    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = HowToPage;
    controller.sceneOperatingInstructionController = &howTo;
}

} // namespace game
