/*
 * Builds one screen shared by several person choice games and registers a start entry for each of
 * them. The games differ in their type, which selects the condition file and is passed to the
 * service when a condition is loaded or deleted. Build combines question parts and buttons from
 * two other scene builders with its own name buttons. The parts are stored in a single UI
 * component, which a templated state controller then drives together with the key of the play
 * state.
 */
#include "PersonChoiceQuestionScene.h"

#include "ChoiceGameScene.h"
#include "QuestionGameScene.h"
#include "Controllers/KanjiSubGame/Common/QuestionScreenSceneStateController.h"
#include "Controllers/KanjiSubGame/PersonChoice/PersonChoiceQuestionUIController.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Scene/Scene.h"
#include "Services/KanjiSubGame/PersonQuestionTransactionService.h"
#include "UI/Image.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"

namespace game {
namespace {
using Self = PersonChoiceQuestionScene;
using Screen = PersonChoiceQuestionUIController;
using Type = Enums::KanjiGameType;

std::shared_ptr<PersonQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<PersonQuestionTransactionService>();
}

// Appends the button, its text and its cross to three parallel lists. The same position must mean
// the same button in all of them, so the three appends belong together.
void BuildNameButtons(engine::GameObject& content, Screen& screen)
{
    for (int i = 0; i < PersonChoiceQuestionCondition::ButtonCount; ++i) {
        // Even indexes go left and odd ones right, at -148 and 148, which leaves the gap of 16 in
        // the middle. Index 3 is in the right column of the second row, 96 + 16 = 112 below
        // ChoicesTop.
        const float x = (i % 2 == 0 ? -1 : 1) * (Self::NameButtonWidth + Self::NameButtonGap) / 2;
        const float top = ChoiceGameScene::ChoicesTop + static_cast<float>(i / 2) * (Self::NameButtonHeight + Self::NameButtonGap);
        engine::GameObject& object = UiLayout::Centred(content, "NameButton" + std::to_string(i),
            {Self::NameButtonWidth, Self::NameButtonHeight}, ChoiceGameScene::FromTop(x, top, Self::NameButtonHeight));
        engine::Button& button = UiLayout::Button(object, u"", UiLayout::ButtonStyle::Secondary);
        button.onClick.Add(screen, [&screen, i] { screen.OnClickChoiceButton(i); });
        engine::GameObject& cross = UiLayout::Fill(object, "Cross");
        // The cross covers the whole button, so its raycasts are off to let taps reach the button.
        // The font size is cut to a whole number: 96 * 0.8 becomes 76.
        UiLayout::Label(cross, u"×", static_cast<int>(Self::NameButtonHeight * 0.8f), Theme::Vermilion)
            .SetRaycastTarget(false);
        cross.SetActive(false);
        screen.choiceButtons.emplace_back(&button);
        screen.choiceButtonTexts.emplace_back(&UiLayout::ButtonLabel(button));
        screen.choiceCrossMarks.emplace_back(&cross);
    }
}
} // namespace

KanjiGameStartEntry PersonChoiceQuestionScene::StartPersonChoice(Type type)
{
    std::string file;
    // Dao is a type without a matching argument, so the visitor has to name it when it calls the
    // lambda. The name is written to a local that the next statement reads, so the call must
    // happen before VisitConditionFile returns.
    PersonQuestionTransactionService::VisitConditionFile(type, [&]<class Dao>() { file = Dao::FileNameText; });
    return KanjiGameStartEntry::StageQuiz<PersonChoiceQuestionCondition>(SceneTransitionManager::Scenes::Type::PersonChoiceQuestion,
        file, Keys::PersonChoice::QUESTION_CONDITION, KanjiGameStartEntry::SelectedTypeWrite::AtClick,
        [type] { return Service()->LoadChoiceCondition(type); }, [type] { Service()->DeleteCondition(type); });
}

// Each type gets its own entry, and all three lead to the same scene. A further game needs its
// type here and a page in the list at the end of Build.
void PersonChoiceQuestionScene::RegisterStarts()
{
    for (Type type : {Type::PrimeMinisterChoice, Type::YokodunaChoice, Type::ShogunChoice})
        KanjiGameStartTable::Register(type, StartPersonChoice(type));
}

void PersonChoiceQuestionScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "PersonChoiceQuestionSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    engine::Image& background = UiLayout::Backdrop(content, "Background", Theme::Paper);

    auto& screen = *engine::GameObject::Create("PersonChoiceQuestionUI", &content)->AddComponent<Screen>();
    screen.bgImage = &background;
    WriteQuestionScene::BuildQuestionParts(content, screen);
    ChoiceGameScene::BuildButtons(content, screen);
    // The height 40 appears in the size and again in FromTop, which needs it to place the gauge by
    // its upper edge. Change both together.
    SceneWidgetPrefabs::TimerGauge(
        content, screen.answerTimerScript, {560, 40}, ChoiceGameScene::FromTop(0, ChoiceGameScene::GaugeTop, 40));
    BuildNameButtons(content, screen);

    auto& controller = *holder.AddComponent<QuestionScreenSceneStateController<Screen, PersonChoiceQuestionCondition>>();
    controller.questionUI = &screen;
    // Stores the address of the key and not a copy, so it must point to an object that outlives
    // the controller.
    controller.playStateKey = &Keys::PersonChoice::QUESTION_CONDITION;
    using Pages = SceneOperatingInstructionController::Pages;
    AddHowToPages(controller, {Pages::PrimeMinisterChoice, Pages::YokodunaChoice, Pages::ShogunChoice});
}

} // namespace game
