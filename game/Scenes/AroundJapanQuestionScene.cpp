#include "AroundJapanQuestionScene.h"

#include "Controllers/KanjiSubGame/AroundJapan/AroundJapanQuestionUIController.h"
#include "QuestionGameScene.h"
#include "Scene/Scene.h"

namespace game {

void AroundJapanQuestionScene::Build(engine::Scene)
{
    auto& screen = BuildWritingGameScene<AroundJapanQuestionUIController, AroundJapanQuestionCondition>(
        "AroundJapanQuestionSceneStateController", "AroundJapanQuestionUI", Keys::AroundJapan::QUESTION_CONDITION);
    // No hint in the tour.
    screen.hintButton->onClick.Clear();
}

} // namespace game
