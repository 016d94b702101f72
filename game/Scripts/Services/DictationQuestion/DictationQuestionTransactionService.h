#pragma once
// The dictation test's suspend file and its question files by level: levels 0 to 9 read files 1 to
// 10 and level 10 reads file 10.
#include <cstdint>
#include <memory>

#include "Data/File/DictationQuestion/DictationQuestionConditions.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Framework/List.h"
#include "Services/ResumeConditionOperations.h"

namespace game {

class ReadQuestion;
class WriteQuestion;

class DictationQuestionTransactionService final : public ResumeConditionOperations<DictationQuestionConditions, true> {
public:
    // The index (0 to 9) of a level's question file; a level below 0 reads the first file.
    static std::int32_t ConvertLevelToJsonLevelIndex(std::int32_t level);
    List<std::shared_ptr<WriteQuestion>> LoadWriteQuestion(std::int32_t level);
    List<std::shared_ptr<ReadQuestion>> LoadReadQuestion(std::int32_t level);
};

} // namespace game
