#pragma once
// The scene controller of the maximum-stroke-number quiz (scene 417).
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizSceneStateController.h"
#include "Controllers/KanjiSubGame/MaxStrokeNum/MaxStrokeNumQuestionUIController.h"

namespace game {

class MaxStrokeNumQuestionSceneStateController final
    : public ChoiceQuizSceneStateController<MaxStrokeNumQuestionUIController, MaxStrokeNumQuestionCondition> {};

} // namespace game
