#pragma once
// The scene controller of the radical-name quiz (scene 451).
#include "Controllers/KanjiSubGame/BushuChoice/BushuChoiceQuestionUIController.h"
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizSceneStateController.h"

namespace game {

class BushuChoiceQuestionSceneStateController final
    : public ChoiceQuizSceneStateController<BushuChoiceQuestionUIController, BushuChoiceQuestionCondition> {};

} // namespace game
