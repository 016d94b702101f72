/*
 * Builds the question screen by handing BuildWritingGameScene the UI controller, the condition
 * type, two object names, the key of the condition and the how-to page.
 */
#include "AroundJapanQuestionScene.h"

#include "Controllers/KanjiSubGame/AroundJapan/AroundJapanQuestionUIController.h"
#include "QuestionGameScene.h"
#include "Scene/Scene.h"

namespace game {

void AroundJapanQuestionScene::Build(engine::Scene)
{
    BuildWritingGameScene<AroundJapanQuestionUIController, AroundJapanQuestionCondition>(
        "AroundJapanQuestionSceneStateController", "AroundJapanQuestionUI", Keys::AroundJapan::QUESTION_CONDITION,
        {SceneOperatingInstructionController::Pages::AroundJapanQuestion});
}

} // namespace game
