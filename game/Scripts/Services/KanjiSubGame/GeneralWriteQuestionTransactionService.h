#pragma once
// The resume file and the continue file of the general writing quiz.
#include "Data/File/KanjiSubGame/GeneralWriteQuestionConditions.h"
#include "Data/File/KanjiSubGame/GeneralWriteQuestionContinueConditions.h"
#include "Services/ContinueConditionOperations.h"
#include "Services/ResumeConditionOperations.h"

namespace game {

class GeneralWriteQuestionTransactionService final
    : public ResumeConditionOperations<GeneralWriteQuestionConditions, false>,
      public ContinueConditionOperations<GeneralWriteQuestionContinueConditions, false> {};

} // namespace game
