#pragma once
// The resume file and the continue file of the antonym quiz.
#include "Data/File/KanjiSubGame/AntonymQuestionConditions.h"
#include "Data/File/KanjiSubGame/AntonymQuestionContinueConditions.h"
#include "Services/ContinueConditionOperations.h"
#include "Services/ResumeConditionOperations.h"

namespace game {

class AntonymQuestionTransactionService final
    : public ResumeConditionOperations<AntonymQuestionConditions, false>,
      public ContinueConditionOperations<AntonymQuestionContinueConditions, false> {};

} // namespace game
