#pragma once
// The scene controller of the antonym pairing quiz (scene 418).
#include "Controllers/KanjiSubGame/Antonym/AntonymQuestionUIController.h"
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizSceneStateController.h"

namespace game {

class AntonymQuestionSceneStateController final
    : public ChoiceQuizSceneStateController<AntonymQuestionUIController, AntonymQuestionCondition> {};

} // namespace game
