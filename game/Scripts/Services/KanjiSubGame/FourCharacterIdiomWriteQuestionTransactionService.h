#pragma once
// The resume file and the retry file of the four-character idiom writing game.
#include "Data/File/KanjiSubGame/FourCharacterIdiomWriteQuestionConditions.h"
#include "Data/File/KanjiSubGame/FourIdiomWriteQuestionRetryData.h"
#include "Services/ResumeConditionOperations.h"
#include "Services/RetryConditionOperations.h"

namespace game {

class FourCharacterIdiomWriteQuestionTransactionService final
    : public ResumeConditionOperations<FourCharacterIdiomWriteQuestionConditions, true>,
      public RetryConditionOperations<FourIdiomWriteQuestionRetryData, true> {};

} // namespace game
