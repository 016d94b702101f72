#pragma once
// The resume file and the continue file of the warlord-name writing game, and its question file.
#include "Data/File/KanjiSubGame/GeneralWriteQuestionConditions.h"
#include "Data/File/KanjiSubGame/GeneralWriteQuestionContinueConditions.h"
#include "Framework/List.h"
#include "Services/ContinueConditionOperations.h"
#include "Services/ResumeConditionOperations.h"

#include <memory>

namespace game {

class WriteQuestion;

class GeneralWriteQuestionTransactionService final
    : public ResumeConditionOperations<GeneralWriteQuestionConditions, false>,
      public ContinueConditionOperations<GeneralWriteQuestionContinueConditions, false> {
public:
    static constexpr const char* QuestionFile = "Json/General/general_question";
    List<std::shared_ptr<WriteQuestion>> LoadWriteQuestion();
};

} // namespace game
