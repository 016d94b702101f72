#pragma once
// The scene controller of the family-crest quiz (scene 420).
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizSceneStateController.h"
#include "Controllers/KanjiSubGame/FamilyCrest/FamilyCrestQuestionUIController.h"

namespace game {

class FamilyCrestQuestionSceneStateController final
    : public ChoiceQuizSceneStateController<FamilyCrestQuestionUIController, FamilyCrestQuestionCondition> {};

} // namespace game
