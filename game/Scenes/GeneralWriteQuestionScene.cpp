/*
 * Supplies the start entry of the warlord-name writing game and builds its scene through the
 * shared writing-game template.
 */
#include "GeneralWriteQuestionScene.h"

#include "Controllers/KanjiSubGame/GeneralWrite/GeneralWriteQuestionUIController.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "QuestionGameScene.h"
#include "Scene/Scene.h"

namespace game {

KanjiGameStartEntry GeneralWriteQuestionScene::StartGeneralWrite()
{
    // The lambda is copied into both callbacks below, so each finds the service when it runs and
    // neither depends on this function's locals.
    auto service = [] { return ApplicationComponentManager::Instance().Get<GeneralWriteQuestionTransactionService>(); };
    return KanjiGameStartEntry::StageQuiz<GeneralWriteQuestionCondition>(
        SceneTransitionManager::Scenes::Type::GeneralWriteQuestion, GeneralWriteQuestionConditions::FileNameText,
        Keys::GeneralWrite::QUESTION_CONDITION, KanjiGameStartEntry::SelectedTypeWrite::OnResultResume,
        [service] { return service()->LoadCondition(); }, [service] { service()->DeleteCondition(); });
}

void GeneralWriteQuestionScene::Build(engine::Scene)
{
    // The template arguments choose the screen and condition types; the returned screen is needed
    // only to make the title smaller.
    auto& screen = BuildWritingGameScene<GeneralWriteQuestionUIController, GeneralWriteQuestionCondition>(
        "GeneralWriteQuestionSceneStateController", "GeneralWriteQuestionUI", Keys::GeneralWrite::QUESTION_CONDITION,
        {SceneOperatingInstructionController::Pages::GeneralWrite});
    screen.titleText->SetFontSize(Theme::TitleFontSize - 6); // the game's long name
}

} // namespace game
