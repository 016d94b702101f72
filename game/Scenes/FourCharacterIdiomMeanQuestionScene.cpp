/*
 * Assembles the object tree of the idiom-from-meaning quiz and describes how the sub-game menu
 * starts it. Build puts a background and a bare screen component under one holder, lets
 * ChoiceQuizScene supply the widgets, adjusts the question text, and then hands the screen to the
 * state controller on the holder. StartEntry works apart from Build: it packs the scene type, the
 * condition names and two callbacks that go to the transaction service.
 */
#include "FourCharacterIdiomMeanQuestionScene.h"

#include "ChoiceQuizScene.h"
#include "Controllers/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanQuestionSceneStateController.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Scene/Scene.h"
#include "Services/KanjiSubGame/FourCharacterIdiomMeanQuestionTransactionService.h"
#include "UI/Text.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Theme/UiLayout.h"

namespace game {
namespace {
using Self = FourCharacterIdiomMeanQuestionScene;

// The meaning has no readings: plain lines, centred in height.
constexpr float MeaningLineSpacing = 1.35f;

// Looked up on each call, so the callbacks in StartEntry keep no pointer to the service.
std::shared_ptr<FourCharacterIdiomMeanQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<FourCharacterIdiomMeanQuestionTransactionService>();
}

ChoiceQuizScene::Layout MeaningLayout()
{
    // ChoiceButtonCount is 8, so two columns give four rows of choices.
    ChoiceQuizScene::Layout layout;
    layout.sentenceFontSize = 38;
    layout.choiceCount = Self::ChoiceButtonCount;
    layout.choiceColumns = 2;
    return layout;
}

void PlainMeaningText(engine::Text& text)
{
    text.SetLineSpacing(MeaningLineSpacing);
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    // Find may give null, so the line is switched off only where the text has one.
    if (engine::RectTransform* line = text.gameObject().transform().Find("UnderLine"))
        line->gameObject().SetActive(false);
}
} // namespace

KanjiGameStartEntry FourCharacterIdiomMeanQuestionScene::StartEntry()
{
    return KanjiGameStartEntry::StageQuiz<FourCharacterIdiomMeanQuestionCondition>(
        SceneTransitionManager::Scenes::Type::FourCharacterIdiomMeanQuestion,
        FourCharacterIdiomMeanQuestionConditions::FileNameText, Keys::FourCharacterIdiomMean::QUESTION_CONDITION,
        KanjiGameStartEntry::SelectedTypeWrite::AtClick, [] { return Service()->LoadCondition(); },
        [] { Service()->DeleteCondition(); });
}

void FourCharacterIdiomMeanQuestionScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "FourCharacterIdiomMeanQuestionSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& screen = *engine::GameObject::Create("FourCharacterIdiomMeanQuestionUI", &content)
                        ->AddComponent<FourCharacterIdiomMeanQuestionUIController>();
    // The handlers capture a reference to the component itself, not to a local pointer, so they
    // may run after Build returns.
    ChoiceQuizScene::Build(content, screen, MeaningLayout(),
        {.choice = [&screen](int index) { screen.OnClickChoiceButton(index); },
            .watchAnswer = [&screen] { screen.OnClickChoicesHalfOrWatchAnswer(); },
            .timerRefill = [&screen] { screen.OnClickTimerButton(); },
            .finish = [&screen] { screen.OnClickFinishButton(); }});
    // This has to follow ChoiceQuizScene::Build, because questionText is dereferenced here and
    // nothing earlier in this method sets it.
    PlainMeaningText(*screen.questionText);
    screen.questionUnderLine = nullptr;

    auto& controller = *holder.AddComponent<FourCharacterIdiomMeanQuestionSceneStateController>();
    controller.questionUI = &screen;
    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = HowToPage;
    controller.sceneOperatingInstructionController = &howTo;
}

} // namespace game
