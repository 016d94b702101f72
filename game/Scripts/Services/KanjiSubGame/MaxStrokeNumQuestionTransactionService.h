#pragma once
// The resume file and the continue file of the maximum-stroke-number quiz.
#include "Data/File/KanjiSubGame/MaxStrokeNumQuestionConditions.h"
#include "Data/File/KanjiSubGame/MaxStrokeNumQuestionContinueConditions.h"
#include "Services/ContinueConditionOperations.h"
#include "Services/ResumeConditionOperations.h"

namespace game {

class MaxStrokeNumQuestionTransactionService final
    : public ResumeConditionOperations<MaxStrokeNumQuestionConditions, false>,
      public ContinueConditionOperations<MaxStrokeNumQuestionContinueConditions, false> {};

} // namespace game
