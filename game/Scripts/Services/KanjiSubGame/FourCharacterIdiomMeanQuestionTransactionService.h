#pragma once
// The resume file and the continue file of the idiom-from-meaning quiz.
#include "Data/File/KanjiSubGame/FourCharacterIdiomMeanQuestionConditions.h"
#include "Data/File/KanjiSubGame/FourCharacterIdiomMeanQuestionContinueConditions.h"
#include "Services/ContinueConditionOperations.h"
#include "Services/ResumeConditionOperations.h"

namespace game {

class FourCharacterIdiomMeanQuestionTransactionService final
    : public ResumeConditionOperations<FourCharacterIdiomMeanQuestionConditions, false>,
      public ContinueConditionOperations<FourCharacterIdiomMeanQuestionContinueConditions, false> {};

} // namespace game
