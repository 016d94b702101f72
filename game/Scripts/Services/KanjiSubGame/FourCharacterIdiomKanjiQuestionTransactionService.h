#pragma once
// The resume file and the retry file of the four-character idiom fill-in game.
#include "Data/File/KanjiSubGame/FourCharacterIdiomKanjiQuestionConditions.h"
#include "Data/File/KanjiSubGame/FourIdiomKanjiQuestionRetryData.h"
#include "Services/ResumeConditionOperations.h"
#include "Services/RetryConditionOperations.h"

namespace game {

class FourCharacterIdiomKanjiQuestionTransactionService final
    : public ResumeConditionOperations<FourCharacterIdiomKanjiQuestionConditions, true>,
      public RetryConditionOperations<FourIdiomKanjiQuestionRetryData, true> {};

} // namespace game
