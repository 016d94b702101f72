/*
 * Puts the kana-choice game together from shared builders and adds its own grid of chips. The
 * question parts, the buttons and the timer gauge come from the writing and choice scenes and fill
 * fields of the one screen object. BuildChips appends the chips to that screen, and the state
 * controller is then attached to the holder and pointed at the finished screen.
 */
#include "DifficultReadChoiceQuestionScene.h"

#include "Controllers/KanjiSubGame/DifficultRead/DifficultReadChoiceQuestionUIController.h"
#include "Controllers/KanjiSubGame/DifficultRead/DifficultReadSceneStateController.h"
#include "Core/GameObject.h"
#include "Scene/Scene.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"
#include "ChoiceGameScene.h"
#include "QuestionGameScene.h"
#include "WriteQuestionScene.h"

#include <string>

namespace game {
namespace {
using Self = DifficultReadChoiceQuestionScene;
using Screen = DifficultReadChoiceQuestionUIController;

using ChoiceGameScene::ChoicesTop;
using ChoiceGameScene::FromTop;
using ChoiceGameScene::GaugeTop;

// Builds the chips in index order, five to a row. The index is the chip's identity: it gives the
// place in the grid, the argument of the click handler and the position in the screen's lists.
void BuildChips(engine::GameObject& content, Screen& screen)
{
    const float pitch = Self::ChipSize + Self::ChipGap;
    for (int i = 0; i < DifficultReadChoiceQuestionCondition::ChipCount; ++i) {
        const int column = i % Self::ChipColumns;
        const int row = i / Self::ChipColumns;
        // Centres the row about x = 0. With a pitch of 104 + 14 = 118 the columns fall at -236,
        // -118, 0, 118 and 236; chip 7 is column 2 of row 1, so its x is 0.
        const float x = (column - (Self::ChipColumns - 1) / 2.0f) * pitch;
        engine::GameObject& object = UiLayout::Centred(content, "Chip" + std::to_string(i),
            {Self::ChipSize, Self::ChipSize}, FromTop(x, ChoicesTop + row * pitch, Self::ChipSize));
        engine::Button& chip = UiLayout::Button(object, u"", UiLayout::ButtonStyle::Secondary);
        UiLayout::ButtonLabel(chip).SetFontSize(Theme::NumberFontSize);
        // The index is captured by value, because the loop variable changes and is gone by the
        // time of a click.
        chip.onClick.Add(screen, [&screen, i] { screen.OnClickChoiceButton(i); });
        engine::GameObject& cross = UiLayout::Fill(object, "Cross");
        // The cross covers the whole chip, so it must not take touches from the button beneath.
        // Its font size is 104 * 0.8 = 83.2, cut to 83.
        UiLayout::Label(cross, u"×", static_cast<int>(Self::ChipSize * 0.8f), Theme::Vermilion).SetRaycastTarget(false);
        cross.SetActive(false);
        // The three lists run in parallel: entry i of each belongs to chip i. An append to one
        // without the others would shift the marks and texts against the buttons.
        screen.choiceButtons.emplace_back(&chip);
        screen.choiceButtonTexts.emplace_back(&UiLayout::ButtonLabel(chip));
        screen.choiceCrossMarks.emplace_back(&cross);
    }
}
} // namespace

void DifficultReadChoiceQuestionScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "DifficultReadChoiceQuestionSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    engine::Image& background = UiLayout::Backdrop(content, "Background", Theme::Paper);

    auto& screen = *engine::GameObject::Create("DifficultReadChoiceQuestionUI", &content)->AddComponent<Screen>();
    screen.bgImage = &background;
    WriteQuestionScene::BuildQuestionParts(content, screen);
    // This has to follow BuildQuestionParts, which supplies the title text that is resized here.
    screen.titleText->SetFontSize(Theme::TitleFontSize - 6); // the longer names of the choice games
    ChoiceGameScene::BuildButtons(content, screen);
    SceneWidgetPrefabs::TimerGauge(content, screen.answerTimerScript, {560, 40}, FromTop(0, GaugeTop, 40));
    BuildChips(content, screen);

    auto& controller = *holder.AddComponent<
        DifficultReadSceneStateController<Screen, DifficultReadChoiceQuestionCondition>>();
    controller.questionUI = &screen;
    // The controller keeps the address of the key, not a copy, so the key must outlive it.
    controller.playStateKey = &Keys::DifficultRead::CHOICE_QUESTION_CONDITION;
    using Pages = SceneOperatingInstructionController::Pages;
    AddHowToPages(controller, {Pages::DifficultReadKanjiChoice, Pages::DifficultReadStationChoice, Pages::VarietyKanjiChoice});
}

} // namespace game
