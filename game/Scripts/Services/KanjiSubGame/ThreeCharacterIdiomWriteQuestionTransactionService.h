#pragma once
// The resume file and the retry file of the three-character idiom writing game.
#include "Data/File/KanjiSubGame/ThreeCharacterIdiomWriteQuestionConditions.h"
#include "Data/File/KanjiSubGame/ThreeIdiomWriteQuestionRetryData.h"
#include "Services/ResumeConditionOperations.h"
#include "Services/RetryConditionOperations.h"

namespace game {

class ThreeCharacterIdiomWriteQuestionTransactionService final
    : public ResumeConditionOperations<ThreeCharacterIdiomWriteQuestionConditions, true>,
      public RetryConditionOperations<ThreeIdiomWriteQuestionRetryData, true> {};

} // namespace game
