#pragma once
// The resume file and the retry file of the cross-kanji puzzle.
#include "Data/File/KanjiSubGame/CrossKanjiQuestionConditions.h"
#include "Data/File/KanjiSubGame/CrossKanjiQuestionRetryData.h"
#include "Services/ResumeConditionOperations.h"
#include "Services/RetryConditionOperations.h"

namespace game {

class CrossKanjiQuestionTransactionService final : public ResumeConditionOperations<CrossKanjiQuestionConditions, true>,
                                                   public RetryConditionOperations<CrossKanjiQuestionRetryData, true> {
};

} // namespace game
