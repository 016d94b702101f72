#pragma once
// The resume file and the continue file of the radical-choice quiz.
#include "Data/File/KanjiSubGame/BushuChoiceQuestionConditions.h"
#include "Data/File/KanjiSubGame/BushuChoiceQuestionContinueConditions.h"
#include "Services/ContinueConditionOperations.h"
#include "Services/ResumeConditionOperations.h"

namespace game {

class BushuChoiceQuestionTransactionService final
    : public ResumeConditionOperations<BushuChoiceQuestionConditions, false>,
      public ContinueConditionOperations<BushuChoiceQuestionContinueConditions, false> {};

} // namespace game
