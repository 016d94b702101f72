/*
 * Turns a level into a numbered JSON resource path and returns the question list parsed from it.
 * Both loaders build the path through FileNumber, so read and write questions follow the same
 * level mapping.
 */
#include "Services/DictationQuestion/DictationQuestionTransactionService.h"

#include <algorithm>
#include <string>

#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Models/DictationQuestion/ReadQuestions.h"
#include "Models/DictationQuestion/WriteQuestions.h"
#include "Services/QuestionResource.h"

namespace game {

namespace {

std::string FileNumber(std::int32_t level)
{
    // The index counts from 0 and the files from 1, so level 0 gives "1" and level 9 gives "10".
    return std::to_string(DictationQuestionTransactionService::ConvertLevelToJsonLevelIndex(level) + 1);
}

} // namespace

std::int32_t DictationQuestionTransactionService::ConvertLevelToJsonLevelIndex(std::int32_t level)
{
    // Levels 9 and 10 both end at index 9, and -1 becomes 0.
    return std::clamp(level, 0, 9);
}

List<std::shared_ptr<WriteQuestion>> DictationQuestionTransactionService::LoadWriteQuestion(std::int32_t level)
{
    return QuestionResource::Load<WriteQuestions>("Json/kakitori/kanji_write_question_" + FileNumber(level))
        .writeQuestions;
}

List<std::shared_ptr<ReadQuestion>> DictationQuestionTransactionService::LoadReadQuestion(std::int32_t level)
{
    return QuestionResource::Load<ReadQuestions>("Json/kakitori/kanji_read_question_" + FileNumber(level))
        .readQuestions;
}

} // namespace game
