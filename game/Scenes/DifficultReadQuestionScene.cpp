/*
 * Builds the writing game by letting BuildWritingGameScene create the whole screen, then adds what
 * is particular to this game. BuildQuestionArea finds the sentence panel among the objects already
 * made and gives it two layouts, and the hint button gets its listener last. Both additions depend
 * on the shared builder having run first.
 */
#include "DifficultReadQuestionScene.h"

#include "Controllers/KanjiSubGame/DifficultRead/DifficultReadQuestionUIController.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "QuestionGameScene.h"
#include "Scene/Scene.h"

namespace game {
namespace {
using Pages = SceneOperatingInstructionController::Pages;
using Mode = QuestionAreaResizeController::QuestionAreaMode;

// The sentence panel's layouts: the question over its description, or the question alone, lower.
void BuildQuestionArea(DifficultReadQuestionUIController& screen)
{
    // The panel is looked up by name beside the screen's own object. If the parent or the panel is
    // not found, the function leaves the screen without a resize controller.
    engine::RectTransform* content = screen.transform().parent();
    engine::RectTransform* panel = content ? content->Find("SentencePanel") : nullptr;
    if (!panel)
        return;
    auto& area = *panel->gameObject().AddComponent<QuestionAreaResizeController>();
    area.areaRectTransform = panel;
    area.questionRectTransform = panel->Find("QuestionText");
    // The description is optional: when the panel has no such child, descriptionObject keeps its
    // initial value.
    if (engine::RectTransform* description = panel->Find("QuestionDescription"))
        area.descriptionObject = &description->gameObject();
    const float height = WriteQuestionScene::SentenceHeight;
    // The list is sized before it is indexed by the mode's enum value, so both modes have to be 0
    // or 1. The panel height is the same in both; the text position and the flag for the
    // description differ. Positions count downwards as negative y, so a top of 90 is stored as
    // -90.
    area.questionAreaSettings.resize(2);
    area.questionAreaSettings[static_cast<std::size_t>(Mode::QuestionAndDescription)] =
        {height, -WriteQuestionScene::SentenceTextTop, true};
    area.questionAreaSettings[static_cast<std::size_t>(Mode::QuestionOnly)] =
        {height, -DifficultReadQuestionScene::QuestionOnlyTextTop, false};
    screen.questionAreaResizeController = &area;
}
} // namespace

void DifficultReadQuestionScene::Build(engine::Scene)
{
    auto& screen = BuildWritingGameScene<DifficultReadQuestionUIController, DifficultReadQuestionCondition>(
        "DifficultReadQuestionSceneStateController", "DifficultReadQuestionUI", Keys::DifficultRead::QUESTION_CONDITION,
        {Pages::DifficultReadKanji, Pages::DifficultReadStation, Pages::VarietyKanji});
    BuildQuestionArea(screen);
    // The hint takes input only while the question is open.
    screen.hintButton->onClick.Add(screen, [&screen] { screen.OnClickHint(); });
}

} // namespace game
