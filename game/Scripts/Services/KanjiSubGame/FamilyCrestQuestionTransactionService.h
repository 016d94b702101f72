#pragma once
// The resume file and the continue file of the family-crest quiz.
#include "Data/File/KanjiSubGame/FamilyCrestQuestionConditions.h"
#include "Data/File/KanjiSubGame/FamilyCrestQuestionContinueConditions.h"
#include "Services/ContinueConditionOperations.h"
#include "Services/ResumeConditionOperations.h"

namespace game {

class FamilyCrestQuestionTransactionService final
    : public ResumeConditionOperations<FamilyCrestQuestionConditions, false>,
      public ContinueConditionOperations<FamilyCrestQuestionContinueConditions, false> {};

} // namespace game
