#pragma once
// The resume file and the retry file of writing a kanji from its radical.
#include "Data/File/KanjiSubGame/BushuKanjiWriteQuestionConditions.h"
#include "Data/File/KanjiSubGame/BushuKanjiWriteQuestionRetryData.h"
#include "Services/ResumeConditionOperations.h"
#include "Services/RetryConditionOperations.h"

namespace game {

class BushuKanjiWriteQuestionTransactionService final
    : public ResumeConditionOperations<BushuKanjiWriteQuestionConditions, true>,
      public RetryConditionOperations<BushuKanjiWriteQuestionRetryData, true> {};

} // namespace game
