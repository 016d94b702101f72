#include "DifficultReadQuestionScene.h"

#include "Controllers/KanjiSubGame/DifficultRead/DifficultReadQuestionUIController.h"
#include "QuestionGameScene.h"
#include "Scene/Scene.h"

namespace game {

void DifficultReadQuestionScene::Build(engine::Scene)
{
    auto& screen = BuildWritingGameScene<DifficultReadQuestionUIController, DifficultReadQuestionCondition>(
        "DifficultReadQuestionSceneStateController", "DifficultReadQuestionUI", Keys::DifficultRead::QUESTION_CONDITION);
    // The hint takes input only while the question is open.
    screen.hintButton->onClick.Add(screen, [&screen] { screen.OnClickHint(); });
}

} // namespace game
