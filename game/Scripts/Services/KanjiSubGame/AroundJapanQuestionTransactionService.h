#pragma once
// The resume file and the continue file of the Around-Japan writing tour, and its question files
// by category ("Json/AroundJapan/<file name>").
#include <memory>
#include <string>

#include "Commons/Enums.h"
#include "Data/File/KanjiSubGame/AroundJapanQuestionConditions.h"
#include "Data/File/KanjiSubGame/AroundJapanQuestionContinueConditions.h"
#include "Framework/List.h"
#include "Services/ContinueConditionOperations.h"
#include "Services/ResumeConditionOperations.h"

namespace game {

class WriteQuestion;

class AroundJapanQuestionTransactionService final
    : public ResumeConditionOperations<AroundJapanQuestionConditions, true>,
      public ContinueConditionOperations<AroundJapanQuestionContinueConditions, true> {
public:
    // The file name of categories 1 to 13; InvalidOperationException for the challenge (0), which has
    // no file of its own, and for any other value.
    static std::string QuestionFileName(Enums::AroundJapanCategory category);
    // Advanced reads the third list, Middle the second, any other difficulty the first.
    List<std::shared_ptr<WriteQuestion>> LoadWriteQuestion(
        Enums::AroundJapanCategory category, Enums::Difficulty difficulty);
    // The questions a run plays: the category's list at the difficulty, or for the challenge the
    // lists of categories 1 to 13 joined in category order. ArgumentException when it is empty.
    List<std::shared_ptr<WriteQuestion>> LoadRunQuestions(
        Enums::AroundJapanCategory category, Enums::Difficulty difficulty);
};

} // namespace game
