#pragma once
// The resume file and the retry file of the odd-one-out kanji puzzle.
#include "Data/File/KanjiSubGame/MismatchKanjiQuestionConditions.h"
#include "Data/File/KanjiSubGame/MismatchKanjiQuestionRetryData.h"
#include "Services/ResumeConditionOperations.h"
#include "Services/RetryConditionOperations.h"

namespace game {

class MismatchKanjiQuestionTransactionService final
    : public ResumeConditionOperations<MismatchKanjiQuestionConditions, true>,
      public RetryConditionOperations<MismatchKanjiQuestionRetryData, true> {};

} // namespace game
